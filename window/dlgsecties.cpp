#include "dlgsecties.h"

#include "getallen.h"
#include "getaltekst.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using versleping::Sectiekeuze;

namespace {

QString heel(double getal)
{
    return QString::fromStdString(versleping::tekst(getal));
}

// "+10", "-5" or "0": which way the shift misses, in whole millimetres.
QString metTeken(double afwijking)
{
    const double afgerond = versleping::nearest(afwijking);
    return afgerond > 0 ? QLatin1Char('+') + heel(afgerond) : heel(afgerond);
}

QStringList cellen(const Sectiekeuze &keuze)
{
    return {heel(keuze.n1000),         heel(keuze.n500),
            heel(keuze.n330),          heel(keuze.n200),
            heel(keuze.secties()),     heel(keuze.verschuiving.horizontaal),
            metTeken(keuze.afwijking), heel(keuze.verschuiving.verticaal)};
}

} // namespace

dlgSecties::dlgSecties(QWidget *venster, double gewenst, const std::vector<Sectiekeuze> &opties)
    : QDialog(venster), tblSecties(new QTableWidget(int(opties.size()), 8, this))
{
    setObjectName(QStringLiteral("dlgSecties"));
    setWindowTitle(QStringLiteral("Secties zoeken"));

    auto *gevraagd = new QLabel(
        QStringLiteral("Gewenste horizontale versleping: %1 mm").arg(getalTekst(gewenst)), this);
    gevraagd->setObjectName(QStringLiteral("lblGewenst"));

    tblSecties->setObjectName(QStringLiteral("tblSecties"));
    tblSecties->setHorizontalHeaderLabels(
        {"1000mm", "500mm", "330mm", "200mm", "Secties", "Versleping", "Afwijking", "Hoogte"});
    tblSecties->verticalHeader()->hide();
    tblSecties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSecties->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSecties->setSelectionMode(QAbstractItemView::SingleSelection);
    tblSecties->setAccessibleName(QStringLiteral("Combinaties van secties"));
    for (int rij = 0; rij < int(opties.size()); ++rij) {
        const QStringList teksten = cellen(opties[rij]);
        for (int kolom = 0; kolom < teksten.size(); ++kolom) {
            auto *cel = new QTableWidgetItem(teksten[kolom]);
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
