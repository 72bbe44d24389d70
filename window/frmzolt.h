#pragma once

#include "printen.h"
#include "rekenen.h"
#include "secties.h"
#include "systeemgetallen.h"
#include "werkwaarden.h"
#include "zoekgeheugen.h"
#include "zoeksecties.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmZolt;
}
class Keuzelijst;
class Verouderd;

// The one window: the upper calculator (shift -> length between the bends),
// the lower one (sections -> shift), the sketch, and printing.
class frmZolt : public QWidget
{
    Q_OBJECT

  public:
    // Creates the window and shows it, as its load handler does.
    explicit frmZolt(QWidget *parent = nullptr);
    ~frmZolt() override;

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

    std::unique_ptr<Ui::frmZolt> ui;
    Verouderd *m_verouderdBoven = nullptr;
    Verouderd *m_verouderdOnder = nullptr;
    versleping::Werkwaarden m_waarden;
    SysteemGetallen m_getallen;
    regels::Zoekgeheugen m_zoekgeheugen; // for as long as the window is open
};
