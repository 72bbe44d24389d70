// The window as it opens, and what picking an angle does to the lists.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"
#include "keuzelijst.h"
#include "opbouw.h"
#include "printen.h"
#include "schets.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Reads the item texts from top to bottom, so a comparison with an expected list checks order,
// number and duplicates in one go. Text typed in the edit field is not an item and does not show
// up here; a list without items gives an empty result.
QStringList entries(QComboBox *lijst)
{
    QStringList alle;
    for (int i = 0; i < lijst->count(); ++i)
        alle << lijst->itemText(i);
    return alle;
}

// What 15 degrees offers. These are the first five entries of the longer list below, so a test
// that tells the two apart needs a diameter from 300 up, or a comparison of the whole list.
const QStringList smal{"125", "150", "175", "200", "250"};
// What both 30 and 45 degrees offer.
const QStringList alle{"125", "150", "175", "200", "250", "300", "350", "400", "450"};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data fills the rows for the slot it is named after. The tests count on a window in its opening
// state: beginToestand expects empty diameter lists although the test before it has already picked
// 45 and 200.
class VensterTest : public MetVenster
{
    Q_OBJECT

  private slots:
    // The start makes what the first window shows and no more: Zoek
    // secties' dialog, the planner's workspace and a print are made when
    // first asked for. Then they are. First of all, as the planner's state
    // lasts for the thread.
    void nietsVoorHetEersteGebruik()
    {
        // Names what exists at the moment of the call, in a fixed order: a dialog, then a print,
        // then the planner. The expected lists below follow that order, so a new check belongs at
        // the matching place in both.
        const auto gemaakt = [] {
            QStringList uit;
            // allWidgets also returns hidden widgets and those without a parent, so a dialog that
            // was made early but not yet shown is found as well.
            for (QWidget *w : QApplication::allWidgets())
                if (qobject_cast<dlgSecties *>(w))
                    uit << "dlgSecties";
            // Looks among the children of the application object, at any depth. The window's own
            // children are searched separately further down.
            if (!QApplication::instance()->findChildren<Afdrukken *>().isEmpty())
                uit << "Afdrukken";
            // The planner's state is no widget or child object that could be searched for, so it
            // is asked for directly.
            if (versleping::opbouwBegonnen())
                uit << "planner";
            return uit;
        };
        // Has to come before the first pick or keystroke, or it would no longer say anything about
        // the start.
        QCOMPARE(gemaakt(), QStringList());
        // Nor the lists' drop-downs, until a list is opened.
        const auto uitklaplijsten = [this] {
            QStringList uit;
            // A QComboBox keeps its drop-down in a frame that is a direct child of the box and yet
            // a window of its own, made when first needed. The isWindow test leaves out frames
            // that are merely drawn inside the box.
            for (auto *lijst : venster->findChildren<Keuzelijst *>())
                for (auto *kind : lijst->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
                    if (kind->isWindow())
                        uit << lijst->objectName();
            return uit;
        };
        QCOMPARE(uitklaplijsten(), QStringList());
        QVERIFY(venster->findChildren<Afdrukken *>().isEmpty());
        // Filling in the upper half is ordinary use of the first window, so it may open the two
        // lists picked from but must bring in neither dialog, planner nor print.
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "1000");
        QCOMPARE(gemaakt(), QStringList());
        // findChildren walks the children in their own order, which puts the angle before its
        // diameter. The six lists that were not touched must still be without a drop-down.
        QCOMPARE(uitklaplijsten(), QStringList({"cmbHoek", "cmbDiameter"}));
        bool geopend = false;
        // The lambda only collects; the comparison waits until after the call. A failing QCOMPARE
        // returns from the function it stands in, which inside the lambda would be the lambda and
        // not the test.
        QStringList open;
        zoekSecties(
            *venster,
            [&](dlgSecties *dialoog) {
                // Typed before the snapshot is taken: by then both the dialog and the planner must
                // exist, while a print is still absent from the list.
                typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"), "2400");
                open = gemaakt();
            },
            geopend);
        // Without this check a dialog that never came up would be seen only as an empty list in
        // the next comparison.
        QVERIFY(geopend);
        QCOMPARE(open, QStringList({"dlgSecties", "planner"}));
    }

    // A right-click in a text field shows Qt's own menu, in Dutch too.
    void hetContextmenuIsNederlands()
    {
        auto *veld = control<QLineEdit>(*venster, "txtHorVersleping");
        // Something is typed first, so the field has text and an edit history when its menu opens.
        typ(veld, "500");
        QContextMenuEvent klik(QContextMenuEvent::Mouse, veld->rect().center(),
                               veld->mapToGlobal(veld->rect().center()));
        // sendEvent delivers the event before it returns, so an event on the stack is fine here;
        // postEvent would need one on the heap.
        QApplication::sendEvent(veld, &klik);
        // The popup may need a few turns of the event loop to appear, so this keeps trying until
        // it is there or the time runs out.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QStringList gezien;
        // Qt puts the shortcut after a tab in the action's text. Taking the part before it turns
        // "&Ongedaan maken\tCtrl+Z" into "&Ongedaan maken", so the check does not depend on the
        // platform's key bindings.
        for (QAction *actie : menu->actions())
            if (!actie->isSeparator())
                gezien << actie->text().section('\t', 0, 0);
        // Closed before the comparison, because a failing QCOMPARE leaves the test at once and the
        // open popup would stay behind for the tests that follow.
        menu->close();
        // The ampersands stay in the expected texts, so the underlined letters are checked along
        // with the words.
        QCOMPARE(gezien, QStringList({"&Ongedaan maken", "Opnie&uw", "Kni&ppen", "&Kopiëren",
                                      "P&lakken", "Verwijderen", "Alles selecteren"}));
    }

    void opentGecentreerdMetVasteMaatEnTitel()
    {
        QCOMPARE(venster->windowTitle(), QStringLiteral("Varenolit Versleping Dubbelwandig"));
        QCOMPARE(venster->size(), QSize(750, 627));
        // Equal minimum and maximum sizes are what keep the user from resizing the window. The
        // controls stand at fixed pixel positions and would not move along.
        QCOMPARE(venster->minimumSize(), venster->maximumSize());
        QVERIFY(!venster->windowIcon().isNull());
        QVERIFY(venster->windowIcon().availableSizes().contains(QSize(16, 16)));
        // The available area leaves out panels and taskbars, so this centre can differ from that
        // of the full screen.
        const QPoint midden = venster->screen()->availableGeometry().center();
        // Sums the horizontal and vertical distance and leaves room for rounding, as the centre of
        // an even size falls between two pixels. One pixel off in both directions gives 2 and
        // passes; two and one gives 3 and fails.
        QVERIFY2((venster->geometry().center() - midden).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("window at %1,%2 on a screen centred at %3,%4")
                                .arg(venster->geometry().center().x())
                                .arg(venster->geometry().center().y())
                                .arg(midden.x())
                                .arg(midden.y())));
    }

    void beginToestand()
    {
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(*venster, "cmbHoek"));
        // There is nothing to choose before an angle is picked, so the diameter lists start both
        // empty and disabled.
        for (const char *naam : {"cmbDiameter", "cmbDiameter2"}) {
            QComboBox *lijst = control<QComboBox>(*venster, naam);
            QVERIFY2(!lijst->isEnabled(), naam);
            QCOMPARE(lijst->count(), 0);
            QCOMPARE(lijst->currentText(), QString());
        }
        // The angles are on offer from the start but none is preselected; the empty text shows
        // that the first entry has not become the current one.
        for (const char *naam : {"cmbHoek", "cmbHoek2"}) {
            QComboBox *lijst = control<QComboBox>(*venster, naam);
            QCOMPARE(entries(lijst), QStringList({"15", "30", "45"}));
            QCOMPARE(lijst->currentText(), QString());
        }
        QStringList nulTotTien;
        // The upper bound is included, which gives eleven entries from "0" to "10".
        for (int i = 0; i <= 10; ++i)
            nulTotTien << QString::number(i);
        for (const char *naam : {"cmb1000", "cmb500", "cmb330", "cmb200"}) {
            QComboBox *lijst = control<QComboBox>(*venster, naam);
            QCOMPARE(entries(lijst), nulTotTien);
            QCOMPARE(lijst->currentText(), QStringLiteral("0"));
        }
    }

    void controlesOpHunPlaatsMetHunTekst_data()
    {
        // The row name doubles as the object name of the control, so a renamed control needs its
        // row renamed as well. The columns hold the text it shows and its geometry.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QRect>("plaats");
        // Places in pixels: the form's twips divided by 15.
        QTest::newRow("Label1") << "Hoek in graden:" << QRect(8, 16, 97, 17);
        // For example, 112 pixels from the left is 1680 twips. An empty text on a list means that
        // nothing is chosen yet.
        QTest::newRow("cmbHoek") << "" << QRect(112, 16, 97, 21);
        // The space at the end belongs to the expected text, as the comparison is exact. The same
        // goes for the run of spaces in Label15.
        QTest::newRow("Label2") << "Diameter in mm: " << QRect(8, 56, 97, 17);
        QTest::newRow("cmbDiameter") << "" << QRect(112, 56, 97, 21);
        QTest::newRow("Label3") << "Lengte horizontale- versleping in mm:" << QRect(8, 96, 97, 41);
        QTest::newRow("txtHorVersleping") << "" << QRect(112, 96, 97, 25);
        QTest::newRow("cmdBereken") << "Bereken" << QRect(104, 144, 105, 33);
        QTest::newRow("cmdZoekSecties") << "Zoek secties" << QRect(264, 144, 105, 33);
        QTest::newRow("Label6") << "A:" << QRect(32, 216, 17, 17);
        QTest::newRow("txtA") << "" << QRect(56, 208, 97, 25);
        QTest::newRow("Label7") << "B:" << QRect(32, 256, 17, 17);
        QTest::newRow("txtB") << "" << QRect(56, 248, 97, 25);
        QTest::newRow("Label4") << "Lengte tussen de bochten in mm:" << QRect(168, 208, 113, 33);
        QTest::newRow("txtLengte") << "" << QRect(288, 208, 89, 25);
        QTest::newRow("Label5") << "Lengte van de verticale versleping in mm:"
                                << QRect(168, 248, 113, 41);
        QTest::newRow("txtHoogte") << "" << QRect(288, 248, 89, 25);
        QTest::newRow("Label8") << "Hoek in graden:" << QRect(16, 312, 89, 17);
        QTest::newRow("cmbHoek2") << "" << QRect(120, 312, 97, 21);
        QTest::newRow("Label10") << "Diameter in mm:" << QRect(16, 352, 89, 17);
        QTest::newRow("cmbDiameter2") << "" << QRect(120, 352, 97, 21);
        QTest::newRow("Label11") << "1000mm sectie aantal:" << QRect(16, 392, 113, 17);
        QTest::newRow("cmb1000") << "0" << QRect(136, 392, 97, 21);
        QTest::newRow("Label12") << "500mm sectie aantal:" << QRect(16, 432, 113, 17);
        QTest::newRow("cmb500") << "0" << QRect(136, 432, 97, 21);
        QTest::newRow("Label13") << "330mm sectie aantal:" << QRect(16, 472, 113, 17);
        QTest::newRow("cmb330") << "0" << QRect(136, 472, 97, 21);
        QTest::newRow("Label14") << "200mm sectie aantal:" << QRect(16, 512, 113, 17);
        QTest::newRow("cmb200") << "0" << QRect(136, 512, 97, 21);
        QTest::newRow("cmdBereken2") << "Bereken" << QRect(40, 544, 105, 33);
        QTest::newRow("Label16") << "Horizontale versleping in mm:" << QRect(168, 544, 100, 33);
        QTest::newRow("txtVerHor") << "" << QRect(288, 544, 89, 25);
        QTest::newRow("Label15") << "Verticale    versleping in mm:" << QRect(168, 584, 100, 33);
        QTest::newRow("txtVerVerticaal") << "" << QRect(288, 584, 89, 25);
        // The drawing has no text of its own to compare, so the text column stays empty and the
        // row is about its place.
        QTest::newRow("Picture1") << "" << QRect(416, 16, 317, 433);
        QTest::newRow("cmdPrinten") << "Printen" << QRect(480, 472, 65, 33);
        QTest::newRow("cmdAfsluiten") << "Afsluiten" << QRect(632, 472, 65, 33);
        QTest::newRow("Label17") << "Elke Varnolit sectie heeft een insteekmaat van 50mm."
                                 << QRect(448, 576, 297, 17);
        QTest::newRow("Label9") << "Aan deze berekeningen kunnen geen rechten worden ontleend."
                                << QRect(448, 600, 289, 17);
    }

    void controlesOpHunPlaatsMetHunTekst()
    {
        QFETCH(QString, tekst);
        QFETCH(QRect, plaats);
        QWidget *widget = control<QWidget>(*venster, QTest::currentDataTag());
        // geometry() is relative to the parent widget, so a control that moves into a container
        // would fail here even if it stayed in the same spot on screen.
        QCOMPARE(widget->geometry(), plaats);
        // Each kind of control gives its text through a different call. A widget that fits none of
        // the casts leaves this empty, which is what its row then has to expect.
        QString getoond;
        if (auto *label = qobject_cast<QLabel *>(widget))
            getoond = label->text();
        else if (auto *knop = qobject_cast<QPushButton *>(widget))
            getoond = knop->text();
        else if (auto *lijst = qobject_cast<QComboBox *>(widget))
            getoond = lijst->currentText();
        else if (auto *veld = qobject_cast<QLineEdit *>(widget))
            getoond = veld->text();
        QCOMPARE(getoond, tekst);
    }

    void soortenControles()
    {
        // These six fields show results, so the user may not type in them; txtHorVersleping is
        // input and must stay writable.
        for (const char *naam :
             {"txtA", "txtB", "txtLengte", "txtHoogte", "txtVerHor", "txtVerVerticaal"}) {
            QVERIFY2(control<QLineEdit>(*venster, naam)->isReadOnly(), naam);
        }
        QVERIFY(!control<QLineEdit>(*venster, "txtHorVersleping")->isReadOnly());
        for (const char *naam : {"cmbHoek", "cmbDiameter", "cmbHoek2", "cmbDiameter2", "cmb1000",
                                 "cmb500", "cmb330", "cmb200"}) {
            QComboBox *lijst = control<QComboBox>(*venster, naam);
            // Editable means that a text outside the list can be typed. NoInsert then keeps Enter
            // from adding that text as a new entry, which would spoil the fixed choices.
            QVERIFY2(lijst->isEditable(), naam);
            QCOMPARE(lijst->insertPolicy(), QComboBox::NoInsert);
        }
        auto *lijn = venster->findChild<QFrame *>(QStringLiteral("Line1"));
        QVERIFY(lijn);
        QCOMPARE(lijn->frameShape(), QFrame::HLine);
        QCOMPARE(lijn->geometry().left(), 8);
        // QRect::right() is left plus width minus one, so a line from 8 to 383 is 376 pixels wide.
        QCOMPARE(lijn->geometry().right(), 383);
        auto *schets = venster->findChild<Schets *>(QStringLiteral("Picture1"));
        QVERIFY(schets);
        // The drawing's own size differs from the 317 by 433 pixels that the control takes up in
        // the window, so the two are checked apart.
        QCOMPARE(schets->natuurlijkeMaat(), QSize(363, 434));
        QCOMPARE(schets->frameShape(), QFrame::Box);
        // The drawing itself shows: plenty of dark lines inside the frame.
        const QImage beeld = schets->grab().toImage();
        int donker = 0;
        // Skips two pixels along every edge, so that the dark line of the box frame is not counted
        // as drawing.
        for (int y = 2; y < beeld.height() - 2; ++y)
            for (int x = 2; x < beeld.width() - 2; ++x)
                donker += qGray(beeld.pixel(x, y)) < 100;
        QVERIFY2(donker > 1000, qPrintable(QString::number(donker)));
    }

    void notenInTimesNewRoman()
    {
        for (const char *naam : {"Label17", "Label9"}) {
            const QFont font = control<QWidget>(*venster, naam)->font();
            // family() gives back the name that was asked for, installed or not. Which font is
            // really used comes from QFontInfo, checked last.
            QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
            QCOMPARE(font.pointSizeF(), 8.25);
            QCOMPARE(font.weight(), QFont::Normal);
            // fonts-liberation stands in with the same metrics.
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Serif"));
        }
    }

    void tabVolgorde()
    {
        // Tab skips disabled widgets, and the diameter lists are disabled until an angle is
        // picked. Without these two picks both would be missing from the round.
        kies(control<QComboBox>(*venster, "cmbHoek"), "30");
        kies(control<QComboBox>(*venster, "cmbHoek2"), "30");
        // Twenty stops, with the first one repeated at the end to show that the round closes. The
        // read-only result fields take part too.
        const QStringList verwacht{
            "txtHorVersleping", "txtA",         "txtB",           "txtLengte",
            "txtHoogte",        "cmdBereken",   "cmdZoekSecties", "cmbHoek",
            "cmbDiameter",      "cmbDiameter2", "cmbHoek2",       "cmb1000",
            "cmb500",           "cmb330",       "cmb200",         "txtVerHor",
            "txtVerVerticaal",  "cmdBereken2",  "cmdPrinten",     "cmdAfsluiten",
            "txtHorVersleping"};
        control<QWidget>(*venster, "txtHorVersleping")->setFocus(Qt::TabFocusReason);
        QStringList gevolgd{QApplication::focusWidget()->objectName()};
        // Starts at 1 because the first stop is already noted; twenty presses of Tab lead back to
        // the beginning.
        for (int i = 1; i < verwacht.size(); ++i) {
            // The key goes to whichever widget has the focus at that moment, so one wrong step
            // shifts the rest of the list as well.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gevolgd << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(gevolgd, verwacht);
    }

    void hoekKiezenBiedtDeDiametersVanDieHoek_data()
    {
        QTest::addColumn<QString>("lijst");
        QTest::addColumn<QString>("diameterLijst");
        QTest::addColumn<QString>("hoek");
        QTest::addColumn<QStringList>("diameters");
        for (const char *boven : {"boven", "onder"}) {
            // Wrapped in a QByteArray to compare the characters; == on two plain char pointers
            // would compare addresses.
            const bool isBoven = QByteArray(boven) == "boven";
            const QString lijst = isBoven ? "cmbHoek" : "cmbHoek2";
            const QString diameter = isBoven ? "cmbDiameter" : "cmbDiameter2";
            // Row names become "boven 15", "onder 30" and so on: six rows, as both halves of the
            // window must follow the same rule.
            QTest::addRow("%s 15", boven) << lijst << diameter << "15" << smal;
            QTest::addRow("%s 30", boven) << lijst << diameter << "30" << alle;
            QTest::addRow("%s 45", boven) << lijst << diameter << "45" << alle;
        }
    }

    void hoekKiezenBiedtDeDiametersVanDieHoek()
    {
        QFETCH(QString, lijst);
        QFETCH(QString, diameterLijst);
        QFETCH(QString, hoek);
        QFETCH(QStringList, diameters);
        auto *diameter = control<QComboBox>(*venster, qPrintable(diameterLijst));
        kies(control<QComboBox>(*venster, qPrintable(lijst)), hoek);
        QVERIFY(diameter->isEnabled());
        QCOMPARE(entries(diameter), diameters);
        // Filling the list must not select its first entry; the user has to choose a diameter.
        QCOMPARE(diameter->currentText(), QString());
        // The same angle again: the list is filled anew, not doubled.
        kies(control<QComboBox>(*venster, qPrintable(lijst)), hoek);
        QCOMPARE(entries(diameter), diameters);
    }

    void eenNieuweHoekWistDeGekozenDiameter()
    {
        auto *hoek = control<QComboBox>(*venster, "cmbHoek");
        auto *diameter = control<QComboBox>(*venster, "cmbDiameter");
        kies(hoek, "45");
        // 400 is offered at 45 degrees but not at 15, so it cannot remain a valid choice after the
        // change of angle below.
        kies(diameter, "400");
        QCOMPARE(diameter->currentText(), QStringLiteral("400"));
        kies(hoek, "15");
        QCOMPARE(entries(diameter), smal);
        QCOMPARE(diameter->currentText(), QString());
    }

    void kiezenMetHetToetsenbordTeltAlsKeuze()
    {
        auto *hoek = control<QComboBox>(*venster, "cmbHoek2");
        auto *diameter = control<QComboBox>(*venster, "cmbDiameter2");
        hoek->setFocus();
        // Waits for the focus to arrive, since the key press is meant for a list that really has
        // it.
        QTRY_VERIFY(hoek->hasFocus());
        // With nothing chosen the current index is -1, so one press of Down lands on index 0. The
        // diameters must be filled from this alone, without the drop-down being opened.
        QTest::keyClick(hoek, Qt::Key_Down); // the first entry, 15
        QCOMPARE(hoek->currentText(), QStringLiteral("15"));
        QVERIFY(diameter->isEnabled());
        QCOMPARE(entries(diameter), smal);
    }

    void typenInDeHoeklijstDoetNiets_data()
    {
        // The key is carried as a plain int and cast back to Qt::Key where it is pressed.
        QTest::addColumn<int>("toets");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter op het numerieke blok") << int(Qt::Key_Enter);
        QTest::newRow("Tab naar het volgende veld") << int(Qt::Key_Tab);
    }

    void typenInDeHoeklijstDoetNiets()
    {
        QFETCH(int, toets);
        for (const char *naam : {"cmbHoek", "cmbHoek2"}) {
            const bool boven = QByteArray(naam) == "cmbHoek";
            auto *hoek = control<QComboBox>(*venster, naam);
            auto *diameter = control<QComboBox>(*venster, boven ? "cmbDiameter" : "cmbDiameter2");
            // Sets up something to lose: if "30" were taken for a pick, the five diameters would
            // become nine and the chosen 200 would be wiped.
            kies(hoek, "15");
            kies(diameter, "200");
            // "30" is an entry too: Qt would take it for a pick on Enter or on leaving.
            typ(hoek, "30");
            // Sent to the widget that has the focus, where the typing went, as the key would
            // arrive in real use.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(toets));
            QCOMPARE(entries(diameter), smal);
            QCOMPARE(diameter->currentText(), QStringLiteral("200"));
        }
    }

    void getypteTekstBlijftZoalsGetypt()
    {
        auto *hoek = control<QComboBox>(*venster, "cmbHoek");
        // A single 4 fits just one entry, 45, which is the case where an editable QComboBox would
        // by default fill in the rest.
        typ(hoek, "4");
        QCOMPARE(hoek->currentText(), QStringLiteral("4")); // not completed to "45"
    }

    void eenDiameterKiezenDoetNogNiets()
    {
        // Picks an angle and a diameter in both halves without pressing either Bereken button;
        // choosing alone must not write a result.
        kies(control<QComboBox>(*venster, "cmbHoek2"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter2"), "300");
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "300");
        for (const char *naam :
             {"txtA", "txtB", "txtLengte", "txtHoogte", "txtVerHor", "txtVerVerticaal"})
            QCOMPARE(control<QLineEdit>(*venster, naam)->text(), QString());
    }
};

// Creates the QApplication and runs the slots. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(VensterTest)
#include "venster_test.moc"
