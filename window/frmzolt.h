#pragma once

#include "printen.h"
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
    void cmdBereken2_Click();
    void cmdPrinten_Click();
    void cmdAfsluiten_Click();
    void afdrukKlaar(Afdruk uitkomst);

    bool leesInvoerBoven(versleping::Werkwaarden &w);
    bool leesInvoerOnder(versleping::Werkwaarden &w);
    std::optional<double> leesAantal(Keuzelijst *lijst, const QString &sectie);
    std::optional<double> leesGetal(const QString &tekst, const QString &veld);
    void toonBoven();
    void toonOnder();

    std::unique_ptr<Ui::frmZolt> ui;
    versleping::Werkwaarden m_waarden;
};
