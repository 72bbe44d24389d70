// The Zoek secties dialog held to the shared table: every choice case of the
// regional setting in effect, played on the window as a user plays it. CTest
// runs this under several settings; each run takes its own cases.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"
#include "gevallen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// Plays one table case on the main window: elkGevalZoalsDeTabel picks the angle, types the
// diameter and the shift, and opens the dialog through zoekSecties with a callback. The callback
// makes the case's choices and lets tabel, opbouw or bestellen, whichever suits the kind of case,
// read the dialog into a flat list of texts. Marker words such as "bestellen" and "plan" part the
// sections of variable length, so a line in the wrong section shows as a difference. The metatype
// declaration lets a Rekengeval travel as a QTest data column.
Q_DECLARE_METATYPE(Rekengeval)

namespace {

// Stops the whole run when no child has this name and type, so callers can use the pointer without
// a check for null.
template <typename T> T *in(dlgSecties *dialoog, const char *naam)
{
    T *gevonden = dialoog->findChild<T *>(QString::fromLatin1(naam));
    if (!gevonden)
        qFatal("no control named %s in the dialog", naam);
    return gevonden;
}

// A hidden label reads as empty, whatever text it still holds. isHidden looks at the label's own
// state, not at whether its parents are on screen.
QString getoond(QLabel *regel)
{
    return regel->isHidden() ? QString() : regel->text();
}

// Ticks a check box from the keyboard.
void vink(QCheckBox *vakje)
{
    // Space toggles, so this ticks only a box that was off; a second call would clear it again.
    vakje->setFocus(Qt::TabFocusReason);
    QTest::keyClick(vakje, Qt::Key_Space);
}

// The choices of a case.
void maakKeuzes(dlgSecties *dialoog, const Rekengeval &geval)
{
    if (geval.invoer[3] == "ja")
        vink(in<QCheckBox>(dialoog, "chkAlleHoeken"));
    // An empty field is left untouched, not typed as an empty text.
    if (!geval.invoer[4].empty())
        typ(in<QLineEdit>(dialoog, "txtBeschikbareHoogte"),
            QString::fromStdString(geval.invoer[4]));
    if (geval.invoer[5] == "ja")
        vink(in<QCheckBox>(dialoog, "chkMinstens"));
    // Only an opbouw case has the two fields read below; for the other kinds the return comes
    // before they are indexed.
    if (geval.soort != "opbouw")
        return;
    // std::pair's deduction turns both names into const char *, so the two pairs share one type
    // and can stand in one list.
    for (const auto &[veld, tekst] :
         {std::pair{"txtMaxOver", geval.invoer[6]}, std::pair{"txtDoorvoeren", geval.invoer[7]}})
        if (!tekst.empty())
            typ(in<QLineEdit>(dialoog, veld), QString::fromStdString(tekst));
}

std::vector<std::string> regels(const QListWidget *lijst)
{
    std::vector<std::string> uit;
    for (int i = 0; i < lijst->count(); ++i)
        uit.push_back(lijst->item(i)->text().toStdString());
    return uit;
}

void klikRij(dlgSecties *dialoog, int rij)
{
    auto *tabel = in<QTableWidget>(dialoog, "tblSecties");
    // Scrolled into view first: the click below lands at viewport coordinates, and a row out of
    // sight would lie outside them.
    tabel->scrollToItem(tabel->item(rij, 0));
    QTest::mouseClick(tabel->viewport(), Qt::LeftButton, {},
                      tabel->visualItemRect(tabel->item(rij, 0)).center());
}

// What Kopiëren puts on the clipboard; nothing while it is off.
std::string gekopieerd(dlgSecties *dialoog)
{
    // Cleared first, or text left from an earlier copy would pass for this one when the button
    // does nothing.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(in<QPushButton>(dialoog, "cmdKopieren"), Qt::LeftButton);
    return QGuiApplication::clipboard()->text().toStdString();
}

// The row chosen by a click: the lines beside the fields and under the
// table, the build-up, the parts and the plan copied.
std::vector<std::string> opbouw(dlgSecties *dialoog, int rij)
{
    // A row past the end comes back as a text that fails the comparison, before klikRij would use
    // an item that is not there: row 4 of a table of 3 gives "no row 4".
    if (rij >= in<QTableWidget>(dialoog, "tblSecties")->rowCount())
        return {"no row " + std::to_string(rij + 1)};
    klikRij(dialoog, rij);
    std::vector<std::string> uit{"opbouw", "velden"};
    // Each of these labels gets an entry even when hidden, so the place of a text tells which
    // label it came from.
    for (const char *regel :
         {"lblMaxOverOngeldig", "lblDoorvoerenOngeldig", "lblRecht", "lblOver", "lblOpbouwMelding"})
        uit.push_back(getoond(in<QLabel>(dialoog, regel)).toStdString());
    const auto stukken = regels(in<QListWidget>(dialoog, "lstOpbouw"));
    uit.insert(uit.end(), stukken.begin(), stukken.end());
    uit.push_back("bestellen");
    const auto delen = regels(in<QListWidget>(dialoog, "lstBestellen"));
    uit.insert(uit.end(), delen.begin(), delen.end());
    uit.push_back("plan");
    uit.push_back(gekopieerd(dialoog));
    return uit;
}

std::vector<std::string> tabel(dlgSecties *dialoog)
{
    auto *tabel = in<QTableWidget>(dialoog, "tblSecties");
    QStringList onder;
    // Both notices share one entry, joined by a space; with neither shown the entry is empty and
    // still there.
    for (const char *regel : {"lblGeenOptie", "lblHoeken"})
        if (!getoond(in<QLabel>(dialoog, regel)).isEmpty())
            onder << getoond(in<QLabel>(dialoog, regel));
    std::vector<std::string> uit{
        "tabel", in<QLabel>(dialoog, "lblHoogteOngeldig")->isHidden() ? "geldig" : "ongeldig",
        onder.join(' ').toStdString()};
    for (int r = 0; r < tabel->rowCount(); ++r) {
        QStringList cellen;
        for (int k = 0; k < tabel->columnCount(); ++k)
            cellen << tabel->item(r, k)->text();
        uit.push_back(cellen.join(' ').toStdString());
    }
    return uit;
}

// The row chosen by a click, its parts as listed, and the plan Kopiëren
// puts on the clipboard.
std::vector<std::string> bestellen(dlgSecties *dialoog, int rij)
{
    if (rij >= in<QTableWidget>(dialoog, "tblSecties")->rowCount())
        return {"no row " + std::to_string(rij + 1)};
    klikRij(dialoog, rij);
    std::vector<std::string> uit{"bestellen"};
    // With an available height, the straight sections and what is left over.
    const QString recht = getoond(in<QLabel>(dialoog, "lblRecht"));
    // Without a straight part shown these four entries are left out altogether, unlike in opbouw,
    // where hidden labels give empty entries.
    if (!recht.isEmpty())
        uit.insert(uit.end(), {"recht", recht.toStdString(), "over",
                               getoond(in<QLabel>(dialoog, "lblOver")).toStdString()});
    const auto delen = regels(in<QListWidget>(dialoog, "lstBestellen"));
    uit.insert(uit.end(), delen.begin(), delen.end());
    uit.push_back("plan");
    uit.push_back(gekopieerd(dialoog));
    return uit;
}

QString samen(const std::vector<std::string> &delen)
{
    QStringList uit;
    for (const auto &deel : delen)
        uit << QString::fromStdString(deel);
    return uit.join(" | ");
}

} // namespace

class KeuzetabelTest : public MetVenster
{
    Q_OBJECT

  private slots:
    void draaitOnderEenInstellingMetGevallen()
    {
        const QString taal = QLocale::system().name();
        // A setting the table has no cases for would leave elkGevalZoalsDeTabel without rows; this
        // check fails instead.
        QVERIFY2(QStringList({"nl_NL", "en_US", "de_DE"}).contains(taal),
                 qPrintable("LC_ALL gives " + taal));
    }

    void elkGevalZoalsDeTabel_data()
    {
        QTest::addColumn<Rekengeval>("geval");
        const std::string taal = QLocale::system().name().toStdString();
        // The row is named after its line in the table, so a failure points straight to the case.
        for (const Rekengeval &geval : leesRekengevallen(gevallenPad("rekenen.txt")))
            if ((geval.soort == "kies" || geval.soort == "bestel" || geval.soort == "opbouw") &&
                geval.taal == taal)
                QTest::newRow(qPrintable("rekenen.txt:" + QString::number(geval.regel))) << geval;
    }

    void elkGevalZoalsDeTabel()
    {
        QFETCH(Rekengeval, geval);
        const std::string gekozen = "gekozen=";
        // The state must start with "gekozen="; what follows is the angle to pick, so "gekozen=45"
        // picks 45.
        QVERIFY(geval.toestand.rfind(gekozen, 0) == 0);
        kies(control<QComboBox>(*venster, "cmbHoek"),
             QString::fromStdString(geval.toestand.substr(gekozen.size())));
        typ(control<QComboBox>(*venster, "cmbDiameter"), QString::fromStdString(geval.invoer[1]));
        typ(control<QLineEdit>(*venster, "txtHorVersleping"),
            QString::fromStdString(geval.invoer[2]));

        std::vector<std::string> uitkomst;
        bool geopend = false;
        verwachtMelding(zoekSecties(
                            *venster,
                            [&](dlgSecties *dialoog) {
                                maakKeuzes(dialoog, geval);
                                // The last field counts rows from 1, so "3" becomes index 2. A
                                // kies case names no row, and its last field must not be parsed as
                                // one.
                                const int rij =
                                    geval.soort == "kies" ? -1 : std::stoi(geval.invoer.back()) - 1;
                                uitkomst = geval.soort == "kies"     ? tabel(dialoog)
                                           : geval.soort == "opbouw" ? opbouw(dialoog, rij)
                                                                     : bestellen(dialoog, rij);
                            },
                            geopend),
                        {});
        // Checked before the comparison, so a dialog that never opened is reported as that and not
        // as an empty outcome.
        QVERIFY(geopend);
        QCOMPARE(samen(uitkomst), samen(geval.verwacht));
    }
};

QTEST_MAIN(KeuzetabelTest)
#include "keuzetabel_test.moc"
