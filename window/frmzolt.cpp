#include "frmzolt.h"

#include "bereken.h"
#include "bochtmaten.h"
#include "dlgsecties.h"
#include "getallen.h"
#include "getaltekst.h"
#include "invoer.h"
#include "meldingen.h"
#include "printen.h"
#include "toegankelijkheid.h"
#include "ui_frmzolt.h"

#include <QImageReader>
#include <QScreen>
#include <QStyle>

using versleping::Fout;

namespace {

QIcon icoon()
{
    QIcon icoon;
    for (const int maat : {16, 32, 48}) {
        // Read as PNG outright: left to guess, Qt would first load every image
        // format plugin there is to ask each whether it knows the file.
        QImageReader lezer(QStringLiteral(":/icoon-%1.png").arg(maat), "png");
        lezer.setAutoDetectImageFormat(false);
        icoon.addPixmap(QPixmap::fromImage(lezer.read()));
    }
    return icoon;
}

// The places of the controls were laid out for a narrow 8.25 pt sans serif;
// the toolkit's wider default would cut the labels short.
QFont standaardFont()
{
    QFont standaard(QStringLiteral("Liberation Sans"));
    standaard.setPointSizeF(8.25);
    return standaard;
}

} // namespace

frmZolt::frmZolt(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::frmZolt>())
{
    // Set before the controls are made, so that they are made with it rather
    // than each told of a change of font afterwards.
    setFont(standaardFont());
    ui->setupUi(this);
    richtIn();
    verbind();
    Form_Load();
}

frmZolt::~frmZolt() = default;

void frmZolt::richtIn()
{
    setFixedSize(size());
    setWindowIcon(icoon());
    QFont noot(QStringLiteral("Times New Roman"));
    noot.setPointSizeF(8.25);
    ui->Label17->setFont(noot);
    ui->Label9->setFont(noot);
    noemNaarLabels(*this);
}

void frmZolt::verbind()
{
    connect(ui->cmbHoek, &Keuzelijst::gekozen, this, &frmZolt::cmbHoek_Click);
    connect(ui->cmbHoek2, &Keuzelijst::gekozen, this, &frmZolt::cmbHoek2_Click);
    connect(ui->cmbDiameter2, &Keuzelijst::gekozen, this, &frmZolt::cmbDiameter2_Click);
    connect(ui->cmdBereken, &QPushButton::clicked, this, &frmZolt::cmdBereken_Click);
    connect(ui->cmdZoekSecties, &QPushButton::clicked, this, &frmZolt::cmdZoekSecties_Click);
    connect(ui->cmdBereken2, &QPushButton::clicked, this, &frmZolt::cmdBereken2_Click);
    connect(ui->cmdPrinten, &QPushButton::clicked, this, &frmZolt::cmdPrinten_Click);
    connect(ui->cmdAfsluiten, &QPushButton::clicked, this, &frmZolt::cmdAfsluiten_Click);
}

void frmZolt::Form_Load()
{
    ui->cmbDiameter->setEnabled(false);
    ui->cmbDiameter2->setEnabled(false);
    for (Keuzelijst *lijst : {ui->cmbHoek, ui->cmbHoek2})
        for (const char *hoek : {"15", "30", "45"})
            lijst->voegToe(QString::fromLatin1(hoek));
    for (int i = 0; i <= 10; ++i)
        for (Keuzelijst *lijst : {ui->cmb1000, ui->cmb500, ui->cmb330, ui->cmb200})
            lijst->voegToe(QString::number(i));

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    show();
    ui->cmbHoek->setFocus();
}

void frmZolt::cmbHoek_Click()
{
    const QString hoek = ui->cmbHoek->currentText();
    m_waarden.Hoek = naarGetal(hoek);
    VulDiameters(ui->cmbDiameter, hoek);
    ui->cmbDiameter->setEnabled(true);
}

void frmZolt::cmbHoek2_Click()
{
    const QString hoek = ui->cmbHoek2->currentText();
    // Bereken reads the angle again from the list's text, typed or picked.
    if (const auto getal = naarGetal(hoek))
        m_waarden.Hoek2 = *getal;
    VulDiameters(ui->cmbDiameter2, hoek);
    ui->cmbDiameter2->setEnabled(true);
}

void frmZolt::cmbDiameter2_Click()
{
    // A diameter counts only when Bereken is pressed.
}

void frmZolt::VulDiameters(Keuzelijst *lijst, const QString &hoek)
{
    static const QStringList smal{"125", "150", "175", "200", "250"};
    static const QStringList alle = smal + QStringList{"300", "350", "400", "450"};
    const QStringList *diameters = nullptr;
    if (hoek == QLatin1String("15"))
        diameters = &smal;
    else if (hoek == QLatin1String("30") || hoek == QLatin1String("45"))
        diameters = &alle;
    if (!diameters)
        return;
    lijst->leeg();
    for (const QString &diameter : *diameters)
        lijst->voegToe(diameter);
}

void frmZolt::cmdBereken_Click()
{
    berekenBoven();
}

Afloop::Soort frmZolt::berekenBoven()
{
    const Afloop afloop =
        rekenBoven(m_waarden, {ui->cmbHoek->currentText(), ui->cmbDiameter->currentText(),
                               ui->txtHorVersleping->text()});
    if (afloop.soort == Afloop::Geweigerd)
        toonMelding(this, afloop.melding);
    else if (afloop.soort == Afloop::Berekend)
        toonBoven();
    return afloop.soort;
}

void frmZolt::cmdZoekSecties_Click()
{
    switch (berekenBoven()) {
    case Afloop::Geweigerd:
        return;
    case Afloop::GeenRij:
        return toonMelding(this, meldingVoor(Fout::GeenBochtMaten));
    case Afloop::Berekend:
        break;
    }
    const double gewenst = m_waarden.HorVersleping;
    if (gewenst < 0)
        return toonMelding(this, QStringLiteral("De horizontale versleping is negatief.\n"
                                                "Voer de versleping in als een positieve lengte."));

    const double hoek = *m_waarden.Hoek;
    const versleping::Bochtmaat bocht{*m_waarden.A, *m_waarden.B};
    const auto opties = versleping::zoekSecties(hoek, bocht, gewenst);
    if (opties.empty()) {
        const auto bereik = versleping::verschuivingsbereik(hoek, bocht);
        return toonMelding(
            this, QStringLiteral("Geen combinatie van secties komt binnen %1 mm van een "
                                 "versleping van %2 mm.\n"
                                 "Bij deze hoek en diameter geven 0 tot 10 secties van elke "
                                 "lengte een versleping van %3 tot %4 mm.")
                      .arg(getalTekst(versleping::grootsteAfwijking), getalTekst(gewenst),
                           getalTekst(bereik.kleinste), getalTekst(bereik.grootste)));
    }
    dlgSecties keuze(this, gewenst, opties);
    if (keuze.exec() == QDialog::Accepted)
        neemOver(opties.at(keuze.gekozen()));
}

// Fills the lower calculator as the user would by hand, then calculates.
void frmZolt::neemOver(const versleping::Sectiekeuze &keuze)
{
    ui->cmbHoek2->toon(getalTekst(*m_waarden.Hoek));
    cmbHoek2_Click();
    ui->cmbDiameter2->toon(getalTekst(m_waarden.Diameter));
    ui->cmb1000->toon(QString::number(keuze.n1000));
    ui->cmb500->toon(QString::number(keuze.n500));
    ui->cmb330->toon(QString::number(keuze.n330));
    ui->cmb200->toon(QString::number(keuze.n200));
    cmdBereken2_Click();
}

void frmZolt::cmdBereken2_Click()
{
    const Afloop afloop =
        rekenOnder(m_waarden, {ui->cmbHoek2->currentText(), ui->cmbDiameter2->currentText(),
                               ui->cmb1000->currentText(), ui->cmb500->currentText(),
                               ui->cmb330->currentText(), ui->cmb200->currentText()});
    if (afloop.soort == Afloop::Geweigerd)
        toonMelding(this, afloop.melding);
    else if (afloop.soort == Afloop::Berekend)
        toonOnder();
}

void frmZolt::cmdPrinten_Click()
{
    const bool onder = !ui->txtVerVerticaal->text().isEmpty() && !ui->txtVerHor->text().isEmpty();
    const bool boven = !ui->txtHoogte->text().isEmpty() && !ui->txtLengte->text().isEmpty();
    if (!onder && !boven)
        return toonMelding(this, QStringLiteral("Voer waarden in"), QStringLiteral("Let Op!"));

    // Pictured before Printen greys out, so that the page shows the window as
    // the user saw it; the window keeps working while the print finds its way
    // to the printer.
    auto *afdruk = new Afdrukken(*this);
    ui->cmdPrinten->setEnabled(false);
    setCursor(Qt::BusyCursor);
    connect(afdruk, &Afdrukken::klaar, this, [this, afdruk](Afdruk uitkomst) {
        afdruk->deleteLater();
        afdrukKlaar(uitkomst);
    });
}

void frmZolt::afdrukKlaar(Afdruk uitkomst)
{
    ui->cmdPrinten->setEnabled(true);
    unsetCursor();
    switch (uitkomst) {
    case Afdruk::Gelukt:
        break;
    case Afdruk::GeenPrinter:
        toonMelding(this, QStringLiteral("Er is geen standaardprinter ingesteld.\n"
                                         "Stel een standaardprinter in en probeer het opnieuw."));
        break;
    case Afdruk::GeenAntwoord:
        toonMelding(this, QStringLiteral("Het afdruksysteem antwoordt niet.\n"
                                         "Controleer de printer en de verbinding ermee en "
                                         "probeer het opnieuw."));
        break;
    case Afdruk::Mislukt:
        toonMelding(this, QStringLiteral("Het afdrukken is mislukt.\n"
                                         "Controleer de printer en probeer het opnieuw."));
        break;
    }
}

void frmZolt::cmdAfsluiten_Click()
{
    close();
}

void frmZolt::toonBoven()
{
    ui->txtLengte->setText(naarTekst(m_waarden.Lengte));
    ui->txtHoogte->setText(naarTekst(m_waarden.Hoogte));
    ui->txtA->setText(naarTekst(versleping::tekst(*m_waarden.A)));
    ui->txtB->setText(naarTekst(versleping::tekst(*m_waarden.B)));
}

void frmZolt::toonOnder()
{
    ui->txtVerHor->setText(naarTekst(m_waarden.VerHor));
    ui->txtVerVerticaal->setText(naarTekst(m_waarden.VerVerticaal));
}
