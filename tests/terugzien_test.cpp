// What the user chose in Zoek secties is what the dialog shows again: the
// choices, and the row taken over while it still answers the question; Enter
// takes a row over only from the table; a height that is not valid stops
// every way out of a plan that would leave out the straight run.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

// What the dialog shows of the choice: the choices, the row selected (the
// angle and counts) and the first part to order.
struct Gezien
{
    // The defaults stand for a dialog with nothing chosen. An empty rij means that no row was
    // selected, an empty eersteDeel that the list to order was empty.
    bool alleHoeken = false;
    QString hoogte;
    bool minstens = false;
    QString rij;
    QString eersteDeel;
    QString maxOver;
    QString doorvoeren;
    QStringList opbouw;
};

// Copies what the dialog shows into plain values, so that a test can compare them after the dialog
// has closed. It has to be called while the dialog still exists, which is why the tests call it
// inside the function they hand to zoekSecties.
Gezien lees(dlgSecties *dialoog)
{
    auto *tabel = dialoog->findChild<QTableWidget *>("tblSecties");
    Gezien gezien{dialoog->findChild<QCheckBox *>("chkAlleHoeken")->isChecked(),
                  dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte")->text(),
                  dialoog->findChild<QCheckBox *>("chkMinstens")->isChecked(),
                  {},
                  {},
                  {},
                  {},
                  {}};
    // currentRow is -1 when no row is selected; rij then stays empty.
    const int r = tabel->currentRow();
    // With every angle shown the table has an extra first column for the angle, so the counts
    // start one column later. The row then reads "30 1 0 1 0" instead of "1 0 1 0".
    const int eerste = gezien.alleHoeken ? 1 : 0;
    if (r >= 0) {
        QStringList cellen;
        for (int k = 0; k < eerste + 4; ++k)
            cellen << tabel->item(r, k)->text();
        gezien.rij = cellen.join(' ');
    }
    // An empty list has no item 0 to take the text from.
    if (auto *lijst = dialoog->findChild<QListWidget *>("lstBestellen"); lijst->count() > 0)
        gezien.eersteDeel = lijst->item(0)->text();
    gezien.maxOver = dialoog->findChild<QLineEdit *>("txtMaxOver")->text();
    gezien.doorvoeren = dialoog->findChild<QLineEdit *>("txtDoorvoeren")->text();
    const auto *opbouw = dialoog->findChild<QListWidget *>("lstOpbouw");
    for (int i = 0; i < opbouw->count(); ++i)
        gezien.opbouw << opbouw->item(i)->text();
    return gezien;
}

// Finds a button by its object name, which must match the one the dialog gave it.
QPushButton *knop(dlgSecties *dialoog, const char *naam)
{
    return dialoog->findChild<QPushButton *>(naam);
}

// Ticks or unticks a box as the mouse does, on its square.
void vink(dlgSecties *dialoog, const char *naam)
{
    auto *vakje = dialoog->findChild<QCheckBox *>(naam);
    // The default position would be the middle of the widget, which can lie beyond the text when
    // the box is stretched, and a click there does nothing.
    QTest::mouseClick(vakje, Qt::LeftButton, {}, QPoint(6, vakje->height() / 2));
}

// Selects a row as the mouse does.
void klikRij(dlgSecties *dialoog, int rij)
{
    auto *tabel = dialoog->findChild<QTableWidget *>("tblSecties");
    // A table takes mouse clicks on its viewport, and visualItemRect gives its position in
    // viewport coordinates. The row must exist and be in view, or the click lands elsewhere.
    QTest::mouseClick(tabel->viewport(), Qt::LeftButton, {},
                      tabel->visualItemRect(tabel->item(rij, 0)).center());
}

} // namespace

// The tests fill the upper calculator with vulBoven, open Zoek secties through zoekSecties and act
// on the dialog in the function passed to it. What they need from the dialog is copied out there,
// because it is gone once the call returns, and is mostly checked afterwards. Whether a row was
// taken over shows in the lower calculator: cmbHoek2 then holds the angle of that row, and
// otherwise stays empty. Tests about remembering open the dialog a second time.
class TerugzienTest : public MetVenster
{
    Q_OBJECT

  private slots:
    // At 45° for Ø150 and 700 mm, with every angle and 3000 mm available,
    // the 30° row "1 0 1 0" is taken over; what then changes decides what
    // the next opening shows.
    void heropenen_data()
    {
        // The step done between the two openings; the other columns are the row and the first part
        // expected at the second opening. The row includes the angle, as Alle hoeken stays ticked.
        QTest::addColumn<QString>("tussendoor");
        QTest::addColumn<QString>("rij");
        QTest::addColumn<QString>("eersteDeel");
        // clang-format off
        QTest::newRow("niets")                   << "" << "30 1 0 1 0" << "2 × bocht 30° Ø150";
        // Selecting another row without Overnemen does not replace the row taken over before.
        QTest::newRow("een andere rij, Annuleren") << "andere rij" << "30 1 0 1 0" << "2 × bocht 30° Ø150";
        // Calculating again with the same input leaves the question as it was, so the row still
        // answers it.
        QTest::newRow("Bereken zonder wijziging") << "bereken" << "30 1 0 1 0" << "2 × bocht 30° Ø150";
        // Another distance is another question. The selection falls back to the first row at 45°,
        // the angle picked in the window, and not to the first row of the table.
        QTest::newRow("een andere versleping")   << "versleping" << "45 0 1 1 0" << "2 × bocht 45° Ø150";
        // With counts picked by hand, the lower calculator no longer holds the row taken over, so
        // that row is not selected again.
        QTest::newRow("onder met de hand")       << "onder" << "45 0 1 1 0" << "2 × bocht 45° Ø150";
        // The part to order shows that the new diameter is used as well, and not just another row.
        QTest::newRow("een andere diameter")     << "diameter" << "45 0 1 1 0" << "2 × bocht 45° Ø175";
        // clang-format on
    }

    void heropenen()
    {
        QFETCH(QString, tussendoor);
        QFETCH(QString, rij);
        QFETCH(QString, eersteDeel);
        vulBoven("700");
        // This local hides the member of the same name, so the openings in this test report to it.
        bool geopend = false;
        Gezien voor;
        verwachtMelding(zoekSecties(
                            *venster,
                            [](dlgSecties *dialoog) {
                                // The order matters: only with every angle shown is row 0 the 30°
                                // row that the test takes over. That row gives (121 + 71 + 947 +
                                // 277) * sin 30 = 708 for the 700 asked.
                                vink(dialoog, "chkAlleHoeken");
                                typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"),
                                    "3000");
                                klikRij(dialoog, 0);
                                // A failed QCOMPARE returns from this function only, before
                                // Overnemen is clicked; the test itself runs on.
                                QCOMPARE(lees(dialoog).rij, QStringLiteral("30 1 0 1 0"));
                                QTest::mouseClick(knop(dialoog, "cmdOvernemen"), Qt::LeftButton);
                            },
                            geopend),
                        {});
        // The window had 45° picked above, so 30 below can only come from the row taken over.
        QCOMPARE(control<QComboBox>(*venster, "cmbHoek2")->currentText(), QStringLiteral("30"));

        // "niets" matches no branch: the dialog is opened again straight away.
        if (tussendoor == "andere rij")
            verwachtMelding(
                zoekSecties(
                    *venster, [](dlgSecties *dialoog) { klikRij(dialoog, 2); }, geopend),
                {});
        else if (tussendoor == "bereken")
            verwachtMelding(druk(*venster, "cmdBereken"), {});
        else if (tussendoor == "versleping")
            typ(control<QLineEdit>(*venster, "txtHorVersleping"), "701");
        else if (tussendoor == "onder")
            kies(control<QComboBox>(*venster, "cmb1000"), "2");
        else if (tussendoor == "diameter")
            kies(control<QComboBox>(*venster, "cmbDiameter"), "175");

        // Starts with everything off and empty, so the checks below fail if the dialog is never
        // read.
        Gezien gezien;
        verwachtMelding(
            zoekSecties(
                *venster, [&](dlgSecties *dialoog) { gezien = lees(dialoog); }, geopend),
            {});
        QVERIFY(geopend);
        // The choices come back whatever changed.
        QVERIFY(gezien.alleHoeken);
        QCOMPARE(gezien.hoogte, QStringLiteral("3000"));
        QVERIFY(!gezien.minstens);
        // The row and the first part depend on what happened in between, unlike the choices
        // checked above.
        QCOMPARE(gezien.rij, rij);
        QCOMPARE(gezien.eersteDeel, eersteDeel);
    }

    // Annuleren keeps the choices too, but takes nothing over.
    void annulerenHoudtDeKeuzes()
    {
        vulBoven("1000");
        Gezien voor;
        bool geopend = false;
        verwachtMelding(zoekSecties(
                            *venster,
                            [&](dlgSecties *dialoog) {
                                vink(dialoog, "chkMinstens");
                                typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"),
                                    "2400");
                                typ(dialoog->findChild<QLineEdit *>("txtMaxOver"), "20");
                                typ(dialoog->findChild<QLineEdit *>("txtDoorvoeren"), "1500-1700");
                                // Read before Annuleren is clicked, while the dialog still shows
                                // the plan; the build-up is compared with this after reopening.
                                voor = lees(dialoog);
                                QTest::mouseClick(knop(dialoog, "cmdAnnuleren"), Qt::LeftButton);
                            },
                            geopend),
                        {});
        Gezien gezien;
        verwachtMelding(
            zoekSecties(
                *venster, [&](dlgSecties *dialoog) { gezien = lees(dialoog); }, geopend),
            {});
        // Alle hoeken was never ticked here, so it must come back unticked: the choices are
        // restored as they were, not all switched on.
        QVERIFY(!gezien.alleHoeken);
        QCOMPARE(gezien.hoogte, QStringLiteral("2400"));
        QVERIFY(gezien.minstens);
        // The leftover allowed and the passages too, and so the same build-up.
        QCOMPARE(gezien.maxOver, QStringLiteral("20"));
        QCOMPARE(gezien.doorvoeren, QStringLiteral("1500-1700"));
        // Two nearly empty lists would also be equal, so the build-up must have some length before
        // the comparison means anything.
        QVERIFY(gezien.opbouw.size() > 3);
        QCOMPARE(gezien.opbouw, voor.opbouw);
        // The angle below was never filled, which shows that no row was taken over.
        QCOMPARE(control<QComboBox>(*venster, "cmbHoek2")->currentText(), QString());
    }

    // Enter in a choice, or on a button other than Overnemen, does that
    // control's work and leaves the dialog open; the height typed stays.
    void enterHoudtDeDialoogOpen_data()
    {
        // The object names of the controls that get the key. The table and Overnemen are left out,
        // as Enter does take the row there.
        QTest::addColumn<QString>("veld");
        QTest::newRow("Alle hoeken") << "chkAlleHoeken";
        QTest::newRow("beschikbare hoogte") << "txtBeschikbareHoogte";
        QTest::newRow("Minstens") << "chkMinstens";
        QTest::newRow("Maximaal over") << "txtMaxOver";
        QTest::newRow("Doorvoeren") << "txtDoorvoeren";
        QTest::newRow("Kopiëren") << "cmdKopieren";
    }

    void enterHoudtDeDialoogOpen()
    {
        QFETCH(QString, veld);
        vulBoven("700");
        bool open = false;
        QString hoogte, gekopieerd;
        // The clipboard outlives a data row. Text left by an earlier copy would look as if this
        // control had copied something.
        QGuiApplication::clipboard()->clear();
        verwachtMelding(zoekSecties(
                            *venster,
                            [&](dlgSecties *dialoog) {
                                auto *hoogteVeld =
                                    dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte");
                                // Typed before the focus moves, so that Enter in another control
                                // would show if it cleared or changed the height.
                                typ(hoogteVeld, "2400");
                                // Looked up as a plain QWidget because the rows name check boxes,
                                // text fields and a button.
                                auto *doel = dialoog->findChild<QWidget *>(veld);
                                doel->setFocus();
                                // Return and the Enter of the numeric keypad are different keys to
                                // Qt, so both are pressed.
                                QTest::keyClick(doel, Qt::Key_Return);
                                QTest::keyClick(doel, Qt::Key_Enter);
                                // Read after both keys and before the function ends, since the
                                // dialog closes afterwards whatever the keys did.
                                open = dialoog->isVisible();
                                hoogte = hoogteVeld->text();
                                gekopieerd = QGuiApplication::clipboard()->text();
                            },
                            geopend),
                        {});
        QVERIFY(open);
        QCOMPARE(hoogte, QStringLiteral("2400"));
        // Checks both ways: Enter on Kopiëren must copy the plan, and Enter in the other controls
        // must leave the clipboard empty.
        QCOMPARE(!gekopieerd.isEmpty(), veld == "cmdKopieren");
        QCOMPARE(control<QComboBox>(*venster, "cmbHoek2")->currentText(), QString());
    }

    // Only on the table or on Overnemen does Enter take the row.
    void enterNeemtOver_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::newRow("tabel") << "tblSecties";
        QTest::newRow("Overnemen") << "cmdOvernemen";
    }

    // No row is clicked first, so this also relies on the dialog opening with a row selected.
    void enterNeemtOver()
    {
        QFETCH(QString, veld);
        vulBoven("700");
        verwachtMelding(zoekSecties(
                            *venster,
                            [&](dlgSecties *dialoog) {
                                auto *doel = dialoog->findChild<QWidget *>(veld);
                                doel->setFocus();
                                QTest::keyClick(doel, Qt::Key_Return);
                            },
                            geopend),
                        {});
        // The angle of the row taken over; it would be empty if Enter had done nothing or had
        // merely closed the dialog.
        QCOMPARE(control<QComboBox>(*venster, "cmbHoek2")->currentText(), QStringLiteral("45"));
    }

    // A height that is not valid: the line beside it says what is wrong, and
    // no plan leaves the dialog without its straight run; the offset itself
    // may still be taken over.
    void ongeldigeHoogte_data()
    {
        // regel is the line expected beside the height. An empty one means that the height is
        // accepted and every button stays enabled.
        QTest::addColumn<QString>("hoogte");
        QTest::addColumn<QString>("regel");
        const QString geenGetal =
            QStringLiteral("Geen geldige hoogte: typ alleen cijfers, zonder mm.");
        // clang-format off
        QTest::newRow("met mm")    << "2400 mm" << geenGetal;
        QTest::newRow("letters")   << "hoog" << geenGetal;
        // Zero is a number, so it gets the other message: a height has to be above 0.
        QTest::newRow("nul")       << "0" << "Geen geldige hoogte: typ een hoogte boven 0 mm.";
        QTest::newRow("negatief")  << "-5" << "Geen geldige hoogte: typ een hoogte boven 0 mm.";
        QTest::newRow("geldig")    << "2400" << "";
        // An empty height means that none was given, which is allowed and brings no message.
        QTest::newRow("leeg")      << "" << "";
        // clang-format on
    }

    void ongeldigeHoogte()
    {
        QFETCH(QString, hoogte);
        QFETCH(QString, regel);
        vulBoven("700");
        QString gezien;
        // Collects the names of the enabled buttons in the order of the loop below. The expected
        // lists must keep that order, as QStringList compares by position.
        QStringList aan;
        verwachtMelding(
            zoekSecties(
                *venster,
                [&](dlgSecties *dialoog) {
                    typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"), hoogte);
                    auto *lijn = dialoog->findChild<QLabel *>("lblHoogteOngeldig");
                    // A hidden label can still hold an old text, so its text counts only when the
                    // label is shown.
                    gezien = lijn->isHidden() ? QString() : lijn->text();
                    for (const char *naam :
                         {"cmdKopieren", "cmdPlanAfdrukken", "cmdOpslaanPdf", "cmdOvernemen"})
                        if (knop(dialoog, naam)->isEnabled())
                            aan << naam;
                },
                geopend),
            {});
        QCOMPARE(gezien, regel);
        // With a wrong height the three ways to get the plan out are disabled together, and taking
        // the offset over remains.
        if (regel.isEmpty())
            QCOMPARE(aan, QStringList({"cmdKopieren", "cmdPlanAfdrukken", "cmdOpslaanPdf",
                                       "cmdOvernemen"}));
        else
            QCOMPARE(aan, QStringList({"cmdOvernemen"}));
    }

    // The copy confirmation speaks of the plan copied: gone at the next change.
    void gekopieerdVerdwijntBijDeVolgendeWijziging_data()
    {
        // One row for each kind of change: a typed choice, a ticked choice and another row in the
        // table.
        QTest::addColumn<QString>("wijziging");
        QTest::newRow("hoogte") << "hoogte";
        QTest::newRow("Alle hoeken") << "alle";
        QTest::newRow("rij") << "rij";
    }

    void gekopieerdVerdwijntBijDeVolgendeWijziging()
    {
        QFETCH(QString, wijziging);
        vulBoven("700");
        // Both start at the value that fails, so the test cannot pass if the dialog never opens.
        bool eerst = false, daarna = true;
        verwachtMelding(zoekSecties(
                            *venster,
                            [&](dlgSecties *dialoog) {
                                auto *regel = dialoog->findChild<QLabel *>("lblGekopieerd");
                                QTest::mouseClick(knop(dialoog, "cmdKopieren"), Qt::LeftButton);
                                // isVisible is false for anything inside a closed dialog, so both
                                // readings are made while it is open.
                                eerst = regel->isVisible();
                                if (wijziging == "hoogte")
                                    typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"),
                                        "3000");
                                else if (wijziging == "alle")
                                    vink(dialoog, "chkAlleHoeken");
                                else
                                    klikRij(dialoog, 1);
                                // Read directly after the change, without waiting, so the line
                                // must be gone as part of handling that change and not after some
                                // delay.
                                daarna = regel->isVisible();
                            },
                            geopend),
                        {});
        QVERIFY(eerst);
        QVERIFY(!daarna);
    }

  private:
    // Receives whether the dialog opened, for the tests that do not look at it themselves; they
    // notice a dialog that stayed closed by what they read from it.
    bool geopend = false;

    // Fills the upper calculator at 45° for Ø150 with the given distance. The angle goes before
    // the diameter because picking it refills the list of diameters. Bereken is not pressed: Zoek
    // secties works from the input alone.
    void vulBoven(const QString &afstand)
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "150");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), afstand);
    }
};

QTEST_MAIN(TerugzienTest)
#include "terugzien_test.moc"
