#include "dlgsecties.h"

#include "bestellen.h"
#include "koppeling.h"
#include "meldvenster.h"
#include "opbouwbeeld.h"
#include "opbouwregels.h"
#include "plan.h"
#include "planpagina.h"
#include "planuitvoer.h"
#include "systeemgetallen.h"
#include "webadres.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

template <typename T> T *genoemd(const char *naam, T *control)
{
    control->setObjectName(QLatin1String(naam));
    return control;
}

// A line that shows only when it has something to say.
QLabel *regel(QWidget *ouder, const char *naam)
{
    auto *label = genoemd(naam, new QLabel(ouder));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

// A short line beside a field, whose room is kept while it is hidden so
// that nothing moves when it shows.
QLabel *foutregel(QWidget *ouder, const char *naam)
{
    auto *label = regel(ouder, naam);
    label->setWordWrap(false);
    QSizePolicy plaats = label->sizePolicy();
    plaats.setRetainSizeWhenHidden(true);
    label->setSizePolicy(plaats);
    return label;
}

void toon(QLabel *label, const std::string &tekst)
{
    label->setText(alsQString(tekst));
    label->setVisible(!tekst.empty());
}

QListWidget *lijst(QWidget *ouder, const char *naam, const QString &toegankelijk)
{
    auto *uit = genoemd(naam, new QListWidget(ouder));
    uit->setAccessibleName(toegankelijk);
    uit->setSelectionMode(QAbstractItemView::NoSelection);
    return uit;
}

} // namespace

dlgSecties::dlgSecties(QWidget *venster, const QString &gewenst, const regels::Zoekvraag &vraag,
                       const regels::Getallen &getallen, const regels::Zoekkeuze &keuzes,
                       const std::optional<versleping::Sectiekeuze> &openOp)
    : QDialog(venster), m_vraag(vraag), m_getallen(getallen), m_keuze(openOp)
{
    setObjectName(QStringLiteral("dlgSecties"));
    // A dialog is a window of its own and would take the toolkit's font.
    setFont(venster->font());
    setWindowTitle(alsQString(regels::titelSecties));
    auto *gevraagd = genoemd("lblGewenst", new QLabel(gewenst, this));

    maakWerk(keuzes);
    maakKeuzes(keuzes);
    maakTabel();
    maakBestellen();
    maakWerkknoppen();

    auto *knoppen = new QDialogButtonBox(this);
    cmdOvernemen = genoemd("cmdOvernemen", knoppen->addButton(QStringLiteral("Overnemen"),
                                                              QDialogButtonBox::AcceptRole));
    genoemd("cmdAnnuleren",
            knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole));
    cmdOvernemen->setDefault(true);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    deelIn(gevraagd, knoppen);
    maatNaarTabel();
    zoekOpnieuw();
    maatNaarBestellen();
    pasOpHetScherm();
    tblSecties->setFocus();
}

// The job's name and note, printed at the head of its plan.
void dlgSecties::maakWerk(const regels::Zoekkeuze &keuzes)
{
    txtReferentie = genoemd("txtReferentie", new QLineEdit(alsQString(keuzes.referentie), this));
    txtReferentie->setAccessibleName(QStringLiteral("Referentie: klant of adres"));
    txtReferentie->setMaxLength(int(regels::langsteReferentie));
    txtNotitie = genoemd("txtNotitie", new QPlainTextEdit(alsQString(keuzes.notitie), this));
    txtNotitie->setAccessibleName(QStringLiteral("Notitie"));
    txtNotitie->setTabChangesFocus(true);
    txtNotitie->setFixedHeight(fontMetrics().lineSpacing() * 3 + 2 * txtNotitie->frameWidth() +
                               int(txtNotitie->document()->documentMargin() * 2));
    connect(txtReferentie, &QLineEdit::textChanged, this, &dlgSecties::veranderd);
    connect(txtNotitie, &QPlainTextEdit::textChanged, this, &dlgSecties::veranderd);
}

void dlgSecties::maakWerkknoppen()
{
    cmdWerkOpenen =
        genoemd("cmdWerkOpenen", new QPushButton(QStringLiteral("Werk openen\u2026"), this));
    cmdWerkOpslaan =
        genoemd("cmdWerkOpslaan", new QPushButton(QStringLiteral("Werk opslaan\u2026"), this));
    cmdKoppeling =
        genoemd("cmdKoppeling", new QPushButton(QStringLiteral("Koppeling kopi\u00ebren"), this));
    cmdWebadres = genoemd("cmdWebadres", new QPushButton(QStringLiteral("Webadres\u2026"), this));
    for (QPushButton *knop : {cmdWerkOpenen, cmdWerkOpslaan, cmdKoppeling, cmdWebadres})
        knop->setAutoDefault(false);
    lblWebadres = regel(this, "lblWebadres");
    // The option whole on its line: broken after its dashes, it read as
    // "--" and "webadres URL".
    lblWebadres->setText(QString::fromUtf8(geenWebadres)
                             .replace(QStringLiteral("--webadres URL"),
                                      QStringLiteral("-\u2060-\u2060webadres\u00a0URL")));
    connect(cmdWerkOpenen, &QPushButton::clicked, this, &dlgSecties::werkOpenen);
    connect(cmdWerkOpslaan, &QPushButton::clicked, this, [this] { emit werkOpslaan(false); });
    connect(cmdKoppeling, &QPushButton::clicked, this, &dlgSecties::kopieerKoppeling);
    connect(cmdWebadres, &QPushButton::clicked, this, &dlgSecties::vraagWebadres);
    auto *opslaan = new QShortcut(QKeySequence::Save, this);
    connect(opslaan, &QShortcut::activated, this, [this] { emit werkOpslaan(false); });
    auto *opslaanAls = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
    connect(opslaanAls, &QShortcut::activated, this, [this] { emit werkOpslaan(true); });
    auto *openen = new QShortcut(QKeySequence::Open, this);
    connect(openen, &QShortcut::activated, this, &dlgSecties::werkOpenen);
}

void dlgSecties::maakKeuzes(const regels::Zoekkeuze &keuzes)
{
    chkAlleHoeken = genoemd("chkAlleHoeken", new QCheckBox(QStringLiteral("Alle hoeken"), this));
    chkAlleHoeken->setChecked(keuzes.alleHoeken);
    txtBeschikbareHoogte = genoemd("txtBeschikbareHoogte", new QLineEdit(this));
    txtBeschikbareHoogte->setText(alsQString(keuzes.hoogte));
    txtBeschikbareHoogte->setAccessibleName(QStringLiteral("Beschikbare hoogte in mm"));
    txtBeschikbareHoogte->setMaximumWidth(txtBeschikbareHoogte->fontMetrics().averageCharWidth() *
                                          12);
    lblHoogteOngeldig = foutregel(this, "lblHoogteOngeldig");
    chkMinstens = genoemd("chkMinstens",
                          new QCheckBox(QStringLiteral("Minstens de gewenste versleping"), this));
    chkMinstens->setChecked(keuzes.minstens);
    connect(chkAlleHoeken, &QCheckBox::toggled, this, &dlgSecties::zoekOpnieuw);
    connect(txtBeschikbareHoogte, &QLineEdit::textChanged, this, &dlgSecties::zoekOpnieuw);
    connect(chkMinstens, &QCheckBox::toggled, this, &dlgSecties::zoekOpnieuw);
    maakOpbouwKeuzes(keuzes);
}

void dlgSecties::maakOpbouwKeuzes(const regels::Zoekkeuze &keuzes)
{
    txtMaxOver = genoemd("txtMaxOver", new QLineEdit(alsQString(keuzes.maxOver), this));
    txtMaxOver->setAccessibleName(QStringLiteral("Maximaal over in mm"));
    txtMaxOver->setPlaceholderText(alsQString(m_getallen.schrijf(regels::standaardMaxOver)));
    txtMaxOver->setMaximumWidth(txtMaxOver->fontMetrics().averageCharWidth() * 12);
    lblMaxOverOngeldig = foutregel(this, "lblMaxOverOngeldig");
    txtDoorvoeren = genoemd("txtDoorvoeren", new QLineEdit(alsQString(keuzes.doorvoeren), this));
    txtDoorvoeren->setAccessibleName(QStringLiteral("Doorvoeren in mm, van-tot"));
    txtDoorvoeren->setPlaceholderText(alsQString(regels::doorvoerVoorbeeld));
    txtDoorvoeren->setMinimumWidth(txtDoorvoeren->fontMetrics().averageCharWidth() * 28);
    // Under the field: it repeats what was typed, which can be long.
    lblDoorvoerenOngeldig = foutregel(this, "lblDoorvoerenOngeldig");
    lblDoorvoerenOngeldig->setWordWrap(true);
    for (QLineEdit *veld : {txtMaxOver, txtDoorvoeren})
        connect(veld, &QLineEdit::textChanged, this, &dlgSecties::zoekOpnieuw);
}

void dlgSecties::maakTabel()
{
    tblSecties = genoemd("tblSecties", new QTableWidget(this));
    tblSecties->verticalHeader()->hide();
    tblSecties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSecties->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSecties->setSelectionMode(QAbstractItemView::SingleSelection);
    tblSecties->setAccessibleName(QStringLiteral("Combinaties van secties"));
    connect(tblSecties, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(tblSecties, &QTableWidget::currentCellChanged, this, [this] {
        m_keuze = gekozen();
        toonBestellen();
    });
    lblGeenOptie = regel(this, "lblGeenOptie");
    lblGeenOptie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblGeenOptie->show();
    m_tabelplaats = new QStackedWidget(this);
    m_tabelplaats->addWidget(tblSecties);
    m_tabelplaats->addWidget(lblGeenOptie);
    lblHoeken = regel(this, "lblHoeken");
    lblKolomUitleg = genoemd("lblKolomUitleg", new QLabel(alsQString(regels::kolomUitleg), this));
    lblKolomUitleg->setWordWrap(true);
    lblRecht = genoemd("lblRecht", new QLabel(this));
    lblOver = genoemd("lblOver", new QLabel(this));
    for (QLabel *regel : {lblRecht, lblOver})
        regel->setTextFormat(Qt::PlainText);
    lblOpbouwMelding = regel(this, "lblOpbouwMelding");
    lblMeetwijze = genoemd("lblMeetwijze", new QLabel(alsQString(regels::meetwijze), this));
    lblMeetwijze->setWordWrap(true);
}

void dlgSecties::maakBestellen()
{
    lstOpbouw = lijst(this, "lstOpbouw", QStringLiteral("Opbouw"));
    picOpbouw = new Opbouwbeeld(m_getallen, this);
    lstBestellen = lijst(this, "lstBestellen", QStringLiteral("Bestellen"));
    cmdKopieren = genoemd("cmdKopieren", new QPushButton(QStringLiteral("Kopiëren"), this));
    cmdKopieren->setAutoDefault(false);
    cmdPlanAfdrukken =
        genoemd("cmdPlanAfdrukken", new QPushButton(QStringLiteral("Plan afdrukken"), this));
    cmdOpslaanPdf =
        genoemd("cmdOpslaanPdf", new QPushButton(QStringLiteral("Opslaan als PDF\u2026"), this));
    for (QPushButton *knop : {cmdPlanAfdrukken, cmdOpslaanPdf})
        knop->setAutoDefault(false);
    connect(cmdPlanAfdrukken, &QPushButton::clicked, this, &dlgSecties::planAfdrukken);
    connect(cmdOpslaanPdf, &QPushButton::clicked, this, &dlgSecties::opslaanPdf);
    lblGekopieerd = foutregel(this, "lblGekopieerd");
    lblGekopieerd->setText(alsQString(regels::gekopieerd));
    connect(cmdKopieren, &QPushButton::clicked, this, &dlgSecties::kopieer);
}

QLayout *dlgSecties::veldRegel(const QString &label, QLineEdit *veld, QLabel *fout)
{
    auto *titel = new QLabel(label, this);
    titel->setBuddy(veld);
    auto *regel = new QHBoxLayout;
    regel->addWidget(titel);
    regel->addWidget(veld);
    if (fout)
        regel->addWidget(fout);
    regel->addStretch(1);
    return regel;
}

// The choices and the table on the left, the build-up, its drawing and
// what to order on the right; one above the other where the screen is too
// narrow for both. Everything but Overnemen and Annuleren scrolls.
void dlgSecties::deelIn(QLabel *gevraagd, QWidget *knoppen)
{
    auto *opbouwLabel = new QLabel(alsQString(regels::opbouwKop), this);
    opbouwLabel->setBuddy(lstOpbouw);
    auto *bestelLabel = new QLabel(QStringLiteral("Bestellen:"), this);
    bestelLabel->setBuddy(lstBestellen);
    auto *kopieren = new QHBoxLayout;
    kopieren->addWidget(cmdKopieren);
    kopieren->addWidget(cmdPlanAfdrukken);
    kopieren->addWidget(cmdOpslaanPdf);
    kopieren->addWidget(lblGekopieerd);
    kopieren->addStretch(1);
    auto *werkknoppen = new QHBoxLayout;
    for (QPushButton *knop : {cmdWerkOpenen, cmdWerkOpslaan, cmdKoppeling, cmdWebadres})
        werkknoppen->addWidget(knop);
    werkknoppen->addStretch(1);
    auto *notitieLabel = new QLabel(QStringLiteral("Notitie:"), this);
    notitieLabel->setBuddy(txtNotitie);

    auto *links = new QWidget;
    auto *keuzes = new QVBoxLayout(links);
    keuzes->setContentsMargins(QMargins());
    keuzes->addLayout(veldRegel(QStringLiteral("Referentie:"), txtReferentie, nullptr));
    keuzes->addWidget(notitieLabel);
    keuzes->addWidget(txtNotitie);
    keuzes->addWidget(chkAlleHoeken);
    keuzes->addLayout(veldRegel(QStringLiteral("Beschikbare hoogte in mm:"), txtBeschikbareHoogte,
                                lblHoogteOngeldig));
    keuzes->addWidget(chkMinstens);
    keuzes->addLayout(
        veldRegel(QStringLiteral("Maximaal over in mm:"), txtMaxOver, lblMaxOverOngeldig));
    // Six passages run to some ninety characters: the field under its
    // label, as wide as the column, shows them whole.
    auto *doorvoerLabel = new QLabel(QStringLiteral("Doorvoeren in mm (van-tot; ...):"), this);
    doorvoerLabel->setBuddy(txtDoorvoeren);
    keuzes->addWidget(doorvoerLabel);
    keuzes->addWidget(txtDoorvoeren);
    keuzes->addWidget(lblDoorvoerenOngeldig);
    keuzes->addWidget(m_tabelplaats);
    keuzes->addWidget(lblHoeken);
    keuzes->addWidget(lblKolomUitleg);
    auto *rest = new QHBoxLayout;
    rest->addWidget(lblRecht);
    rest->addSpacing(fontMetrics().averageCharWidth() * 3);
    rest->addWidget(lblOver);
    rest->addStretch(1);
    keuzes->addLayout(rest);
    keuzes->addWidget(lblOpbouwMelding);
    keuzes->addWidget(lblMeetwijze);
    // What to order under the row it is for, where the choices leave room;
    // the build-up and its drawing have the other column to themselves.
    keuzes->addWidget(bestelLabel);
    keuzes->addWidget(lstBestellen);
    keuzes->addStretch(1);

    auto *rechts = new QWidget;
    auto *plan = new QVBoxLayout(rechts);
    plan->setContentsMargins(QMargins());
    plan->addWidget(opbouwLabel);
    // A larger dialog gives the build-up more lines as well as the drawing
    // more room: a long run has a hundred and more.
    plan->addWidget(lstOpbouw, 1);
    plan->addWidget(picOpbouw, 1);
    plan->addLayout(kopieren);
    plan->addLayout(werkknoppen);
    plan->addWidget(lblWebadres);

    auto *inhoud = new QWidget;
    m_kolommen = new QBoxLayout(QBoxLayout::LeftToRight, inhoud);
    m_kolommen->setContentsMargins(QMargins());
    m_kolommen->addWidget(links, 3);
    m_kolommen->addWidget(rechts, 2);
    m_schuif = new QScrollArea(this);
    m_schuif->setObjectName(QStringLiteral("schuifSecties"));
    m_schuif->setFrameShape(QFrame::NoFrame);
    m_schuif->setWidgetResizable(true);
    m_schuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_schuif->setWidget(inhoud);
    m_schuif->viewport()->installEventFilter(this);

    auto *indeling = new QVBoxLayout(this);
    indeling->addWidget(gevraagd);
    indeling->addWidget(m_schuif, 1);
    indeling->addWidget(knoppen);
}

// Side by side where the width holds both columns.
bool dlgSecties::eventFilter(QObject *object, QEvent *gebeurtenis)
{
    if (object == m_schuif->viewport() && gebeurtenis->type() == QEvent::Resize) {
        const int breedte = m_schuif->viewport()->width();
        zetRichting(breedte >= naastElkaar() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    return QDialog::eventFilter(object, gebeurtenis);
}

// One above the other, each takes the height it needs and no more.
void dlgSecties::zetRichting(QBoxLayout::Direction richting)
{
    if (m_kolommen->direction() == richting)
        return;
    m_kolommen->setDirection(richting);
    const bool naast = richting == QBoxLayout::LeftToRight;
    m_kolommen->setStretch(0, naast ? 3 : 0);
    m_kolommen->setStretch(1, naast ? 2 : 0);
    m_kolommen->invalidate();
}

// The width both columns need side by side.
int dlgSecties::naastElkaar() const
{
    int breedte = m_kolommen->spacing();
    for (int i = 0; i < m_kolommen->count(); ++i)
        breedte += m_kolommen->itemAt(i)->widget()->minimumSizeHint().width();
    return breedte;
}

// As large as its parts ask, within the screen's free area, the window's
// frame left room; on a small screen what does not fit scrolls.
void dlgSecties::pasOpHetScherm()
{
    const QScreen *scherm = parentWidget() ? parentWidget()->screen() : screen();
    const QRect vrij = scherm->availableGeometry();
    const int rand = fontMetrics().height() * 2; // the title bar and borders
    const QWidget *inhoud = m_schuif->widget();
    const QSize binnen = inhoud->sizeHint();
    const QMargins marges = layout()->contentsMargins();
    const int breed = std::max(binnen.width(), naastElkaar()) + marges.left() + marges.right() +
                      m_schuif->verticalScrollBar()->sizeHint().width();
    const int hoog = sizeHint().height() - m_schuif->sizeHint().height() + binnen.height();
    const int breedte = std::min(breed, vrij.width() - rand / 2);
    if (breedte < breed)
        zetRichting(QBoxLayout::TopToBottom);
    resize(breedte, std::min(hoog, vrij.height() - rand));
    setMinimumSize(std::min(minimumSizeHint().width(), vrij.width() - rand / 2),
                   std::min(fontMetrics().height() * 16, vrij.height() - rand));
    move(vrij.center() - rect().center());
}

// The table follows every change of the choices, typing included; the row
// the user chose comes back whenever it is there, even after a height typed
// digit by digit left it out for a moment.
void dlgSecties::zoekOpnieuw()
{
    m_tabel = regels::kiesSecties(m_vraag, keuzes(), m_getallen);
    toon(lblHoogteOngeldig, m_tabel.hoogteMelding);
    toon(lblMaxOverOngeldig, m_tabel.maxOverMelding);
    toon(lblDoorvoerenOngeldig, m_tabel.doorvoerMelding);
    lblGeenOptie->setText(alsQString(m_tabel.geenOptie));
    toon(lblHoeken, m_tabel.hoekenMelding);
    m_tabelplaats->setCurrentWidget(m_tabel.opties.empty() ? static_cast<QWidget *>(lblGeenOptie)
                                                           : tblSecties);
    QSignalBlocker stil(tblSecties);
    vulTabel();
    const int rij = regels::rijNaWijziging(m_tabel, m_keuze, m_vraag);
    if (rij >= 0) {
        tblSecties->setCurrentCell(rij, 0);
        tblSecties->scrollToItem(tblSecties->item(rij, 0));
    }
    toonBestellen();
    emit veranderd();
}

void dlgSecties::vulTabel()
{
    tblSecties->clear();
    tblSecties->setColumnCount(int(m_tabel.kolommen.size()));
    tblSecties->setRowCount(int(m_tabel.rijen.size()));
    QStringList titels;
    for (const std::string &titel : m_tabel.kolommen)
        titels << alsQString(titel);
    tblSecties->setHorizontalHeaderLabels(titels);
    for (int rij = 0; rij < int(m_tabel.rijen.size()); ++rij)
        for (int kolom = 0; kolom < int(m_tabel.rijen[rij].size()); ++kolom) {
            auto *cel = new QTableWidgetItem(alsQString(m_tabel.rijen[rij][kolom]));
            cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tblSecties->setItem(rij, kolom, cel);
        }
    tblSecties->resizeColumnsToContents();
    maatNaarRijen();
}

// As tall as its rows, from three up to ten; more scroll within it.
void dlgSecties::maatNaarRijen()
{
    const int rijen = std::clamp(tblSecties->rowCount(), 3, 10);
    m_tabelplaats->setFixedHeight(tblSecties->horizontalHeader()->sizeHint().height() +
                                  rijen * tblSecties->verticalHeader()->defaultSectionSize() +
                                  2 * tblSecties->frameWidth());
}

void dlgSecties::toonBestellen()
{
    lstBestellen->clear();
    lstOpbouw->clear();
    lblGekopieerd->hide();
    const auto plan = this->plan();
    zetKnoppen();
    picOpbouw->toon(plan);
    lblRecht->setText(plan ? alsQString(regels::rechtRegel(*plan)) : QString());
    lblOver->setText(plan ? alsQString(regels::overRegel(*plan, m_getallen)) : QString());
    toon(lblOpbouwMelding, plan ? regels::opbouwMelding(*plan, m_getallen) : std::string());
    if (!plan)
        return;
    for (const std::string &regel : regels::opbouwRegels(*plan, m_getallen))
        lstOpbouw->addItem(alsQString(regel));
    for (const std::string &regel : regels::bestellijst(*plan, m_getallen))
        lstBestellen->addItem(alsQString(regel));
}

std::optional<regels::Plan> dlgSecties::plan() const
{
    return regels::planVoor(m_vraag, m_tabel, tblSecties->currentRow());
}

void dlgSecties::zetKnoppen()
{
    const auto plan = this->plan();
    const bool rij = bool(plan);
    // Overnemen takes the offset, still right; a plan no build-up can
    // mount stays here.
    const bool volledig = rij && regels::planVolledig(m_tabel) && regels::planMonteerbaar(*plan);
    cmdOvernemen->setEnabled(rij);
    for (QPushButton *knop : {cmdKopieren, cmdOpslaanPdf})
        knop->setEnabled(volledig);
    cmdPlanAfdrukken->setEnabled(volledig && !m_afdrukBezig);
    const bool adres = !webadres().isEmpty();
    cmdKoppeling->setEnabled(adres);
    lblWebadres->setVisible(!adres);
}

// The plan's page as printed and as saved, headed by the job.
Planpagina dlgSecties::planpagina(const regels::Plan &plan) const
{
    return tekenPlan(plan, m_getallen, plankopVoor(werk()), font());
}

// The dialog keeps working while the plan finds its way to the printer.
void dlgSecties::planAfdrukken()
{
    const auto gekozen = plan();
    if (!gekozen)
        return;
    m_afdrukBezig = true;
    zetKnoppen();
    setCursor(Qt::BusyCursor);
    drukPlanAf(this, planpagina(*gekozen), [this] {
        m_afdrukBezig = false;
        zetKnoppen();
        unsetCursor();
    });
}

void dlgSecties::opslaanPdf()
{
    if (const auto gekozen = plan())
        slaPlanOpAlsPdf(this, *gekozen, [this, gekozen] { return planpagina(*gekozen); });
}

void dlgSecties::kopieer()
{
    if (const auto plan = this->plan()) {
        kopieerPlan(*plan, m_getallen);
        lblGekopieerd->show();
    }
}

void dlgSecties::kopieerKoppeling()
{
    ::kopieerKoppeling(werk());
    lblGekopieerd->show();
}

// The address of the firm's page, kept for the next start.
void dlgSecties::vraagWebadres()
{
    QInputDialog vraag(this);
    vraag.setObjectName(QStringLiteral("vraagWebadres"));
    vraag.setWindowTitle(QStringLiteral("Webadres van de pagina"));
    vraag.setLabelText(QStringLiteral("Het adres van de pagina van Versleping (https://\u2026):"));
    vraag.setTextValue(webadres());
    vraag.setOkButtonText(QStringLiteral("OK"));
    vraag.setCancelButtonText(QStringLiteral("Annuleren"));
    if (vraag.exec() != QDialog::Accepted)
        return;
    const QString adres = vraag.textValue().trimmed();
    if (!adres.isEmpty() && !regels::isWebadres(alsTekst(adres)))
        return toonMelding(
            this, {"Dit is geen webadres: het begint met https:// of http://.", regels::werkTitel});
    bewaarWebadres(adres);
    zetKnoppen();
}

void dlgSecties::zetWerkbron(std::function<regels::Werk()> werk)
{
    m_werk = std::move(werk);
}

// The whole job where the window gives it; else this dialog's part.
regels::Werk dlgSecties::werk() const
{
    if (m_werk)
        return m_werk();
    regels::Werk werk;
    werk.referentie = alsTekst(txtReferentie->text());
    werk.notitie = alsTekst(txtNotitie->toPlainText());
    return werk;
}

// Its width set once, when the dialog opens: wide enough for every column
// with the angles' included, so that ticking never makes it jump.
void dlgSecties::maatNaarTabel()
{
    QSignalBlocker stil(tblSecties);
    // Every angle, and a height for the column "Over", whose title is wider
    // than what it holds. Any leftover allowed: the build-up of each row is
    // then the offset alone, at once, where planning 100 m for every row
    // would hold up the opening for nothing.
    m_tabel =
        regels::kiesSecties(m_vraag, {true, "99999", false, "150000", "", "", ""}, m_getallen);
    vulTabel();
    tblSecties->setMinimumWidth(tblSecties->horizontalHeader()->length() +
                                2 * tblSecties->frameWidth() +
                                tblSecties->verticalScrollBar()->sizeHint().width());
    m_tabel = {};
}

// The bends and the four section lengths, both between the bends and
// straight, at most; a longer list scrolls. The build-up shows as many at
// the least, and more as the dialog grows.
void dlgSecties::maatNaarBestellen()
{
    const int regelhoogte = std::max(lstBestellen->sizeHintForRow(0), fontMetrics().height());
    lstBestellen->setFixedHeight(7 * regelhoogte + 2 * lstBestellen->frameWidth());
    lstOpbouw->setMinimumHeight(7 * regelhoogte + 2 * lstOpbouw->frameWidth());
}

regels::Zoekkeuze dlgSecties::keuzes() const
{
    return {chkAlleHoeken->isChecked(),         alsTekst(txtBeschikbareHoogte->text()),
            chkMinstens->isChecked(),           alsTekst(txtMaxOver->text()),
            alsTekst(txtDoorvoeren->text()),    alsTekst(txtReferentie->text()),
            alsTekst(txtNotitie->toPlainText())};
}

// Enter takes a row over only from the table or through Overnemen; a
// button with the focus does its own work, and anywhere else Enter has done
// its work already, as every change of a choice applies at once.
void dlgSecties::keyPressEvent(QKeyEvent *toets)
{
    if (toets->key() != Qt::Key_Return && toets->key() != Qt::Key_Enter)
        return QDialog::keyPressEvent(toets);
    QWidget *focus = focusWidget();
    if (focus == tblSecties) {
        if (gekozen())
            accept();
    } else if (auto *knop = qobject_cast<QPushButton *>(focus)) {
        if (knop->isEnabled())
            knop->click();
    }
}

std::optional<versleping::Sectiekeuze> dlgSecties::gekozen() const
{
    const int rij = tblSecties->currentRow();
    if (rij < 0 || rij >= int(m_tabel.opties.size()))
        return std::nullopt;
    return m_tabel.opties[std::size_t(rij)];
}
