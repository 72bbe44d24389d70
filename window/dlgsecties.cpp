#include "dlgsecties.h"

#include "systeemgetallen.h"
#include "zoeksecties.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using versleping::Sectiekeuze;

dlgSecties::dlgSecties(QWidget *venster, const QString &gewenst,
                       const std::vector<Sectiekeuze> &opties)
    : QDialog(venster), tblSecties(new QTableWidget(int(opties.size()), 8, this))
{
    setObjectName(QStringLiteral("dlgSecties"));
    setWindowTitle(alsQString(regels::titelSecties));

    auto *gevraagd = new QLabel(gewenst, this);
    gevraagd->setObjectName(QStringLiteral("lblGewenst"));

    tblSecties->setObjectName(QStringLiteral("tblSecties"));
    QStringList titels;
    for (const std::string &titel : regels::kolomtitels())
        titels << alsQString(titel);
    tblSecties->setHorizontalHeaderLabels(titels);
    tblSecties->verticalHeader()->hide();
    tblSecties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSecties->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSecties->setSelectionMode(QAbstractItemView::SingleSelection);
    tblSecties->setAccessibleName(QStringLiteral("Combinaties van secties"));
    for (int rij = 0; rij < int(opties.size()); ++rij) {
        const auto teksten = regels::rij(opties[rij]);
        for (int kolom = 0; kolom < int(teksten.size()); ++kolom) {
            auto *cel = new QTableWidgetItem(alsQString(teksten[kolom]));
            cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tblSecties->setItem(rij, kolom, cel);
        }
    }
    tblSecties->resizeColumnsToContents();
    tblSecties->setCurrentCell(0, 0);
    connect(tblSecties, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto *knoppen = new QDialogButtonBox(this);
    QPushButton *overnemen =
        knoppen->addButton(QStringLiteral("Overnemen"), QDialogButtonBox::AcceptRole);
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    overnemen->setDefault(true);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *indeling = new QVBoxLayout(this);
    indeling->addWidget(gevraagd);
    indeling->addWidget(tblSecties);
    indeling->addWidget(knoppen);
    // Wide enough for every column, and tall enough for up to ten rows, so
    // that the usual few show without scrolling or empty space.
    const int rand = 2 * tblSecties->frameWidth();
    tblSecties->setMinimumWidth(tblSecties->horizontalHeader()->length() + rand);
    const int rijen = std::min(int(opties.size()), 10);
    tblSecties->setFixedHeight(tblSecties->horizontalHeader()->height() +
                               rijen * tblSecties->verticalHeader()->defaultSectionSize() + rand);
    tblSecties->setFocus();
}

int dlgSecties::gekozen() const
{
    return tblSecties->currentRow();
}
