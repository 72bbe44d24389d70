// Zoek secties: its checks and messages, the dialog's rows, and a chosen row
// filling the lower calculator, as a user drives them.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The whole text is compared, line break included. It stands outside the class because a data row
// uses it as its expected message, for 15° with diameter 300.
const QString geenRij = QStringLiteral("Voor deze hoek en diameter zijn geen bochtmaten bekend.\n"
                                       "Kies de hoek en de diameter uit de lijsten.");

// Finds a button by its exact caption. The caption is read as Latin-1, so an accented one in UTF-8
// source would not match; Kopiëren is therefore looked up by object name. Callers use the result
// without a null check, which holds because a failed search ends the run.
QPushButton *knop(dlgSecties *dialoog, const char *tekst)
{
    for (QPushButton *k : dialoog->findChildren<QPushButton *>())
        if (k->text() == QLatin1String(tekst))
            return k;
    // qFatal does not return, so no return value is needed after it. A caption that has changed
    // stops the whole test program here, not just one test.
    qFatal("no button %s", tekst);
}

} // namespace

// Each test fills the upper calculator, presses Zoek secties and works the dialog from a lambda. A
// failed QVERIFY or QCOMPARE in such a lambda returns from the lambda alone, and the test function
// runs on. Most results are therefore copied into locals and compared once the dialog is done,
// which also avoids reading widgets of a closed dialog.
class ZoekSectiesTest : public MetVenster
{
    Q_OBJECT

  private:
    // Presses Zoek secties; the dialog, when it opens, goes to metDialoog.
    // Returns the message shown instead, if any.
    std::optional<Melding> zoek(const std::function<void(dlgSecties *)> &metDialoog = {})
    {
        bool geopend = false;
        const auto melding = zoekSecties(*venster, metDialoog, geopend);
        // QVERIFY2 holds a return without a value, which does not compile in a function that
        // returns a Melding. The lambda called on the spot gives it a void scope; a failure is
        // recorded and the message is still returned.
        if (!metDialoog)
            [&] { QVERIFY2(!geopend, "the dialog opened"); }();
        return melding;
    }

    // An empty text leaves its control untouched, which is how the "nothing entered" cases are
    // made. The angle goes first because the diameters on offer depend on it. The diameter is
    // typed rather than picked, so a value outside the list, such as 300 at 15°, can be entered
    // too.
    void vulBoven(const QString &hoek, const QString &diameter, const QString &afstand)
    {
        if (!hoek.isEmpty())
            kies(control<QComboBox>(*venster, "cmbHoek"), hoek);
        if (!diameter.isEmpty())
            typ(control<QComboBox>(*venster, "cmbDiameter"), diameter);
        if (!afstand.isEmpty())
            typ(control<QLineEdit>(*venster, "txtHorVersleping"), afstand);
    }

    // Reads controls by object name, in the order given. A name must belong to a combo box or a
    // line edit: whatever is not a combo box is cast to QLineEdit and used unchecked, so another
    // kind of widget would crash here.
    QStringList teksten(const QStringList &namen)
    {
        QStringList gezien;
        for (const QString &naam : namen) {
            QWidget *w = control<QWidget>(*venster, qPrintable(naam));
            if (auto *lijst = qobject_cast<QComboBox *>(w))
                gezien << lijst->currentText();
            else
                gezien << qobject_cast<QLineEdit *>(w)->text();
        }
        return gezien;
    }

    // The lower calculator as one list: angle, diameter, the counts of 1000, 500, 330 and 200,
    // then the shift and the height. Expected lists follow this order. Untouched, it reads two
    // empty texts, four times "0" and two empty texts.
    QStringList onder()
    {
        return teksten({"cmbHoek2", "cmbDiameter2", "cmb1000", "cmb500", "cmb330", "cmb200",
                        "txtVerHor", "txtVerVerticaal"});
    }

  private slots:
    // The first rows fill in one field more each time, so each reaches the next check. The later
    // ones have all three fields filled and fail on their values.
    void controleertEnMeldtZoalsBereken_data()
    {
        // Names and types must match the QFETCH calls in the test below, and each row streams its
        // values in this column order.
        QTest::addColumn<QString>("hoek");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("afstand");
        QTest::addColumn<QString>("melding");
        // clang-format off
        QTest::newRow("niets ingevuld")    << "" << "" << "" << "Hoek invoeren";
        QTest::newRow("geen diameter")     << "45" << "" << "" << "Diameter invoeren";
        QTest::newRow("geen versleping")   << "45" << "200" << "" << "Versleping invoeren";
        QTest::newRow("geen getal")        << "45" << "200" << "veel"
            << "De lengte van de horizontale versleping \"veel\" is geen geldig getal.";
        QTest::newRow("diameter zonder rij") << "15" << "300" << "500" << geenRij;
        // "-500" does read as a number, unlike "veel", so it gets a message of its own.
        QTest::newRow("negatief")          << "45" << "200" << "-500"
            << "De horizontale versleping is negatief.\nVoer de versleping in als een positieve lengte.";
        // The smallest shift within reach is 171 mm, 71 mm away from the 100 asked for and so
        // outside the 50 mm margin.
        QTest::newRow("te kort")           << "45" << "200" << "100"
            << "Geen combinatie van secties komt binnen 50 mm van een versleping van 100 mm.\n"
               "Bij deze hoek en diameter geven 0 tot 10 secties van elke lengte een versleping van 171 tot 13026 mm.";
        // The other end of the range: 4755 mm is the most that 15° with diameter 125 can give, far
        // below 20000.
        QTest::newRow("te lang")           << "15" << "125" << "20000"
            << "Geen combinatie van secties komt binnen 50 mm van een versleping van 20000 mm.\n"
               "Bij deze hoek en diameter geven 0 tot 10 secties van elke lengte een versleping van 50 tot 4755 mm.";
        // clang-format on
    }

    void controleertEnMeldtZoalsBereken()
    {
        QFETCH(QString, hoek);
        QFETCH(QString, diameter);
        QFETCH(QString, afstand);
        QFETCH(QString, melding);
        vulBoven(hoek, diameter, afstand);
        // Without a callback, zoek() also fails the test when the dialog opens, so the message has
        // to come instead of it.
        verwachtMelding(zoek(), melding);
        // The lower calculator was not touched.
        QCOMPARE(onder(), QStringList({"", "", "0", "0", "0", "0", "", ""}));
    }

    void toontDeOptiesEnRekentBovenAlsBereken()
    {
        vulBoven("45", "200", "1500");
        QStringList titels;
        QList<QStringList> rijen;
        QString gevraagd;
        QString uitleg;
        // Starts at a value that differs from the expected one, as does the flag below, so a
        // callback that did not run cannot pass for a good result.
        int geselecteerd = -1;
        bool overnemenIsStandaard = false;
        // The empty braces at the end of this call stand for no message: the dialog opens and
        // nothing else is shown.
        verwachtMelding(zoek([&](dlgSecties *dialoog) {
                            auto *tabel = dialoog->findChild<QTableWidget *>("tblSecties");
                            QVERIFY(tabel);
                            QCOMPARE(dialoog->objectName(), QStringLiteral("dlgSecties"));
                            QCOMPARE(dialoog->windowTitle(), QStringLiteral("Secties zoeken"));
                            gevraagd = dialoog->findChild<QLabel *>("lblGewenst")->text();
                            uitleg = dialoog->findChild<QLabel *>("lblKolomUitleg")->text();
                            for (int k = 0; k < tabel->columnCount(); ++k)
                                titels << tabel->horizontalHeaderItem(k)->text();
                            for (int r = 0; r < tabel->rowCount(); ++r) {
                                QStringList rij;
                                for (int k = 0; k < tabel->columnCount(); ++k)
                                    rij << tabel->item(r, k)->text();
                                rijen << rij;
                            }
                            const auto gekozen = tabel->selectionModel()->selectedRows();
                            // Anything but exactly one selected row becomes -1, so neither an
                            // empty nor a multiple selection can pass for row 0.
                            geselecteerd = gekozen.size() == 1 ? gekozen.first().row() : -1;
                            overnemenIsStandaard = knop(dialoog, "Overnemen")->isDefault();
                            QTest::mouseClick(knop(dialoog, "Annuleren"), Qt::LeftButton);
                        }),
                        {});
        QCOMPARE(gevraagd, QStringLiteral("Gewenste horizontale versleping: 1500 mm"));
        QCOMPARE(titels, QStringList({"1000 mm", "500 mm", "330 mm", "200 mm", "Secties",
                                      "Versleping (mm)", "Afwijking (mm)", "Hoogte (mm)"}));
        // Fewest sections first, not smallest deviation: 2, 6, 9 and 11 sections, while the
        // deviation shrinks from 10 to 2 mm. Secties is the sum of the four counts, as in 0+2+3+1
        // = 6, and Afwijking is the shift minus the 1500 asked for, as in 1495-1500 = -5. At 45° a
        // section rises as much as it shifts, so height minus shift is 292 in all four rows.
        const QList<QStringList> verwacht{
            {"2", "0", "0", "0", "2", "1510", "+10", "1802"},
            {"0", "2", "3", "1", "6", "1495", "-5", "1787"},
            {"0", "1", "2", "6", "9", "1503", "+3", "1795"},
            {"0", "0", "2", "9", "11", "1498", "-2", "1790"},
        };
        QCOMPARE(rijen, verwacht);
        // Secties counts what lies between the bends, not the straight run.
        QVERIFY2(uitleg.startsWith("Secties: aantal secties tussen de bochten. "),
                 qPrintable(uitleg));
        QCOMPARE(geselecteerd, 0);
        QVERIFY(overnemenIsStandaard);
        // The upper calculator shows what Bereken shows.
        QCOMPARE(teksten({"txtLengte", "txtHoogte", "txtA", "txtB"}),
                 QStringList({"1879", "1792", "146", "96"}));
        // Annuleren: the lower calculator stays as it was.
        QCOMPARE(onder(), QStringList({"", "", "0", "0", "0", "0", "", ""}));
    }

    // The row number counts from 0 and points into the table that the previous test expects for
    // the same input. Each expected list is that row's counts, shift and height, with the angle
    // and diameter in front.
    void overnemenVultDeOndersteRekenhulp_data()
    {
        QTest::addColumn<int>("rij");
        QTest::addColumn<bool>("dubbelklik");
        QTest::addColumn<QStringList>("verwacht");
        // clang-format off
        QTest::newRow("eerste rij, Overnemen")   << 0 << false << QStringList{"45", "200", "2", "0", "0", "0", "1510", "1802"};
        QTest::newRow("derde rij, Overnemen")    << 2 << false << QStringList{"45", "200", "0", "1", "2", "6", "1503", "1795"};
        QTest::newRow("vierde rij, dubbelklik")  << 3 << true  << QStringList{"45", "200", "0", "0", "2", "9", "1498", "1790"};
        // clang-format on
    }

    void overnemenVultDeOndersteRekenhulp()
    {
        QFETCH(int, rij);
        QFETCH(bool, dubbelklik);
        QFETCH(QStringList, verwacht);
        vulBoven("45", "200", "1500");
        verwachtMelding(zoek([&](dlgSecties *dialoog) {
                            auto *tabel = dialoog->findChild<QTableWidget *>("tblSecties");
                            // The cells lie in the viewport and visualItemRect gives its
                            // coordinates. Clicks sent to the table itself would be off by the
                            // size of the headers.
                            QWidget *vlak = tabel->viewport();
                            const QPoint cel = tabel->visualItemRect(tabel->item(rij, 0)).center();
                            // A double-click starts with a click, as the mouse does.
                            QTest::mouseClick(vlak, Qt::LeftButton, {}, cel);
                            if (dubbelklik)
                                QTest::mouseDClick(vlak, Qt::LeftButton, {}, cel);
                            else
                                QTest::mouseClick(knop(dialoog, "Overnemen"), Qt::LeftButton);
                        }),
                        {});
        QCOMPARE(onder(), verwacht);
        QVERIFY(control<QComboBox>(*venster, "cmbDiameter2")->isEnabled());
        // The angle was taken over as a real pick, so the diameter list is filled and not just
        // showing one text.
        QCOMPARE(control<QComboBox>(*venster, "cmbDiameter2")->count(), 9);
        // The lower Bereken itself gives the same, pressed by hand.
        verwachtMelding(druk(*venster, "cmdBereken2"), {});
        QCOMPARE(onder(), verwacht);
    }

    // By keyboard alone: every angle, a height, no shorter shift, a row of
    // another angle than the one picked, its parts copied, Enter on the table
    // to take it.
    void kiestHoekHoogteEnMinstensEnNeemtOver()
    {
        vulBoven("45", "200", "1000");
        QStringList titels, rijen, onderdelen;
        QString plan;
        bool hoogteOngeldigGezien = false;
        verwachtMelding(zoek([&](dlgSecties *dialoog) {
                            auto *tabel = dialoog->findChild<QTableWidget *>("tblSecties");
                            // Focus may arrive only after events are handled, so this waits for
                            // it. The key presses below count their steps from the table.
                            QTRY_COMPARE(QApplication::focusWidget(), tabel);
                            QCOMPARE(tabel->columnCount(), 8); // no Hoek column yet
                            // Back from the table: the passages, the leftover,
                            // Minstens, the height, Alle hoeken.
                            for (int i = 0; i < 3; ++i)
                                QTest::keyClick(dialoog, Qt::Key_Backtab);
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                            QTest::keyClick(dialoog, Qt::Key_Backtab);
                            // "2x" is no number and has to bring up the warning beside the field.
                            // Backspace removes the x and "000" completes it to 2000.
                            QTest::keyClicks(QApplication::focusWidget(), "2x");
                            hoogteOngeldigGezien =
                                !dialoog->findChild<QLabel *>("lblHoogteOngeldig")->isHidden();
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
                            QTest::keyClicks(QApplication::focusWidget(), "000");
                            QTest::keyClick(dialoog, Qt::Key_Backtab);
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                            // Five steps forward from Alle hoeken: the height, Minstens, the
                            // leftover, the passages, the table.
                            for (int i = 0; i < 5; ++i)
                                QTest::keyClick(dialoog, Qt::Key_Tab);
                            QCOMPARE(QApplication::focusWidget(), tabel);
                            QTest::keyClick(tabel, Qt::Key_Down);
                            for (int k = 0; k < tabel->columnCount(); ++k)
                                titels << tabel->horizontalHeaderItem(k)->text();
                            // With the Hoek column in front the others move up one: Secties is now
                            // column 5 and Versleping column 6.
                            for (int r = 0; r < tabel->rowCount(); ++r)
                                rijen << tabel->item(r, 0)->text() + "/" +
                                             tabel->item(r, 5)->text() + "/" +
                                             tabel->item(r, 6)->text();
                            auto *lijst = dialoog->findChild<QListWidget *>("lstBestellen");
                            for (int i = 0; i < lijst->count(); ++i)
                                onderdelen << lijst->item(i)->text();
                            // Tab past the build-up and the parts to Kopiëren,
                            // Space copies; Enter there copies too.
                            for (int i = 0; i < 3; ++i)
                                QTest::keyClick(dialoog, Qt::Key_Tab);
                            auto *kopieren = dialoog->findChild<QPushButton *>("cmdKopieren");
                            QCOMPARE(QApplication::focusWidget(), kopieren);
                            QTest::keyClick(kopieren, Qt::Key_Space);
                            plan = QGuiApplication::clipboard()->text();
                            // Emptied first, otherwise the text from the Space press would still
                            // be there and the check on Enter would prove nothing.
                            QGuiApplication::clipboard()->clear();
                            QTest::keyClick(kopieren, Qt::Key_Return);
                            QCOMPARE(QGuiApplication::clipboard()->text(), plan);
                            // Enter on this button must not set off the dialog's default,
                            // Overnemen.
                            QVERIFY(dialoog->isVisible());
                            // Back to the table, where Enter takes the row.
                            for (int i = 0; i < 3; ++i)
                                QTest::keyClick(dialoog, Qt::Key_Backtab);
                            QCOMPARE(QApplication::focusWidget(), tabel);
                            QTest::keyClick(tabel, Qt::Key_Return);
                        }),
                        {});
        QVERIFY(hoogteOngeldigGezien);
        QCOMPARE(titels.first(), QStringLiteral("Hoek (°)"));
        // Angle, sections and shift. With Minstens on, no shift is below 1000. Fewest sections
        // still come first, and at an equal number the closer one: 30/4/1005 before 45/4/1011.
        QCOMPARE(rijen, QStringList({"45/2/1037", "30/4/1005", "45/4/1011", "30/6/1002",
                                     "45/6/1007", "30/7/1000", "45/8/1003"}));
        QCOMPARE(onderdelen,
                 QStringList({"2 × bocht 30° Ø200", "1 × sectie 1000 mm Ø200, tussen de bochten",
                              "1 × sectie 500 mm Ø200, tussen de bochten",
                              "1 × sectie 330 mm Ø200, tussen de bochten",
                              "1 × sectie 200 mm Ø200, tussen de bochten"}));
        // The plan of the second row, reached with Down. Its 1983 mm leaves 2000-1983 = 17 mm,
        // within the 50 allowed, so no straight section is added.
        QCOMPARE(plan,
                 QStringLiteral("Hoek: 30°\nDiameter: 200 mm\n"
                                "Gewenste horizontale versleping: 1000 mm\n"
                                "Verkregen horizontale versleping: 1005 mm (afwijking +5 mm)\n"
                                "Hoogte: 1983 mm\nBeschikbare hoogte: 2000 mm\n"
                                "Maximaal over: 50 mm\nRecht: geen\nOver: 17 mm\n"
                                "Opbouw, van onder naar boven:\n"
                                "1. bocht 30° Ø200 – naad op 226 mm\n"
                                "2. sectie 1000 mm Ø200 tussen de bochten – naad op 1046 mm\n"
                                "3. sectie 500 mm Ø200 tussen de bochten – naad op 1433 mm\n"
                                "4. sectie 330 mm Ø200 tussen de bochten – naad op 1673 mm\n"
                                "5. sectie 200 mm Ø200 tussen de bochten – naad op 1800 mm\n"
                                "6. bocht 30° Ø200 – bovenkant op 1983 mm\n"
                                "Bestellen:\n2 × bocht 30° Ø200\n"
                                "1 × sectie 1000 mm Ø200, tussen de bochten\n"
                                "1 × sectie 500 mm Ø200, tussen de bochten\n"
                                "1 × sectie 330 mm Ø200, tussen de bochten\n"
                                "1 × sectie 200 mm Ø200, tussen de bochten\n"));
        // The row's own angle, picked in the lower list as a user would.
        QCOMPARE(onder(), QStringList({"30", "200", "1", "1", "1", "1", "1005", "1983"}));
        QCOMPARE(control<QComboBox>(*venster, "cmbDiameter2")->count(), 9);
        // The upper calculator keeps its own angle.
        QCOMPARE(teksten({"txtLengte", "txtHoogte"}), QStringList({"1172", "1292"}));
    }

    // Nothing left under a height: no message box, the line says how high
    // the lowest option is, and nothing can be taken.
    void nietsOverMeldtDeLaagsteHoogte()
    {
        vulBoven("45", "200", "1000");
        QString regel;
        // The opposite of what is expected, so a callback that stops early fails the checks below.
        bool overnemen = true, kopieren = true;
        int rijen = -1;
        verwachtMelding(zoek([&](dlgSecties *dialoog) {
                            typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"), "1000");
                            auto *geen = dialoog->findChild<QLabel *>("lblGeenOptie");
                            // A hidden line counts as empty, even if it still holds a text.
                            regel = geen->isHidden() ? QString() : geen->text();
                            rijen = dialoog->findChild<QTableWidget *>("tblSecties")->rowCount();
                            overnemen = knop(dialoog, "Overnemen")->isEnabled();
                            kopieren =
                                dialoog->findChild<QPushButton *>("cmdKopieren")->isEnabled();
                            // The focus is still outside the buttons; with no row to take, Enter
                            // has to leave the dialog open.
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            QVERIFY(dialoog->isVisible());
                        }),
                        {});
        QCOMPARE(rijen, 0);
        QCOMPARE(regel, QStringLiteral("Geen combinatie past in een hoogte van 1000 mm. De laagste "
                                       "is 1291 mm hoog, bij 45°."));
        QVERIFY(!overnemen);
        QVERIFY(!kopieren);
        QCOMPARE(onder(), QStringList({"", "", "0", "0", "0", "0", "", ""}));
    }

    // An angle counts once it is picked from the list; text typed over it does not replace it. The
    // result is therefore the first row for 45°, 1510 mm, and not one for 30°.
    void deHoekIsDeLaatstGekozen()
    {
        vulBoven("45", "200", "1500");
        // Typed over the angle afterwards: the upper calculator still uses 45.
        typ(control<QComboBox>(*venster, "cmbHoek"), "30");
        verwachtMelding(zoek([](dlgSecties *dialoog) {
                            QTest::keyClick(dialoog, Qt::Key_Return); // Overnemen is the default
                        }),
                        {});
        QCOMPARE(onder(), QStringList({"45", "200", "2", "0", "0", "0", "1510", "1802"}));
    }
};

// Supplies main with a QApplication, which widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(ZoekSectiesTest)
#include "zoeksecties_test.moc"
