#pragma once

#include "printen.h"
#include "rekenen.h"
#include "secties.h"
#include "systeemgetallen.h"
#include "werk.h"
#include "werkwaarden.h"
#include "zoekgeheugen.h"
#include "zoeksecties.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class frmZolt;
}
class Keuzelijst;
class Verouderd;
class Werkdocument;
class dlgSecties;

// The one window: the upper calculator (shift -> length between the bends),
// the lower one (sections -> shift), the sketch, and printing.
class frmZolt : public QWidget
{
    Q_OBJECT

  public:
    // Creates the window and shows it, as its load handler does.
    explicit frmZolt(QWidget *parent = nullptr);
    ~frmZolt() override;

    // Opens a job (a file, or a page's link) as Werk openen does: after the
    // question about unsaved changes, filled and calculated as it was saved.
    void open(const QString &bron);
    // The job as the window holds it now, in the neutral form.
    regels::Werk werk() const;

  protected:
    void closeEvent(QCloseEvent *sluiten) override;
    void dragEnterEvent(QDragEnterEvent *slepen) override;
    void dropEvent(QDropEvent *neerzetten) override;

  private:
    void richtIn();
    void verbind();

    void Form_Load();
    void cmbHoek_Click();
    void cmbHoek2_Click();
    void cmbDiameter2_Click();
    void VulDiameters(Keuzelijst *lijst, const QString &hoek);

    void cmdBereken_Click();
    void cmdZoekSecties_Click();
    void cmdBereken2_Click();
    void cmdPrinten_Click();
    void cmdAfsluiten_Click();
    void afdrukKlaar(Afdruk uitkomst);

    regels::InvoerBoven invoerBoven() const;
    regels::InvoerOnder invoerOnder() const;
    void neemOver(const regels::Zoekvraag &vraag, const versleping::Sectiekeuze &keuze);

    void toonBoven();
    void toonOnder();

    void werkOpslaan(bool als);
    void werkOpenen();
    void zetWerk(const regels::Werk &werk);
    void maakLeeg();
    void werkVeranderd();
    regels::Zoekkeuze zoekkeuzeNu() const;

    std::unique_ptr<Ui::frmZolt> ui;
    Verouderd *m_verouderdBoven = nullptr;
    Verouderd *m_verouderdOnder = nullptr;
    versleping::Werkwaarden m_waarden;
    SysteemGetallen m_getallen;
    regels::Zoekgeheugen m_zoekgeheugen; // for as long as the window is open
    Werkdocument *m_document = nullptr;
    QPointer<dlgSecties> m_secties; // while Zoek secties is open
    bool m_werkVervangen = false;   // a job was opened while it was
};
