/*
 * Runs the window with two calculators, one working from a shift and one from counts of sections,
 * and keeps its contents as a job that can be saved, opened, dragged in and compared before
 * closing. Typed texts are collected by invoerBoven and invoerOnder, calculated by the regels
 * functions into m_waarden, and written back by toonBoven and toonOnder once a calculation
 * succeeds. Zoek secties runs as a modal dialog on top: m_zoekgeheugen carries its choices from
 * one opening to the next, and a row taken there is entered in the lower calculator. While the
 * dialog is open, m_secties points to it and its choices take precedence over the remembered ones.
 * A job opened in that time dismisses it and sets m_werkVervangen, so that the old choices do not
 * overwrite the new job.
 */
#include "frmzolt.h"

#include "afdrukmeldingen.h"
#include "dlgsecties.h"
#include "keuzelijsten.h"
#include "meldvenster.h"
#include "printen.h"
#include "qtvertaling.h"
#include "toegankelijkheid.h"
#include "ui_frmzolt.h"
#include "verouderd.h"
#include "werkdocument.h"
#include "werkplan.h"
#include "zoeksecties.h"

#include <QCloseEvent>
#include <QImageReader>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

namespace {

// One icon holding three sizes, from which Qt picks the best fit for each place. A size that
// cannot be read gives a null pixmap, which addPixmap skips, so the other sizes still count.
QIcon icoon()
{
    QIcon icoon;
    for (const int maat : {16, 32, 48}) {
        // Read as PNG outright: left to guess, Qt would first load every image
        // format plugin there is to ask each whether it knows the file.
        QImageReader lezer(QStringLiteral(":/icoon-%1.png").arg(maat), "png");
        // While detection is on, the format named above is just the first one tried; turned off,
        // it is the sole one.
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

// The order of the calls matters: richtIn and verbind need the controls that setupUi makes, and
// Form_Load comes last because filling the lists can already signal a changed text, which leads
// through werkVeranderd to the document made in richtIn.
frmZolt::frmZolt(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::frmZolt>())
{
    // Before any of Qt's own texts is made: its dialogs and menus in Dutch.
    laadQtVertaling();
    // Set before the controls are made, so that they are made with it rather
    // than each told of a change of font afterwards.
    setFont(standaardFont());
    ui->setupUi(this);
    richtIn();
    verbind();
    Form_Load();
}

// Defined here, where ui_frmzolt.h makes Ui::frmZolt complete: the unique_ptr cannot delete a type
// that is only declared, as it is in the header.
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

    // Each Verouderd gets the result fields of one calculator and, through volg, the same inputs
    // that invoerBoven or invoerOnder reads for it. An input added to one of those belongs here as
    // well.
    m_verouderdBoven = new Verouderd(ui->lblNietBijgewerkt,
                                     {ui->txtLengte, ui->txtHoogte, ui->txtA, ui->txtB}, this);
    m_verouderdBoven->volg(ui->cmbHoek);
    m_verouderdBoven->volg(ui->cmbDiameter);
    m_verouderdBoven->volg(ui->txtHorVersleping);
    m_verouderdOnder =
        new Verouderd(ui->lblNietBijgewerkt2, {ui->txtVerHor, ui->txtVerVerticaal}, this);
    for (Keuzelijst *lijst :
         {ui->cmbHoek2, ui->cmbDiameter2, ui->cmb1000, ui->cmb500, ui->cmb330, ui->cmb200})
        m_verouderdOnder->volg(lijst);
    m_verouderdBoven->dimOok(ui->lblUitleg);
    ui->lblUitleg->hide();

    m_document = new Werkdocument(this);
    setAcceptDrops(true);
}

void frmZolt::verbind()
{
    // gekozen comes from a pick by the user, not from Keuzelijst::toon(). Code that fills an angle
    // in must therefore call the click handler itself, as neemOver and zetWerk do.
    connect(ui->cmbHoek, &Keuzelijst::gekozen, this, &frmZolt::cmbHoek_Click);
    connect(ui->cmbHoek2, &Keuzelijst::gekozen, this, &frmZolt::cmbHoek2_Click);
    connect(ui->cmbDiameter2, &Keuzelijst::gekozen, this, &frmZolt::cmbDiameter2_Click);
    connect(ui->cmdBereken, &QPushButton::clicked, this, &frmZolt::cmdBereken_Click);
    connect(ui->txtHorVersleping, &QLineEdit::returnPressed, ui->cmdBereken, &QPushButton::click);
    connect(ui->cmdZoekSecties, &QPushButton::clicked, this, &frmZolt::cmdZoekSecties_Click);
    connect(ui->cmdBereken2, &QPushButton::clicked, this, &frmZolt::cmdBereken2_Click);
    connect(ui->cmdPrinten, &QPushButton::clicked, this, &frmZolt::cmdPrinten_Click);
    connect(ui->cmdAfsluiten, &QPushButton::clicked, this, &frmZolt::cmdAfsluiten_Click);

    // Unlike gekozen, these signals also come when the code changes a text, so filling the window
    // reports changes along the way.
    connect(ui->txtHorVersleping, &QLineEdit::textChanged, this, &frmZolt::werkVeranderd);
    for (Keuzelijst *lijst : {ui->cmbHoek, ui->cmbDiameter, ui->cmbHoek2, ui->cmbDiameter2,
                              ui->cmb1000, ui->cmb500, ui->cmb330, ui->cmb200})
        connect(lijst, &QComboBox::editTextChanged, this, &frmZolt::werkVeranderd);
    // A QShortcut works by default only while its own window is the active one; for Zoek secties
    // the same actions arrive through the dialog's werkOpslaan and werkOpenen signals.
    const auto sneltoets = [this](const QKeySequence &toetsen, auto doe) {
        connect(new QShortcut(toetsen, this), &QShortcut::activated, this, doe);
    };
    sneltoets(QKeySequence::Save, [this] { werkOpslaan(false); });
    sneltoets(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { werkOpslaan(true); });
    sneltoets(QKeySequence::Open, [this] { werkOpenen(); });
}

void frmZolt::Form_Load()
{
    // There are no diameters to choose from until an angle is picked; the click handlers of the
    // angle lists enable these.
    ui->cmbDiameter->setEnabled(false);
    ui->cmbDiameter2->setEnabled(false);
    for (Keuzelijst *lijst : {ui->cmbHoek, ui->cmbHoek2})
        for (const std::string &hoek : regels::hoeken())
            lijst->voegToe(alsQString(hoek));
    for (const std::string &aantal : regels::aantallen())
        for (Keuzelijst *lijst : {ui->cmb1000, ui->cmb500, ui->cmb330, ui->cmb200})
            lijst->voegToe(alsQString(aantal));

    // The available geometry leaves out the space of task bars, so the window is centred in what
    // is left of the screen.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    show();
    ui->cmbHoek->setFocus();
}

// The angle goes into m_waarden at the moment of picking, not at Bereken. The diameters are then
// refilled for it, which also empties the diameter shown.
void frmZolt::cmbHoek_Click()
{
    const QString hoek = ui->cmbHoek->currentText();
    regels::kiesHoek(m_waarden, alsTekst(hoek), m_getallen);
    VulDiameters(ui->cmbDiameter, hoek);
    ui->cmbDiameter->setEnabled(true);
}

void frmZolt::cmbHoek2_Click()
{
    const QString hoek = ui->cmbHoek2->currentText();
    regels::kiesHoek2(m_waarden, alsTekst(hoek), m_getallen);
    VulDiameters(ui->cmbDiameter2, hoek);
    ui->cmbDiameter2->setEnabled(true);
}

void frmZolt::cmbDiameter2_Click()
{
    // A diameter counts only when Bereken is pressed.
}

// Emptying the list clears its text too, so a diameter of the previous angle cannot stay behind;
// whoever wants to show a diameter must do so after this call. For an angle without a list of
// diameters nothing changes.
void frmZolt::VulDiameters(Keuzelijst *lijst, const QString &hoek)
{
    const auto *diameters = regels::diametersVoor(alsTekst(hoek));
    if (!diameters)
        return;
    lijst->leeg();
    for (const std::string &diameter : *diameters)
        lijst->voegToe(alsQString(diameter));
}

// The texts go in by position and are all of one type, so two swapped here would still compile.
regels::InvoerBoven frmZolt::invoerBoven() const
{
    return {alsTekst(ui->cmbHoek->currentText()), alsTekst(ui->cmbDiameter->currentText()),
            alsTekst(ui->txtHorVersleping->text())};
}

// Any outcome other than refused or calculated leaves the screen as it is, without a message.
void frmZolt::cmdBereken_Click()
{
    const regels::Afloop afloop = regels::rekenBoven(m_waarden, invoerBoven(), m_getallen);
    if (afloop.soort == regels::Afloop::Geweigerd)
        toonMelding(this, afloop.melding, afloop.veld);
    else if (afloop.soort == regels::Afloop::Berekend)
        toonBoven();
}

void frmZolt::cmdZoekSecties_Click()
{
    const regels::Zoekafloop zoek = regels::zoekSecties(m_waarden, invoerBoven(), m_getallen);
    // The upper calculation can succeed while the search still has a message, so its results are
    // shown before the message ends the handler.
    if (zoek.boven.soort == regels::Afloop::Berekend)
        toonBoven();
    if (zoek.melding)
        return toonMelding(this, *zoek.melding, zoek.veld);
    dlgSecties keuze(this, alsQString(zoek.gewenst), zoek.vraag, m_getallen, m_zoekgeheugen.keuze,
                     regels::openOp(m_zoekgeheugen, zoek.vraag, invoerOnder(), m_getallen));
    keuze.zetWerkbron([this] { return werk(); });
    connect(&keuze, &dlgSecties::werkOpslaan, this, &frmZolt::werkOpslaan);
    connect(&keuze, &dlgSecties::werkOpenen, this, &frmZolt::werkOpenen);
    connect(&keuze, &dlgSecties::veranderd, this, &frmZolt::werkVeranderd);
    // Set before exec(), whose event loop runs the save, open and change handlers while this
    // function waits; through m_secties they find the dialog's current choices and the right
    // parent for their own windows.
    m_secties = &keuze;
    m_werkVervangen = false;
    const bool overnemen = keuze.exec() == QDialog::Accepted;
    // The dialog lives on this function's stack; from here on werk() reads the remembered choices
    // again, which are brought up to date below before the next report.
    m_secties = nullptr;
    if (m_werkVervangen) {
        // Another job came in meanwhile: Zoek secties opens again on it.
        m_werkVervangen = false;
        // The length is filled by toonBoven alone, so an empty one means the new job had no upper
        // result to search from. The timer lets this function return, and the old dialog go,
        // before the next one opens.
        if (!ui->txtLengte->text().isEmpty())
            QTimer::singleShot(0, this, &frmZolt::cmdZoekSecties_Click);
        return;
    }
    // The choices are kept after Annuleren too; only the row depends on Overnemen.
    m_zoekgeheugen.keuze = keuze.keuzes();
    werkVeranderd();
    if (const auto gekozen = keuze.gekozen(); overnemen && gekozen) {
        // Remembered before neemOver, so that the changes reported while filling already carry the
        // new row.
        m_zoekgeheugen.overgenomen = regels::Overgenomen{zoek.vraag, *gekozen};
        neemOver(zoek.vraag, *gekozen);
        // Reported once more, because filling in texts that were already there signals nothing,
        // while the row taken may be another one.
        werkVeranderd();
    }
}

// Fills the lower calculator as the user would by hand, then calculates.
void frmZolt::neemOver(const regels::Zoekvraag &vraag, const versleping::Sectiekeuze &keuze)
{
    const regels::InvoerOnder invoer = regels::overname(vraag, keuze, m_getallen);
    ui->cmbHoek2->toon(alsQString(invoer.hoek));
    // Must come between angle and diameter: toon() does not emit gekozen, and the handler empties
    // the diameter list.
    cmbHoek2_Click();
    ui->cmbDiameter2->toon(alsQString(invoer.diameter));
    ui->cmb1000->toon(alsQString(invoer.aantal1000));
    ui->cmb500->toon(alsQString(invoer.aantal500));
    ui->cmb330->toon(alsQString(invoer.aantal330));
    ui->cmb200->toon(alsQString(invoer.aantal200));
    cmdBereken2_Click();
}

regels::InvoerOnder frmZolt::invoerOnder() const
{
    return {alsTekst(ui->cmbHoek2->currentText()), alsTekst(ui->cmbDiameter2->currentText()),
            alsTekst(ui->cmb1000->currentText()),  alsTekst(ui->cmb500->currentText()),
            alsTekst(ui->cmb330->currentText()),   alsTekst(ui->cmb200->currentText())};
}

void frmZolt::cmdBereken2_Click()
{
    const regels::Afloop afloop = regels::rekenOnder(m_waarden, invoerOnder(), m_getallen);
    if (afloop.soort == regels::Afloop::Geweigerd)
        toonMelding(this, afloop.melding, afloop.veld);
    else if (afloop.soort == regels::Afloop::Berekend)
        toonOnder();
}

void frmZolt::cmdPrinten_Click()
{
    // The check looks at the result fields as shown, not at m_waarden.
    if (const auto melding = regels::magPrinten(
            alsTekst(ui->txtLengte->text()), alsTekst(ui->txtHoogte->text()),
            alsTekst(ui->txtVerHor->text()), alsTekst(ui->txtVerVerticaal->text())))
        return toonMelding(this, *melding);

    // Pictured before Printen greys out, so that the page shows the window as
    // the user saw it; the window keeps working while the print finds its way
    // to the printer.
    auto *afdruk = new Afdrukken(*this);
    ui->cmdPrinten->setEnabled(false);
    setCursor(Qt::BusyCursor);
    // deleteLater, because the object is still emitting this very signal; deleting it outright
    // would pull it away from under the emission.
    connect(afdruk, &Afdrukken::klaar, this, [this, afdruk](Afdruk uitkomst) {
        afdruk->deleteLater();
        afdrukKlaar(uitkomst);
    });
}

void frmZolt::afdrukKlaar(Afdruk uitkomst)
{
    // Button and cursor are restored whatever the outcome, and before a message is put up.
    ui->cmdPrinten->setEnabled(true);
    unsetCursor();
    if (const auto melding = afdrukMelding(uitkomst))
        toonMelding(this, *melding);
}

void frmZolt::cmdAfsluiten_Click()
{
    // Goes through closeEvent, so the question about unsaved changes is put here as well.
    close();
}

// Shows what m_waarden holds, so it is called only after a calculation that ended in Berekend.
// bijgewerkt comes last, once the fields have their new texts.
void frmZolt::toonBoven()
{
    const regels::UitkomstBoven uitkomst = regels::uitkomstBoven(m_waarden, m_getallen);
    ui->txtLengte->setText(alsQString(uitkomst.lengte));
    ui->txtHoogte->setText(alsQString(uitkomst.hoogte));
    ui->txtA->setText(alsQString(uitkomst.a));
    ui->txtB->setText(alsQString(uitkomst.b));
    ui->lblUitleg->setText(alsQString(uitkomst.uitleg));
    ui->lblUitleg->setVisible(!uitkomst.uitleg.empty());
    m_verouderdBoven->bijgewerkt(ui->lblUitleg->text());
}

void frmZolt::toonOnder()
{
    const regels::UitkomstOnder uitkomst = regels::uitkomstOnder(m_waarden);
    ui->txtVerHor->setText(alsQString(uitkomst.verHor));
    ui->txtVerVerticaal->setText(alsQString(uitkomst.verVerticaal));
    m_verouderdOnder->bijgewerkt();
}

// --- the job as a document ---

regels::Zoekkeuze frmZolt::zoekkeuzeNu() const
{
    // The dialog's choices reach m_zoekgeheugen only after it closes; until then the dialog itself
    // has the latest.
    return m_secties ? m_secties->keuzes() : m_zoekgeheugen.keuze;
}

// Gathers what was typed and chosen, not the results: zetWerk calculates those anew. The texts are
// in the user's own format until alsNeutraal converts them, and alsGetypt turns them back on
// opening.
regels::Werk frmZolt::werk() const
{
    regels::Werk getypt;
    const regels::InvoerBoven boven = invoerBoven();
    const regels::InvoerOnder onder = invoerOnder();
    getypt.hoek = boven.hoek;
    getypt.diameter = boven.diameter;
    getypt.versleping = boven.afstand;
    getypt.hoek2 = onder.hoek;
    getypt.diameter2 = onder.diameter;
    getypt.n1000 = onder.aantal1000;
    getypt.n500 = onder.aantal500;
    getypt.n330 = onder.aantal330;
    getypt.n200 = onder.aantal200;
    const regels::Zoekkeuze keuze = zoekkeuzeNu();
    getypt.hoogte = keuze.hoogte;
    getypt.alle = keuze.alleHoeken;
    getypt.minstens = keuze.minstens;
    getypt.maxover = keuze.maxOver;
    getypt.doorvoeren = keuze.doorvoeren;
    getypt.referentie = keuze.referentie;
    getypt.notitie = keuze.notitie;
    // The row last taken over, not one merely selected in an open dialog; without one the field
    // keeps its initial value.
    if (m_zoekgeheugen.overgenomen)
        getypt.rij = regels::alsTekst(*m_zoekgeheugen.overgenomen);
    return regels::alsNeutraal(getypt, m_getallen);
}

void frmZolt::werkVeranderd()
{
    if (m_document)
        m_document->werkNu(werk());
}

void frmZolt::werkOpslaan(bool als)
{
    // The modal dialog blocks this window, so while it is open it must be the parent of whatever
    // windows the saving brings up. The cast gives both branches one type.
    m_document->opslaan(m_secties ? static_cast<QWidget *>(m_secties) : this, werk(), als);
}

void frmZolt::werkOpenen()
{
    QWidget *ouder = m_secties ? static_cast<QWidget *>(m_secties) : this;
    // Asked before a file is chosen; a refusal, or a choice that yields nothing, leaves the
    // current job untouched.
    if (!m_document->magWeg(ouder, werk()))
        return;
    if (const auto gelezen = m_document->kiesEnLees(ouder))
        zetWerk(*gelezen);
}

void frmZolt::open(const QString &bron)
{
    QWidget *ouder = m_secties ? static_cast<QWidget *>(m_secties) : this;
    if (!m_document->magWeg(ouder, werk()))
        return;
    if (const auto gelezen = m_document->lees(ouder, bron)) {
        zetWerk(*gelezen);
        // Shown after the job is filled in, and on this window, as zetWerk has by then dismissed
        // Zoek secties.
        if (!m_document->nota().isEmpty())
            toonMelding(this, {alsTekst(m_document->nota()), regels::werkTitel});
    }
}

// As at the start: nothing picked, typed or calculated.
void frmZolt::maakLeeg()
{
    // Also forgets the angles picked, which live here and not just in the lists.
    m_waarden = {};
    m_zoekgeheugen = {};
    for (QLineEdit *uitkomst :
         {ui->txtLengte, ui->txtHoogte, ui->txtA, ui->txtB, ui->txtVerHor, ui->txtVerVerticaal})
        uitkomst->clear();
    ui->lblUitleg->clear();
    ui->lblUitleg->hide();
    ui->txtHorVersleping->clear();
    for (Keuzelijst *lijst :
         {ui->cmbHoek, ui->cmbHoek2, ui->cmb1000, ui->cmb500, ui->cmb330, ui->cmb200})
        lijst->toon(QString());
    // The lists above keep their entries, which are the same for every job; the diameters belong
    // to an angle, so they go, and the lists are disabled as in Form_Load.
    for (Keuzelijst *lijst : {ui->cmbDiameter, ui->cmbDiameter2}) {
        lijst->leeg();
        lijst->setEnabled(false);
    }
    m_verouderdBoven->bijgewerkt();
    m_verouderdOnder->bijgewerkt();
}

// Filled as the user would pick and type it, then calculated quietly, as
// it was when saved; Zoek secties opens on its choices and row.
void frmZolt::zetWerk(const regels::Werk &neutraal)
{
    const regels::Werk w = regels::alsGetypt(neutraal, m_getallen);
    maakLeeg();
    // Skipped without an angle, as the click handler would enable a diameter list that has nothing
    // to offer.
    if (!w.hoek.empty()) {
        ui->cmbHoek->toon(alsQString(w.hoek));
        cmbHoek_Click();
        ui->cmbDiameter->toon(alsQString(w.diameter));
    }
    ui->txtHorVersleping->setText(alsQString(w.versleping));
    if (!w.hoek2.empty()) {
        ui->cmbHoek2->toon(alsQString(w.hoek2));
        cmbHoek2_Click();
        ui->cmbDiameter2->toon(alsQString(w.diameter2));
    }
    ui->cmb1000->toon(alsQString(w.n1000));
    ui->cmb500->toon(alsQString(w.n500));
    ui->cmb330->toon(alsQString(w.n330));
    ui->cmb200->toon(alsQString(w.n200));
    // Only now, since maakLeeg has just emptied it.
    m_zoekgeheugen = regels::geheugenVan(w);
    // A refusal is passed over in silence: a job may have been saved half filled in, and its
    // result fields then simply stay empty.
    if (regels::rekenBoven(m_waarden, invoerBoven(), m_getallen).soort == regels::Afloop::Berekend)
        toonBoven();
    if (regels::rekenOnder(m_waarden, invoerOnder(), m_getallen).soort == regels::Afloop::Berekend)
        toonOnder();
    if (m_secties) {
        // Set before reject(), so that cmdZoekSecties_Click finds it when exec() returns and
        // leaves the new m_zoekgeheugen alone. The pointer is cleared at once, as werk() below
        // would otherwise still take its choices from the old dialog.
        m_werkVervangen = true;
        m_secties->reject();
        m_secties = nullptr;
    }
    // The job is read back from the window instead of passing on neutraal, so the document gets it
    // in the same form as the later reports of werkVeranderd.
    m_document->geopend(werk());
}

void frmZolt::closeEvent(QCloseEvent *sluiten)
{
    if (m_document->magWeg(this, werk()))
        sluiten->accept();
    else
        sluiten->ignore();
}

namespace {

// A .versleping file, or a page's link, dragged from a file manager or a
// browser.
QString werkbron(const QMimeData *gegevens)
{
    if (gegevens->hasUrls() && !gegevens->urls().isEmpty()) {
        const QUrl adres = gegevens->urls().constFirst();
        // Upper or lower case makes no difference: plan.VERSLEPING is taken too. Any other local
        // file falls through to the text below, which has to begin as a web address.
        if (adres.isLocalFile() &&
            adres.toLocalFile().endsWith(QStringLiteral(".versleping"), Qt::CaseInsensitive))
            return adres.toLocalFile();
        // Fully encoded, so that escapes in the link stay as they are, such as %20 for a space.
        if (adres.scheme() == QStringLiteral("https") || adres.scheme() == QStringLiteral("http"))
            return adres.toString(QUrl::FullyEncoded);
    }
    const QString tekst = gegevens->text().trimmed();
    if (tekst.startsWith(QStringLiteral("https://")) || tekst.startsWith(QStringLiteral("http://")))
        return tekst;
    return {};
}

} // namespace

void frmZolt::dragEnterEvent(QDragEnterEvent *slepen)
{
    // Without acceptance here Qt delivers no drop, so the pointer already tells the user whether
    // the window takes what is dragged.
    if (!werkbron(slepen->mimeData()).isEmpty())
        slepen->acceptProposedAction();
}

void frmZolt::dropEvent(QDropEvent *neerzetten)
{
    // Copied out as a string, since the event's data do not outlive the drop and open() runs after
    // it.
    const QString bron = werkbron(neerzetten->mimeData());
    if (bron.isEmpty())
        return;
    neerzetten->acceptProposedAction();
    // Not within the drop: the question and the messages are windows of
    // their own, and the dragging program waits for the drop to end.
    QTimer::singleShot(0, this, [this, bron] { open(bron); });
}
