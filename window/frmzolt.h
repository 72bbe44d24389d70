#pragma once

#include "printen.h"
#include "secties.h"
#include "werkwaarden.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class frmZolt;
}
class Keuzelijst;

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

    // What became of the upper calculation.
    enum class Boven {
        Geweigerd, // a message said why
        GeenRij,   // no bends of this diameter at this angle: nothing to show
        Berekend,
    };
    Boven berekenBoven();
    void neemOver(const versleping::Sectiekeuze &keuze);

    bool leesInvoerBoven(versleping::Werkwaarden &w);
    bool leesInvoerOnder(versleping::Werkwaarden &w);
    std::optional<double> leesAantal(Keuzelijst *lijst, const QString &sectie);
    std::optional<double> leesGetal(const QString &tekst, const QString &veld);
    void toonBoven();
    void toonOnder();

    std::unique_ptr<Ui::frmZolt> ui;
    versleping::Werkwaarden m_waarden;
};
