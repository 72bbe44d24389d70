// Both calculators driven from the window, with their messages and refusals.
#include "bediening.h"
#include "frmzolt.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Fills in the window's fields, presses a button, and checks both the message that appears and the
// result boxes. The two table-driven tests cover one press each: refusals, limits and worked
// outcomes. The other tests make several presses on one window, where the order matters, because
// the chosen angle, the bends last found, the count of 200 mm sections and the shown results carry
// over from one press to the next. The printing tests count on main having put the machine's
// printers out of reach.
const QString teGroot = QStringLiteral("De uitkomst is te groot om exact te tonen.\n"
                                       "Controleer de ingevoerde waarden.");
// In these tests only the lower calculator gives this message, when there is no matching row and
// no bends from an earlier calculation. The upper one stays silent without a row.
const QString geenBochtmaten =
    QStringLiteral("Voor deze hoek en diameter zijn geen bochtmaten "
                   "bekend.\nKies de hoek en de diameter uit de lijsten.");

// A text for a list: picked when the list has it, typed otherwise.
void vulIn(QComboBox *lijst, const QString &tekst)
{
    // Picking and typing are not interchangeable: the upper calculator goes by the angle last
    // picked, whatever is typed over it. An empty text is typed even if the list has an empty
    // entry.
    if (lijst->findText(tekst) >= 0 && !tekst.isEmpty())
        kies(lijst, tekst);
    else
        typ(lijst, tekst);
}

} // namespace

// QTest runs the private slots as tests and feeds a slot from the one with the same name and
// _data, if there is one. The plain private functions at the end are helpers and are not run by
// themselves.
class KnoppenTest : public MetVenster
{
    Q_OBJECT

  private slots:
    void bovensteBerekening_data()
    {
        QTest::addColumn<QString>("hoek");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("afstand");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QStringList>("uitkomst"); // txtLengte, txtHoogte, txtA, txtB

        // Empty boxes can be expected only on a window without an earlier result, since a refusal
        // leaves the old result standing.
        const QStringList leeg{"", "", "", ""};
        // With nothing filled in only the angle is asked for; the next two rows show the diameter
        // and then the shift being asked for in turn.
        QTest::newRow("niets ingevuld") << ""
                                        << ""
                                        << ""
                                        << "Hoek invoeren" << leeg;
        QTest::newRow("geen diameter") << "45"
                                       << ""
                                       << "500"
                                       << "Diameter invoeren" << leeg;
        QTest::newRow("geen afstand") << "45"
                                      << "200"
                                      << ""
                                      << "Versleping invoeren" << leeg;
        // 500 / sin 45 = 707.1, less the bends' 146 + 96 = 242, leaves 465. The height is 500 /
        // tan 45 = 500 plus twice 146, so 792.
        QTest::newRow("45 graden, 200, 500") << "45"
                                             << "200"
                                             << "500"
                                             << "" << QStringList{"465", "792", "146", "96"};
        QTest::newRow("30 graden, 150, 400") << "30"
                                             << "150"
                                             << "400"
                                             << "" << QStringList{"608", "935", "121", "71"};
        QTest::newRow("45 graden, 350, 600") << "45"
                                             << "350"
                                             << "600"
                                             << "" << QStringList{"575", "924", "162", "112"};
        QTest::newRow("45 graden, 450, 600") << "45"
                                             << "450"
                                             << "600"
                                             << "" << QStringList{"507", "992", "196", "146"};
        // 10 / sin 15 = 38.6 is less than the 121 + 71 = 192 the bends take up, so length and
        // height both show "e"; A and B are still filled in.
        QTest::newRow("negatieve lengte") << "15"
                                          << "125"
                                          << "10"
                                          << "" << QStringList{"e", "e", "121", "71"};
        // No row for 300 at 15 degrees: the press gives neither a message nor a result.
        QTest::newRow("getypte diameter zonder rij") << "15"
                                                     << "300"
                                                     << "500"
                                                     << "" << leeg;
        // 275 gets the same bends as 200, 146 and 96, and so the same answers as the row for 200
        // above.
        QTest::newRow("getypte diameter die past") << "45"
                                                   << "275"
                                                   << "500"
                                                   << "" << QStringList{"465", "792", "146", "96"};
        QTest::newRow("diameter geen getal")
            << "45"
            << "groot"
            << "500"
            << "De diameter \"groot\" is geen geldig getal." << leeg;
        const QString afstandFout =
            QStringLiteral("De lengte van de horizontale versleping \"%1\" is geen geldig getal.");
        // Blanks alone are refused as a number, not asked for like an empty box. 1e999 is beyond
        // the range of a double, and the tags must come back in the message just as typed.
        for (const char *fout : {"abc", "   ", "1.2.3", "inf", "nan", "1e999", "<b>45</b>"})
            QTest::addRow("afstand \"%s\"", fout) << "45"
                                                  << "200" << fout << afstandFout.arg(fout) << leeg;
        // 1e300 does fit a double, so it passes as a number and is refused only for the size of
        // the outcome.
        QTest::newRow("afstand te groot") << "45"
                                          << "200"
                                          << "1e300" << teGroot << leeg;
    }

    void bovensteBerekening()
    {
        QFETCH(QString, hoek);
        QFETCH(QString, diameter);
        QFETCH(QString, afstand);
        QFETCH(QString, melding);
        QFETCH(QStringList, uitkomst);
        // An empty column means the control is left alone, not cleared. The angle must be in its
        // list; the diameter may be one that has to be typed.
        if (!hoek.isEmpty())
            kies(control<QComboBox>(*venster, "cmbHoek"), hoek);
        if (!diameter.isEmpty())
            vulIn(control<QComboBox>(*venster, "cmbDiameter"), diameter);
        if (!afstand.isEmpty())
            typ(control<QLineEdit>(*venster, "txtHorVersleping"), afstand);

        // An empty melding stands for no message at all. The boxes are compared after a refusal
        // too, so a half-filled result would be noticed.
        verwachtMelding(druk(*venster, "cmdBereken"), melding);
        QCOMPARE(uitkomstBoven(), uitkomst);
    }

    void ondersteBerekening_data()
    {
        QTest::addColumn<QString>("hoek");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("aantallen"); // 1000, 500, 330, 200 mm
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QStringList>("uitkomst"); // txtVerHor, txtVerVerticaal

        const QStringList nul{"0", "0", "0", "0"};
        const QStringList leeg{"", ""};
        QTest::newRow("niets ingevuld") << ""
                                        << "" << nul << "Hoek invoeren" << leeg;
        QTest::newRow("geen diameter") << "45"
                                       << "" << nul << "Diameter invoeren" << leeg;
        // The bends alone: T = 146 + 96 = 242, so the shift is 242 * sin 45 = 171 and the height
        // 242 * cos 45 + 2 * 146 = 463.
        QTest::newRow("alleen de bochten") << "45"
                                           << "200" << nul << "" << QStringList{"171", "463"};
        // Each section adds its length less 53: T = 121 + 71 + 277 + 147 = 616. The shift is 616 *
        // sin 15 = 159 and the height 616 * cos 15 + 2 * 121 = 837.
        QTest::newRow("330 en 200")
            << "15"
            << "125" << QStringList{"0", "0", "1", "1"} << "" << QStringList{"159", "837"};
        // Negative counts work as 0: the outcome equals that of the row above.
        QTest::newRow("negatieve aantallen")
            << "15"
            << "125" << QStringList{"-3", "-1", "1", "1"} << "" << QStringList{"159", "837"};
        // T = 146 + 96 + 10 * (947 + 447 + 277 + 147) = 18422, and half of that is the shift,
        // 9211.
        QTest::newRow("alle secties")
            << "30"
            << "400" << QStringList{"10", "10", "10", "10"} << "" << QStringList{"9211", "16246"};
        // sin 30 * 1189 is 594.4999994: a hair below the tie.
        QTest::newRow("een 1000 sectie")
            << "30"
            << "400" << QStringList{"1", "0", "0", "0"} << "" << QStringList{"594", "1322"};
        // Refused only because no bends are known yet; after an earlier calculation the same input
        // is answered with the bends found then.
        QTest::newRow("eerste berekening zonder rij") << "15"
                                                      << "300" << nul << geenBochtmaten << leeg;
        QTest::newRow("diameter geen getal")
            << "45"
            << "-" << nul << "De diameter \"-\" is geen geldig getal." << leeg;
        QTest::newRow("1000 leeg")
            << "45"
            << "200" << QStringList{"", "0", "0", "0"} << "Aantal 1000mm secties invoeren" << leeg;
        QTest::newRow("500 leeg") << "45"
                                  << "200" << QStringList{"0", "", "0", "0"}
                                  << "Aantal 500mm secties invoeren" << leeg;
        QTest::newRow("330 leeg") << "45"
                                  << "200" << QStringList{"0", "0", "", "0"}
                                  << "Aantal 330mm secties invoeren" << leeg;
        // Unlike the other three lists, an empty 200 list is not asked about: the last count stays
        // in force, which is 0 as long as nothing has been worked out.
        QTest::newRow("200 leeg telt als 0 bij de start")
            << "45"
            << "200" << QStringList{"0", "0", "0", ""} << "" << QStringList{"171", "463"};
        QTest::newRow("330 geen getal")
            << "45"
            << "200" << QStringList{"0", "0", "twee", "0"}
            << "Het aantal 330mm secties \"twee\" is geen geldig getal." << leeg;
        QTest::newRow("200 geen getal")
            << "45"
            << "200" << QStringList{"0", "0", "0", "nan"}
            << "Het aantal 200mm secties \"nan\" is geen geldig getal." << leeg;
        QTest::newRow("te veel secties")
            << "45"
            << "200" << QStringList{"1e300", "0", "0", "0"} << teGroot << leeg;
    }

    void ondersteBerekening()
    {
        QFETCH(QString, hoek);
        QFETCH(QString, diameter);
        QFETCH(QStringList, aantallen);
        QFETCH(QString, melding);
        QFETCH(QStringList, uitkomst);
        vulOnderIn(hoek, diameter, aantallen);

        verwachtMelding(druk(*venster, "cmdBereken2"), melding);
        QCOMPARE(uitkomstOnder(), uitkomst);
    }

    void deBovensteRekentMetDeLaatstGekozenHoek()
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        // Typed over the choice, not picked. At 30 degrees 500 / sin 30 alone would be 1000, so
        // the 465 below shows that 45 still counts.
        typ(control<QComboBox>(*venster, "cmbHoek"), "30");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "500");
        verwachtMelding(druk(*venster, "cmdBereken"), "");
        QCOMPARE(uitkomstBoven(), QStringList({"465", "792", "146", "96"}));
    }

    void eenWeigeringLaatDeVorigeUitkomstStaan()
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "500");
        verwachtMelding(druk(*venster, "cmdBereken"), "");
        const QStringList eerst = uitkomstBoven();

        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "1e300");
        verwachtMelding(druk(*venster, "cmdBereken"), teGroot);
        QCOMPARE(uitkomstBoven(), eerst);
        // The shift is made good again, so that the missing row is the only thing left to stop
        // this calculation. It does so without a message, and the old result must still stand.
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "500");
        kies(control<QComboBox>(*venster, "cmbHoek"), "15");
        typ(control<QComboBox>(*venster, "cmbDiameter"), "300"); // no 300 at 15 degrees
        verwachtMelding(druk(*venster, "cmdBereken"), "");
        QCOMPARE(uitkomstBoven(), eerst);
    }

    void hetAantal200BlijftAlsDeLijstLeegIs()
    {
        vulOnderIn("45", "200", {"0", "0", "0", "2"});
        verwachtMelding(druk(*venster, "cmdBereken2"), "");
        // T = 146 + 96 + 2 * (200 - 53) = 536
        QCOMPARE(uitkomstOnder(), QStringList({"379", "671"}));

        typ(control<QComboBox>(*venster, "cmb200"), "");
        // Had the emptied list counted as 0, T would be 242 + 947 = 1189 and the shift 841 instead
        // of 1049.
        typ(control<QComboBox>(*venster, "cmb1000"), "1");
        verwachtMelding(druk(*venster, "cmdBereken2"), "");
        // Still two 200 mm sections: T = 536 + 947 = 1483
        QCOMPARE(uitkomstOnder(), QStringList({"1049", "1341"}));
    }

    void deOndersteGebruiktDeBochtenVanDeBovensteEnLaatAEnBStaan()
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "500");
        verwachtMelding(druk(*venster, "cmdBereken"), "");

        // 300 at 15 degrees is not made: the bends of the upper calculation are used.
        vulOnderIn("15", "300", {"0", "0", "0", "0"});
        verwachtMelding(druk(*venster, "cmdBereken2"), "");
        // The angle is the lower calculator's own, the bends 146 and 96 are the upper's: 242 * sin
        // 15 = 63 and 242 * cos 15 + 2 * 146 = 526.
        QCOMPARE(uitkomstOnder(), QStringList({"63", "526"}));

        // A matching row changes A and B for both, but only the upper shows them.
        vulOnderIn("30", "125", {"0", "0", "0", "0"});
        verwachtMelding(druk(*venster, "cmdBereken2"), "");
        QCOMPARE(uitkomstBoven(), QStringList({"465", "792", "146", "96"}));
        // The same input as at first, but now the bends of the 30 degree calculation, 121 and 71,
        // are the last ones found, so the answer differs.
        vulOnderIn("15", "300", {"0", "0", "0", "0"});
        verwachtMelding(druk(*venster, "cmdBereken2"), "");
        // T = 121 + 71 = 192
        QCOMPARE(uitkomstOnder(), QStringList({"50", "427"}));
    }

    void deOndersteRekentMetDeGetypteHoek()
    {
        kies(control<QComboBox>(*venster, "cmbHoek2"), "15");
        kies(control<QComboBox>(*venster, "cmbDiameter2"), "200");
        // The typed angle counts here, unlike in the upper calculator: 171 and 463 are the outcome
        // for 45 degrees, not for the 15 picked before.
        typ(control<QComboBox>(*venster, "cmbHoek2"), "45");
        verwachtMelding(druk(*venster, "cmdBereken2"), "");
        QCOMPARE(uitkomstOnder(), QStringList({"171", "463"}));

        typ(control<QComboBox>(*venster, "cmbHoek2"), "schuin");
        verwachtMelding(druk(*venster, "cmdBereken2"), "De hoek \"schuin\" is geen geldig getal.");
        QCOMPARE(uitkomstOnder(), QStringList({"171", "463"}));
    }

    void printenZonderUitkomstVraagtOmWaarden()
    {
        verwachtMelding(print(*venster), "Voer waarden in", "Let Op!");
        // Only one of the two boxes of a calculator filled in is not enough either.
        kies(control<QComboBox>(*venster, "cmbHoek2"), "45");
        verwachtMelding(print(*venster), "Voer waarden in", "Let Op!");
    }

    void printenZonderPrinterZegtDat()
    {
        // A result has to be there first, or printing would stop at "Voer waarden in" and never
        // get as far as looking for a printer.
        kies(control<QComboBox>(*venster, "cmbHoek2"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter2"), "200");
        verwachtMelding(druk(*venster, "cmdBereken2"), "");
        verwachtMelding(print(*venster), "Er is geen standaardprinter ingesteld.\n"
                                         "Stel een standaardprinter in en probeer het opnieuw.");
        // The window goes on working.
        verwachtMelding(druk(*venster, "cmdBereken2"), "");
        QCOMPARE(uitkomstOnder(), QStringList({"171", "463"}));
    }

    void eenEOpHetSchermTeltAlsUitkomstOmTePrinten()
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "15");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "125");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "10");
        verwachtMelding(druk(*venster, "cmdBereken"), "");
        QCOMPARE(uitkomstBoven(), QStringList({"e", "e", "121", "71"}));
        // The message is kept so that its start alone can be compared, and tested before use
        // because there is nothing to read when none appeared. Reaching the printer message shows
        // that "e" passed as a filled-in result.
        const auto melding = print(*venster);
        QVERIFY(melding);
        QVERIFY(melding->tekst.startsWith("Er is geen standaardprinter"));
    }

  private:
    QStringList uitkomstBoven()
    {
        QStringList uitkomst;
        // The order must stay that of the uitkomst column in bovensteBerekening_data, as the lists
        // are compared entry by entry.
        for (const char *naam : {"txtLengte", "txtHoogte", "txtA", "txtB"})
            uitkomst << control<QLineEdit>(*venster, naam)->text();
        return uitkomst;
    }

    QStringList uitkomstOnder()
    {
        return {control<QLineEdit>(*venster, "txtVerHor")->text(),
                control<QLineEdit>(*venster, "txtVerVerticaal")->text()};
    }

    void vulOnderIn(const QString &hoek, const QString &diameter, const QStringList &aantallen)
    {
        // An empty angle or diameter means leave it alone, whereas an empty count further down is
        // really put in the list.
        if (!hoek.isEmpty())
            vulIn(control<QComboBox>(*venster, "cmbHoek2"), hoek);
        if (!diameter.isEmpty())
            vulIn(control<QComboBox>(*venster, "cmbDiameter2"), diameter);
        const char *lijsten[] = {"cmb1000", "cmb500", "cmb330", "cmb200"};
        // aantallen needs four entries, in the order of lijsten. A list that already shows the
        // wanted text is not touched.
        for (int i = 0; i < 4; ++i) {
            QComboBox *lijst = control<QComboBox>(*venster, lijsten[i]);
            if (lijst->currentText() != aantallen[i])
                vulIn(lijst, aantallen[i]);
        }
    }
};

// Has its own main because the environment must be set before the QApplication exists and before
// anything asks for printers; QTEST_MAIN leaves no room for that.
int main(int argc, char *argv[])
{
    // No printer of the machine's may answer: these tests must never print.
    qputenv("CUPS_SERVER", "/nonexistent/versleping-test.sock");
    // These variables can name a default printer by themselves, and the printing tests expect the
    // message that there is none.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QApplication app(argc, argv);
    KnoppenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "knoppen_test.moc"
