// Typed numbers follow the user's regional format. CTest runs this once
// under a Dutch and once under an American setting; each run takes its rows.
#include "bediening.h"
#include "frmzolt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

// Types numbers into the window as a user would and checks the message and the result boxes. The
// data rows name the setting they belong to, and a row for the other setting is skipped, so the
// two runs together cover the table. The half section has no rows: it writes its number in
// whatever setting is active.
class RegioTest : public MetVenster
{
    Q_OBJECT

  private slots:
    // Under any other setting every data row would be skipped and the run would still pass. This
    // test makes such a run fail.
    void draaitOnderEenBekendeInstelling()
    {
        const QString taal = QLocale::system().name();
        QVERIFY2(taal == "nl_NL" || taal == "en_US", qPrintable("LC_ALL gives " + taal));
    }

    void afstandInDeNotatieVanDeGebruiker_data()
    {
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("afstand");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QStringList>("uitkomst"); // txtLengte, txtHoogte

        const QString fout =
            QStringLiteral("De lengte van de horizontale versleping \"%1\" is geen geldig getal.");
        // 500.4 / sin 45 rounds to 708 and 500.4 / tan 45 to 500.
        QTest::newRow("nl decimale komma") << "nl_NL"
                                           << "500,4"
                                           << "" << QStringList{"466", "792"};
        // The point groups thousands here, so this is 1000 and not 1. 1000 / sin 45 rounds to
        // 1414, less 146 + 96 gives 1172; 1000 / tan 45 is 1000, plus 2 * 146 gives 1292.
        QTest::newRow("nl punt als scheiding") << "nl_NL"
                                               << "1.000"
                                               << "" << QStringList{"1172", "1292"};
        // The point is the grouping sign here and a single 4 is not a group of three, so the text
        // is refused instead of being read as 5004. Both result boxes stay empty.
        QTest::newRow("nl decimale punt") << "nl_NL"
                                          << "500.4" << fout.arg("500.4") << QStringList{"", ""};
        QTest::newRow("en decimal point") << "en_US"
                                          << "500.4"
                                          << "" << QStringList{"466", "792"};
        QTest::newRow("en comma grouping") << "en_US"
                                           << "1,000"
                                           << "" << QStringList{"1172", "1292"};
        QTest::newRow("en decimal comma") << "en_US"
                                          << "500,4" << fout.arg("500,4") << QStringList{"", ""};
    }

    void afstandInDeNotatieVanDeGebruiker()
    {
        QFETCH(QString, taal);
        QFETCH(QString, afstand);
        QFETCH(QString, melding);
        QFETCH(QStringList, uitkomst);
        // QSKIP leaves just this row; the rows after it still run.
        if (QLocale::system().name() != taal)
            QSKIP("a row for the other regional setting");

        // The angle goes first because picking one refills the list of diameters.
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), afstand);
        verwachtMelding(druk(*venster, "cmdBereken"), melding);
        QCOMPARE(QStringList({control<QLineEdit>(*venster, "txtLengte")->text(),
                              control<QLineEdit>(*venster, "txtHoogte")->text()}),
                 uitkomst);
    }

    void eenHalveSectieInDeNotatieVanDeGebruiker()
    {
        // 1.5 sections of 500 mm: T = 146 + 96 + 1.5 * 500 - 1.5 * 53 = 912.5
        const QString anderhalf = QLocale::system().toString(1.5);
        kies(control<QComboBox>(*venster, "cmbHoek2"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter2"), "200");
        // The list itself offers whole counts, so a half has to be typed into it.
        typ(control<QComboBox>(*venster, "cmb500"), anderhalf);
        verwachtMelding(druk(*venster, "cmdBereken2"), "");
        // 912.5 * sin 45 is 645.2, shown as 645. The height adds twice 146 to 912.5 * cos 45: 645
        // + 292 = 937.
        QCOMPARE(control<QLineEdit>(*venster, "txtVerHor")->text(), QStringLiteral("645"));
        QCOMPARE(control<QLineEdit>(*venster, "txtVerVerticaal")->text(), QStringLiteral("937"));
    }
};

QTEST_MAIN(RegioTest)
#include "regio_test.moc"
