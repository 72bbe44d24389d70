// What the window shows beside its numbers, driven by keyboard: results
// marked once their inputs change, the line that explains an "e", the focus
// on the field a message is about, Enter in the shift field; and the Zoek
// secties dialog keeping its row and its size.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

// Compared as the start of a result's accessible description, so other text may follow it there.
const QString nietBijgewerkt = QStringLiteral("Niet bijgewerkt: druk op Bereken");

// Whether the mark is on show: the line, and what a screen reader is told.
bool gemarkeerd(frmZolt &venster, const char *regel, const char *uitkomst)
{
    // isVisible is true only when the parents are shown as well, so the window has to be on show
    // before the mark can be found.
    const bool zichtbaar = control<QWidget>(venster, regel)->isVisible();
    const bool gezegd =
        control<QLineEdit>(venster, uitkomst)->accessibleDescription().startsWith(nietBijgewerkt);
    // The line and the description should change together. When just one of them holds, the result
    // is false and this warning tells which, since the caller sees no more than the false.
    if (zichtbaar != gezegd)
        qWarning("line shown %d, description %d", zichtbaar, gezegd);
    return zichtbaar && gezegd;
}

// Presses Return where the focus is and returns the message it raised.
std::optional<Melding> enter()
{
    // Return goes to whatever has the focus, so the caller has to leave it in the right field
    // first. An empty optional means that no message came up.
    return vangMelding([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
}

} // namespace

// The tests drive the window that MetVenster provides through its controls, found by object name.
// It has two calculations: the upper one, started with cmdBereken or Return, and the lower one,
// whose controls mostly end in 2. An action returns the message it raised, and verwachtMelding
// with empty braces asks for none. Many tests begin with rekenBoven, which gives a known result to
// change or to look at. Checks on the dialog run in a function handed to zoekSecties.
class OverzichtTest : public MetVenster
{
    Q_OBJECT

  private slots:
    // With 45 degrees and 200 mm the two bends alone shift 171 mm, as the tests below show. The
    // remaining 329 mm runs along the slope: 329 / sin 45° is about 465, the expected length.
    void enterInDeVerslepingRekent()
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "500");
        verwachtMelding(enter(), {});
        QCOMPARE(tekst("txtLengte"), QStringLiteral("465"));
        QCOMPARE(tekst("txtHoogte"), QStringLiteral("792"));
    }

    void bovenVeranderd_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("nieuw");
        QTest::newRow("versleping getypt") << "txtHorVersleping"
                                           << "600";
        QTest::newRow("diameter gekozen") << "cmbDiameter"
                                          << "250";
        // A diameter caught halfway through typing. It is not in the list, so the test types it,
        // and that too must mark the results.
        QTest::newRow("diameter getypt") << "cmbDiameter"
                                         << "2";
        QTest::newRow("hoek gekozen") << "cmbHoek"
                                      << "30";
    }

    // Changed, marked; refused, still marked and the old numbers kept;
    // calculated, unmarked.
    void bovenVeranderd()
    {
        QFETCH(QString, veld);
        QFETCH(QString, nieuw);
        // The starting point for each row: 45 degrees, 200 mm and a shift of 500, which gives the
        // length 465 that is checked again after the refusal.
        rekenBoven("500");
        QVERIFY(!gemarkeerd(*venster, "lblNietBijgewerkt", "txtLengte"));
        auto *invoer = venster->findChild<QWidget *>(veld);
        // A value found in the list is chosen and anything else is typed. findText wants the whole
        // text, so 2 does not match 200. A field that is no list is always typed in.
        if (auto *lijst = qobject_cast<QComboBox *>(invoer); lijst && lijst->findText(nieuw) >= 0)
            kies(lijst, nieuw);
        else
            typ(invoer, nieuw);
        QVERIFY(gemarkeerd(*venster, "lblNietBijgewerkt", "txtLengte"));
        // A second result, to show that the mark covers the group and not just the first field.
        QVERIFY(gemarkeerd(*venster, "lblNietBijgewerkt", "txtB"));
        // The lower calculation has inputs of its own, so a change above must leave it alone.
        QVERIFY(!gemarkeerd(*venster, "lblNietBijgewerkt2", "txtVerHor"));

        // Text that is no number gets a message. The length of 465 still belongs to the shift of
        // 500, so it must stay both visible and marked.
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "abc");
        QVERIFY(druk(*venster, "cmdBereken"));
        QCOMPARE(tekst("txtLengte"), QStringLiteral("465"));
        QVERIFY(gemarkeerd(*venster, "lblNietBijgewerkt", "txtLengte"));

        // The calculation below has to succeed without a message, so the rows that touched the
        // angle or the diameter get a valid diameter again; the typed 2 would otherwise still
        // stand.
        if (veld == "cmbHoek" || veld == "cmbDiameter")
            kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "700");
        verwachtMelding(enter(), {});
        QVERIFY(!gemarkeerd(*venster, "lblNietBijgewerkt", "txtLengte"));
    }

    void onderVeranderd_data()
    {
        QTest::addColumn<QString>("lijst");
        QTest::addColumn<QString>("nieuw");
        QTest::newRow("cmbHoek2") << "cmbHoek2"
                                  << "30";
        QTest::newRow("cmbDiameter2") << "cmbDiameter2"
                                      << "250";
        // The four lists with numbers of sections; each must mark the results by itself when it
        // goes to 1.
        for (const char *naam : {"cmb1000", "cmb500", "cmb330", "cmb200"})
            QTest::newRow(naam) << naam << "1";
    }

    void onderVeranderd()
    {
        QFETCH(QString, lijst);
        QFETCH(QString, nieuw);
        // The line itself is checked here, because gemarkeerd is also false when only one of its
        // two signs is there.
        QVERIFY(!control<QWidget>(*venster, "lblNietBijgewerkt2")->isVisible());
        kies(control<QComboBox>(*venster, "cmbHoek2"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter2"), "200");
        // Before any result, a change has nothing to mark.
        QVERIFY(!gemarkeerd(*venster, "lblNietBijgewerkt2", "txtVerHor"));
        // No sections are chosen yet, so the answer is the shift of the two bends alone: 171, the
        // same number that the upper half gives as its minimum for this angle and diameter.
        verwachtMelding(druk(*venster, "cmdBereken2"), {});
        QCOMPARE(tekst("txtVerHor"), QStringLiteral("171"));
        kies(venster->findChild<QComboBox *>(lijst), nieuw);
        QVERIFY(gemarkeerd(*venster, "lblNietBijgewerkt2", "txtVerVerticaal"));
        // Nothing was calculated above, and a change below must not put a mark there.
        QVERIFY(!gemarkeerd(*venster, "lblNietBijgewerkt", "txtLengte"));
        // After another angle the diameter is chosen anew, so that the recalculation runs with a
        // complete set of inputs and raises no message.
        if (lijst == "cmbHoek2")
            kies(control<QComboBox>(*venster, "cmbDiameter2"), "200");
        verwachtMelding(druk(*venster, "cmdBereken2"), {});
        QVERIFY(!gemarkeerd(*venster, "lblNietBijgewerkt2", "txtVerHor"));
    }

    void eUitgelegdTotDeVolgendeGetallen()
    {
        auto *uitleg = control<QLabel>(*venster, "lblUitleg");
        // Taken while the line is still hidden and compared once it shows: its place is reserved,
        // so the window does not jump when the text appears.
        const QRect plaats = uitleg->geometry();
        QVERIFY(!uitleg->isVisible());
        // Too small a shift is not refused with a message; it gives an e as the result, with the
        // reason beside it.
        rekenBoven("50");
        QCOMPARE(tekst("txtLengte"), QStringLiteral("e"));
        QVERIFY(uitleg->isVisible());
        // The line names the minimum for the chosen angle and then for each smaller one. The 50 mm
        // typed here is exactly the minimum for 15 degrees, so the limit itself still counts as
        // possible.
        QCOMPARE(uitleg->text(), QStringLiteral("e: versleping te klein voor 2 bochten van 45° "
                                                "Ø200; minstens 171 mm, met 30° minstens 96 mm, "
                                                "met 15° minstens 50 mm."));
        QVERIFY(control<QLineEdit>(*venster, "txtHoogte")->accessibleDescription().contains("171"));
        QCOMPARE(uitleg->geometry(), plaats);
        // Exactly on the limit for 45 degrees: the length is 0 and not e. One millimetre less
        // would be too small.
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "171");
        verwachtMelding(enter(), {});
        QCOMPARE(tekst("txtLengte"), QStringLiteral("0"));
        QCOMPARE(uitleg->text(), QStringLiteral("Zichtbaar tussen de bochten: 0 mm; de bochten "
                                                "sluiten zonder sectie op elkaar aan."));
        // Equal to the whole line, so nothing of the earlier explanation of the e stays behind for
        // a screen reader.
        QCOMPARE(control<QLineEdit>(*venster, "txtHoogte")->accessibleDescription(),
                 uitleg->text());
    }

    // The line beside the results is dimmed with them, and back once they are new.
    void deUitlegVerouderdMetDeUitkomsten()
    {
        auto *uitleg = control<QLabel>(*venster, "lblUitleg");
        rekenBoven("50");
        // The normal colour, kept before anything changes, as the measure for both the dimming and
        // the return from it.
        const QColor gewoon = uitleg->palette().color(QPalette::WindowText);
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "500");
        QVERIFY(gemarkeerd(*venster, "lblNietBijgewerkt", "txtLengte"));
        // A label draws its text with WindowText and an input field with Text, so the two roles
        // are compared to see that both are dimmed alike.
        QCOMPARE(uitleg->palette().color(QPalette::WindowText),
                 control<QLineEdit>(*venster, "txtLengte")->palette().color(QPalette::Text));
        // Needed beside the comparison above, which would also hold if neither of them had been
        // dimmed.
        QVERIFY(uitleg->palette().color(QPalette::WindowText) != gewoon);
        verwachtMelding(enter(), {});
        QCOMPARE(uitleg->palette().color(QPalette::WindowText), gewoon);
        // The second number is larger than the first because 518 mm of section is needed for 465
        // mm in sight, a difference of 53 mm.
        QVERIFY(uitleg->text().startsWith("Zichtbaar tussen de bochten: 465 mm; de secties samen "
                                          "minstens 518 mm lang"));
    }

    // The longest lines still fit in their place.
    void deUitlegPast_data()
    {
        QTest::addColumn<QString>("hoek");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("afstand");
        // A piece of text that must occur in the line. It proves that the row really reached the
        // case it is named after, before its size is measured.
        QTest::addColumn<QString>("deel");
        // clang-format off
        QTest::newRow("lange diameter")    << "45" << "1234567" << "1" << "567";
        QTest::newRow("alle hoeken")       << "45" << "125" << "1" << "met 15°";
        QTest::newRow("negatief")          << "45" << "200" << "-1" << "negatief";
        // A shift of 2 followed by fifteen zeros, for the widest numbers that the line has to
        // hold.
        QTest::newRow("grootste lengte")   << "15" << "250" << "2000000000000000" << "korter";
        // clang-format on
    }

    void deUitlegPast()
    {
        QFETCH(QString, hoek);
        QFETCH(QString, diameter);
        QFETCH(QString, afstand);
        QFETCH(QString, deel);
        kies(control<QComboBox>(*venster, "cmbHoek"), hoek);
        // Typed, not chosen, because 1234567 has to go in as well.
        typ(control<QComboBox>(*venster, "cmbDiameter"), diameter);
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), afstand);
        // Even the negative and the huge shift raise no message here; what is wrong with them is
        // said in the line.
        verwachtMelding(enter(), {});
        auto *uitleg = control<QLabel>(*venster, "lblUitleg");
        QVERIFY2(uitleg->text().contains(deel), qPrintable(uitleg->text()));
        // heightForWidth gives the height the text needs when wrapped at the label's present
        // width. If that is more than the label's height, the last line is cut off.
        QVERIFY2(uitleg->heightForWidth(uitleg->width()) <= uitleg->height(),
                 qPrintable(uitleg->text()));
    }

    void deFocusGaatNaarHetVeldVanDeMelding_data()
    {
        QTest::addColumn<QString>("hoek");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("afstand");
        QTest::addColumn<QString>("veld");
        // The first three rows each fill in one field more than the row before, so the message
        // moves on to the next field that is still empty.
        QTest::newRow("geen hoek") << ""
                                   << ""
                                   << ""
                                   << "cmbHoek";
        QTest::newRow("geen diameter") << "45"
                                       << ""
                                       << ""
                                       << "cmbDiameter";
        QTest::newRow("geen versleping") << "45"
                                         << "200"
                                         << ""
                                         << "txtHorVersleping";
        QTest::newRow("diameter geen getal") << "45"
                                             << "2x0"
                                             << "500"
                                             << "cmbDiameter";
        QTest::newRow("versleping geen getal") << "45"
                                               << "200"
                                               << "5o0"
                                               << "txtHorVersleping";
        // Written correctly as a number but far too large, so it is refused for its size and not
        // for its spelling.
        QTest::newRow("te groot") << "45"
                                  << "200"
                                  << "1e300"
                                  << "txtHorVersleping";
    }

    // A refusal, then typing straight away replaces the faulty text.
    void deFocusGaatNaarHetVeldVanDeMelding()
    {
        QFETCH(QString, hoek);
        QFETCH(QString, diameter);
        QFETCH(QString, afstand);
        QFETCH(QString, veld);
        // An empty value in the table means that the list is not touched at all, as in a window
        // just opened.
        if (!hoek.isEmpty())
            kies(control<QComboBox>(*venster, "cmbHoek"), hoek);
        if (!diameter.isEmpty())
            typ(control<QComboBox>(*venster, "cmbDiameter"), diameter);
        // Done last, also when the text is empty, so that Return is pressed in the shift field and
        // a focus found on one of the lists was put there by the refusal.
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), afstand);
        QVERIFY(enter());
        // The window's own focus: offscreen, a closed message leaves no window active.
        QWidget *focus = venster->focusWidget();
        QVERIFY(focus);
        QWidget *verwacht = venster->findChild<QWidget *>(veld);
        // In a list that can be typed in, the focus may be on the line edit inside it, whose
        // parent is the list. Both count as the right field.
        QVERIFY2(focus == verwacht || focus->parentWidget() == verwacht,
                 qPrintable(focus->objectName()));
        // One key without clearing anything first. The result is a bare 9 only if the faulty text
        // was selected; otherwise 2x0 would have become something like 2x09.
        QTest::keyClicks(focus, "9");
        const auto *lijst = qobject_cast<QComboBox *>(verwacht);
        QCOMPARE(lijst ? lijst->currentText() : qobject_cast<QLineEdit *>(verwacht)->text(),
                 QStringLiteral("9"));
    }

    void deFocusOnderNaarHetAantal()
    {
        kies(control<QComboBox>(*venster, "cmbHoek2"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter2"), "200");
        // A word where a number of sections belongs. The third of the four lists is used, so a
        // focus that simply goes to the first field of the group is noticed.
        typ(control<QComboBox>(*venster, "cmb330"), "drie");
        QVERIFY(druk(*venster, "cmdBereken2"));
        auto *lijst = control<QComboBox>(*venster, "cmb330");
        QWidget *focus = venster->focusWidget();
        QVERIFY(focus == lijst || focus->parentWidget() == lijst);
        // As above, the 3 must replace the whole word and not be added to it.
        QTest::keyClicks(focus, "3");
        QCOMPARE(lijst->currentText(), QStringLiteral("3"));
    }

    // Sized for the rows of every angle: ticking Alle hoeken shows them all,
    // with no scroll bar.
    void alleHoekenPastZonderScrollen()
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "150");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "700");
        // Filled in while the dialog is open and judged after it has closed, because a failed
        // check inside the function leaves only that function and not the test.
        int rijen = 0;
        bool scrollbalk = true;
        QList<int> buiten;
        bool geopend = false;
        zoekSecties(
            *venster,
            [&](dlgSecties *dialoog) {
                auto *vakje = dialoog->findChild<QCheckBox *>("chkAlleHoeken");
                // Clicks near the left edge, on the box itself. A checkbox can be wider than its
                // label, and a click in the middle of the empty part would not tick it.
                QTest::mouseClick(vakje, Qt::LeftButton, {}, QPoint(6, vakje->height() / 2));
                auto *tabel = dialoog->findChild<QTableWidget *>("tblSecties");
                rijen = tabel->rowCount();
                scrollbalk = tabel->verticalScrollBar()->isVisible();
                // A row counts as shown only when its first cell lies completely within the
                // visible part of the table, so a row cut in half ends up in buiten.
                for (int r = 0; r < rijen; ++r)
                    if (!tabel->viewport()->rect().contains(
                            tabel->visualRect(tabel->model()->index(r, 0))))
                        buiten << r;
            },
            geopend);
        QVERIFY(geopend);
        QCOMPARE(rijen, 6);
        QVERIFY(!scrollbalk);
        QCOMPARE(buiten, QList<int>());
    }

    // Alle hoeken, a height and Minstens keep the row chosen while it is
    // there; the parts follow it.
    void deKeuzesHoudenDeRij()
    {
        rekenBoven("1000");
        QString voor, na, naHoogte;
        QStringList onderdelen;
        bool geopend = false;
        zoekSecties(
            *venster,
            [&](dlgSecties *dialoog) {
                auto *tabel = dialoog->findChild<QTableWidget *>("tblSecties");
                // The focus arrives through the event loop, so this keeps trying for a while. The
                // keys below depend on it: they are counted from the table.
                QTRY_COMPARE(QApplication::focusWidget(), tabel);
                // Moves off the row that was selected on opening, so that keeping the row differs
                // from simply selecting the first one again.
                QTest::keyClick(tabel, Qt::Key_Down);
                voor = rij(tabel, 0);
                // Five steps back through the tab order, from the table to the checkbox. A control
                // added or moved between them changes the number of steps.
                QTest::keyClick(dialoog, Qt::Key_Backtab); // the passages
                QTest::keyClick(dialoog, Qt::Key_Backtab); // the leftover
                QTest::keyClick(dialoog, Qt::Key_Backtab); // Minstens
                QTest::keyClick(dialoog, Qt::Key_Backtab); // the height
                QTest::keyClick(dialoog, Qt::Key_Backtab); // Alle hoeken
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                // The angle now takes up column 0, so the counts begin one column further.
                na = rij(tabel, 1);
                // A height that leaves the row in place, then one that does not.
                QTest::keyClick(dialoog, Qt::Key_Tab);
                QTest::keyClicks(QApplication::focusWidget(), "5000");
                naHoogte = rij(tabel, 1);
                // With 5000 the straight part is 2 × 1000 and 4 × 500, together 4000 mm. Six
                // sections at 53 mm lost for each take off 318, which leaves 3682 of the 3709 mm
                // covered and 27 open.
                auto *lijst = dialoog->findChild<QListWidget *>("lstBestellen");
                for (int i = 0; i < lijst->count(); ++i)
                    onderdelen << lijst->item(i)->text();
            },
            geopend);
        QVERIFY(geopend);
        // The counts run from the longest section to the shortest: none of 1000, two of 500, one
        // of 330, none of 200. The list of parts below must name the same ones.
        QCOMPARE(voor, QStringLiteral("0 2 1 0"));
        QCOMPARE(na, QStringLiteral("45: 0 2 1 0"));
        QCOMPARE(naHoogte, na);
        // The row's own sections, and the fewest straight ones that leave at
        // most 50 of the 3709 mm left of 5000 (27 mm).
        QCOMPARE(onderdelen,
                 QStringList({"2 × bocht 45° Ø200", "2 × sectie 500 mm Ø200, tussen de bochten",
                              "1 × sectie 330 mm Ø200, tussen de bochten",
                              "2 × sectie 1000 mm Ø200", "4 × sectie 500 mm Ø200"}));
    }

    // The dialog keeps the size it opens at whatever is ticked or typed;
    // nothing in it overlaps, the copy line stays one line, in the window's font.
    void deDialoogBlijftNetjes()
    {
        rekenBoven("1000");
        // The checks are inside the function, so if the dialog never opened none of them would run
        // and the test would pass. This flag rules that out.
        bool geopend = false;
        zoekSecties(
            *venster,
            [&](dlgSecties *dialoog) {
                QCOMPARE(dialoog->font(), venster->font());
                const QSize maat = dialoog->size();
                netjes(dialoog, "bij het openen");
                auto *hoogte = dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte");
                auto *alle = dialoog->findChild<QCheckBox *>("chkAlleHoeken");
                // The order matters, as each state follows from the one before: ticked with no
                // height, with text that is no height, then unticked with two heights, and ticked
                // again with the last height still there.
                const std::pair<bool, QString> standen[] = {
                    {true, ""}, {true, "x"}, {false, "1000"}, {false, "1300"}, {true, "1300"}};
                for (const auto &[alleHoeken, tekst] : standen) {
                    // click turns the box over, so it is used only when the state differs. Unlike
                    // setChecked it also sends the clicked signal, as a user would.
                    if (alle->isChecked() != alleHoeken)
                        alle->click();
                    typ(hoogte, tekst);
                    QCOMPARE(dialoog->size(), maat);
                    netjes(dialoog, tekst);
                }
                typ(hoogte, "");
                auto *kopieren = dialoog->findChild<QPushButton *>("cmdKopieren");
                QTest::mouseClick(kopieren, Qt::LeftButton);
                auto *gekopieerd = dialoog->findChild<QLabel *>("lblGekopieerd");
                QVERIFY(gekopieerd->isVisible());
                // Wide enough for the whole text, and below less than two lines high: neither cut
                // off nor wrapped.
                QVERIFY(gekopieerd->width() >= gekopieerd->sizeHint().width());
                QVERIFY(gekopieerd->height() < 2 * gekopieerd->fontMetrics().height());
                QCOMPARE(dialoog->size(), maat);
                netjes(dialoog, "gekopieerd");
            },
            geopend);
        QVERIFY(geopend);
    }

  private:
    QString tekst(const char *naam) { return control<QLineEdit>(*venster, naam)->text(); }

    // Calculates the upper half for 45 degrees and 200 mm with the given shift. No message may
    // come up, so it is not meant for input that is refused; 50 can be used, as it gives an e and
    // not a message.
    void rekenBoven(const QString &afstand)
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), afstand);
        verwachtMelding(druk(*venster, "cmdBereken"), {});
    }

    // The selected row's counts, after the angle when there is a Hoek column.
    static QString rij(QTableWidget *tabel, int eersteAantal)
    {
        // Without a selected row this is -1, and the empty string returned then fails the
        // comparison in the test.
        const int r = tabel->currentRow();
        if (r < 0)
            return {};
        QStringList aantallen;
        // Four columns of counts, starting at 0 without a Hoek column and at 1 with one. With 1,
        // the cells 45, 0, 2, 1, 0 become "45: 0 2 1 0".
        for (int k = eersteAantal; k < eersteAantal + 4; ++k)
            aantallen << tabel->item(r, k)->text();
        const QString hoek = eersteAantal ? tabel->item(r, 0)->text() + ": " : QString();
        return hoek + aantallen.join(' ');
    }

    // No two visible controls of the dialog overlap, and each lies inside it.
    // Nothing overlaps and nothing sticks out: the dialog's own parts within
    // it, and the parts of what scrolls in it within that.
    static void netjes(QDialog *dialoog, const QString &stand)
    {
        // As the user sees it, the layout's posted work done.
        QApplication::processEvents();
        // What scrolls is measured against its own full area and not against the dialog, since a
        // part scrolled out of view is still in its proper place.
        QWidget *inhoud = dialoog->findChild<QScrollArea *>()->widget();
        QList<QWidget *> buiten;
        QList<QWidget *> binnen;
        // The button box is left out as a whole; the loop below takes its buttons one by one, so
        // that a button is named when it overlaps something.
        for (QWidget *w : dialoog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->inherits("QDialogButtonBox"))
                buiten << w;
        for (QWidget *w : dialoog->findChildren<QPushButton *>())
            if (w->isVisible() && !inhoud->isAncestorOf(w))
                buiten << w;
        // The scrolled area is divided into columns, and the parts to compare are the direct
        // children of those columns, gathered in one list so that parts of different columns are
        // compared too.
        for (QWidget *kolom : inhoud->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            for (QWidget *w : kolom->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (w->isVisible())
                    binnen << w;
        // Guards against an empty success: if the layout were nested differently, the loops might
        // find next to nothing and no overlap would ever be seen.
        QVERIFY(binnen.size() > 10);
        zonderOverlap(dialoog, buiten, stand);
        zonderOverlap(inhoud, binnen, stand);
    }

    static void zonderOverlap(QWidget *plaats, const QList<QWidget *> &getoond,
                              const QString &stand)
    {
        for (int i = 0; i < getoond.size(); ++i) {
            // Position translated to the coordinates of plaats, since the controls have different
            // parents and their own positions could not be compared.
            const QRect a(getoond[i]->mapTo(plaats, QPoint()), getoond[i]->size());
            QVERIFY2(plaats->rect().contains(a),
                     qPrintable(stand + ": " + getoond[i]->objectName()));
            // Starting after i compares each pair once and never a control with itself.
            for (int j = i + 1; j < getoond.size(); ++j) {
                // A control always covers the ones inside it, so such a pair is no overlap.
                if (getoond[i]->isAncestorOf(getoond[j]) || getoond[j]->isAncestorOf(getoond[i]))
                    continue;
                const QRect b(getoond[j]->mapTo(plaats, QPoint()), getoond[j]->size());
                // Controls that only touch are allowed: one that ends at pixel 9 and the next that
                // begins at 10 do not intersect.
                QVERIFY2(!a.intersects(b), qPrintable(stand + ": " + getoond[i]->objectName() +
                                                      " / " + getoond[j]->objectName()));
            }
        }
    }
};

// A full application with widgets, unlike the command line test, because the window and its dialog
// live in this process.
QTEST_MAIN(OverzichtTest)
#include "overzicht_test.moc"
