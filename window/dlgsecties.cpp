#include "dlgsecties.h"

#include "bestellen.h"
#include "systeemgetallen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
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

} // namespace

dlgSecties::dlgSecties(QWidget *venster, const QString &gewenst, const regels::Zoekvraag &vraag,
                       const regels::Getallen &getallen)
    : QDialog(venster), m_vraag(vraag), m_getallen(getallen)
{
    setObjectName(QStringLiteral("dlgSecties"));
    setWindowTitle(alsQString(regels::titelSecties));
    auto *gevraagd = genoemd("lblGewenst", new QLabel(gewenst, this));

    maakKeuzes();
    maakTabel();
    maakBestellen();

    auto *knoppen = new QDialogButtonBox(this);
    cmdOvernemen = knoppen->addButton(QStringLiteral("Overnemen"), QDialogButtonBox::AcceptRole);
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    cmdOvernemen->setDefault(true);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    deelIn(gevraagd, knoppen);
    zoekOpnieuw();
    maatNaarBestellen();
    tblSecties->setFocus();
}

void dlgSecties::maakKeuzes()
{
    chkAlleHoeken = genoemd("chkAlleHoeken", new QCheckBox(QStringLiteral("Alle hoeken"), this));
    txtBeschikbareHoogte = genoemd("txtBeschikbareHoogte", new QLineEdit(this));
    txtBeschikbareHoogte->setAccessibleName(QStringLiteral("Beschikbare hoogte in mm"));
    txtBeschikbareHoogte->setMaximumWidth(txtBeschikbareHoogte->fontMetrics().averageCharWidth() *
                                          12);
    lblHoogteOngeldig = regel(this, "lblHoogteOngeldig");
    lblHoogteOngeldig->setText(alsQString(regels::geenGeldigeHoogte));
    lblHoogteOngeldig->setWordWrap(false); // a short line beside the field
    chkMinstens = genoemd("chkMinstens",
                          new QCheckBox(QStringLiteral("Minstens de gewenste versleping"), this));
    connect(chkAlleHoeken, &QCheckBox::toggled, this, &dlgSecties::zoekOpnieuw);
    connect(txtBeschikbareHoogte, &QLineEdit::textChanged, this, &dlgSecties::zoekOpnieuw);
    connect(chkMinstens, &QCheckBox::toggled, this, &dlgSecties::zoekOpnieuw);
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
    connect(tblSecties, &QTableWidget::currentCellChanged, this, &dlgSecties::toonBestellen);
    lblGeenOptie = regel(this, "lblGeenOptie");
}

void dlgSecties::maakBestellen()
{
    lstBestellen = genoemd("lstBestellen", new QListWidget(this));
    lstBestellen->setAccessibleName(QStringLiteral("Bestellen"));
    lstBestellen->setSelectionMode(QAbstractItemView::NoSelection);
    cmdKopieren = genoemd("cmdKopieren", new QPushButton(QStringLiteral("Kopiëren"), this));
    cmdKopieren->setAutoDefault(false);
    lblGekopieerd = regel(this, "lblGekopieerd");
    lblGekopieerd->setText(alsQString(regels::gekopieerd));
    connect(cmdKopieren, &QPushButton::clicked, this, &dlgSecties::kopieer);
}

void dlgSecties::deelIn(QLabel *gevraagd, QWidget *knoppen)
{
    auto *hoogteLabel = new QLabel(QStringLiteral("Beschikbare hoogte in mm:"), this);
    hoogteLabel->setBuddy(txtBeschikbareHoogte);
    auto *hoogte = new QHBoxLayout;
    hoogte->addWidget(hoogteLabel);
    hoogte->addWidget(txtBeschikbareHoogte);
    hoogte->addWidget(lblHoogteOngeldig);
    hoogte->addStretch(1);

    auto *bestelLabel = new QLabel(QStringLiteral("Bestellen:"), this);
    bestelLabel->setBuddy(lstBestellen);
    auto *kopieren = new QHBoxLayout;
    kopieren->addWidget(cmdKopieren);
    kopieren->addWidget(lblGekopieerd);
    kopieren->addStretch(1);

    auto *indeling = new QVBoxLayout(this);
    indeling->addWidget(gevraagd);
    indeling->addWidget(chkAlleHoeken);
    indeling->addLayout(hoogte);
    indeling->addWidget(chkMinstens);
    indeling->addWidget(tblSecties);
    indeling->addWidget(lblGeenOptie);
    indeling->addWidget(bestelLabel);
    indeling->addWidget(lstBestellen);
    indeling->addLayout(kopieren);
    indeling->addWidget(knoppen);
}

// The table follows every change of the choices, typing included; the first
// row is selected, as when the dialog opens.
void dlgSecties::zoekOpnieuw()
{
    m_tabel =
        regels::kiesSecties(m_vraag,
                            {chkAlleHoeken->isChecked(), alsTekst(txtBeschikbareHoogte->text()),
                             chkMinstens->isChecked()},
                            m_getallen);
    lblHoogteOngeldig->setVisible(m_tabel.hoogteOngeldig);
    lblGeenOptie->setText(alsQString(m_tabel.geenOptie));
    lblGeenOptie->setVisible(m_tabel.opties.empty());

    QSignalBlocker stil(tblSecties);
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
    maatNaarTabel();
    if (!m_tabel.rijen.empty())
        tblSecties->setCurrentCell(0, 0);
    toonBestellen();
}

void dlgSecties::toonBestellen()
{
    lstBestellen->clear();
    lblGekopieerd->hide();
    const auto keuze = gekozen();
    cmdOvernemen->setEnabled(bool(keuze));
    cmdKopieren->setEnabled(bool(keuze));
    if (!keuze)
        return;
    for (const std::string &regel : regels::bestellijst(m_vraag, *keuze, m_getallen))
        lstBestellen->addItem(alsQString(regel));
}

void dlgSecties::kopieer()
{
    if (const auto keuze = gekozen()) {
        QGuiApplication::clipboard()->setText(
            alsQString(regels::bestelplan(m_vraag, *keuze, m_getallen)));
        lblGekopieerd->show();
    }
}

// Wide enough for every column, the angles' included when shown, and tall
// enough for up to ten rows, so that the usual few show without scrolling or
// empty space. It grows with the rows but never shrinks, so that the dialog
// does not jump while a height is typed.
void dlgSecties::maatNaarTabel()
{
    m_rijenHoog = std::max(m_rijenHoog, std::clamp(int(m_tabel.rijen.size()), 1, 10));
    tblSecties->setFixedHeight(tblSecties->horizontalHeader()->height() +
                               m_rijenHoog * tblSecties->verticalHeader()->defaultSectionSize() +
                               2 * tblSecties->frameWidth());
    tblSecties->setMinimumWidth(tblSecties->horizontalHeader()->length() +
                                2 * tblSecties->frameWidth() +
                                tblSecties->verticalScrollBar()->sizeHint().width());
}

// The bends and four section lengths at most.
void dlgSecties::maatNaarBestellen()
{
    const int regelhoogte = std::max(lstBestellen->sizeHintForRow(0), fontMetrics().height());
    lstBestellen->setFixedHeight(5 * regelhoogte + 2 * lstBestellen->frameWidth());
}

std::optional<versleping::Sectiekeuze> dlgSecties::gekozen() const
{
    const int rij = tblSecties->currentRow();
    if (rij < 0 || rij >= int(m_tabel.opties.size()))
        return std::nullopt;
    return m_tabel.opties[std::size_t(rij)];
}
