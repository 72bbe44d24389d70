#include "bediening.h"

#include "dlgsecties.h"
#include "frmzolt.h"
#include "keuzelijst.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Reads the program's modal message, if one is open, and closes it with its button.
std::optional<Melding> leesEnSluit()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return std::nullopt;
    Melding melding;
    melding.tekst = box->text();
    melding.titel = box->windowTitle();
    melding.icoon = box->icon();
    melding.knoppen = int(box->buttons().size());
    melding.alleenOk = box->standardButtons() == QMessageBox::Ok;
    melding.formaat = box->textFormat();
    QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    return melding;
}

} // namespace

std::optional<Melding> vangMelding(const std::function<void()> &actie)
{
    std::optional<Melding> gevangen;
    // The message's own event loop runs this; without a message it runs after
    // the action, finds nothing and does nothing.
    QTimer::singleShot(0, [&gevangen] { gevangen = leesEnSluit(); });
    actie();
    QCoreApplication::processEvents();
    return gevangen;
}

MeldingKijker::MeldingKijker()
{
    QObject::connect(&kijker, &QTimer::timeout, [this] {
        if (auto gelezen = leesEnSluit())
            melding = gelezen;
    });
    kijker.start(10);
}

std::optional<Melding> print(frmZolt &venster, int ms)
{
    QPushButton *knop = control<QPushButton>(venster, "cmdPrinten");
    const MeldingKijker kijker;
    QTest::mouseClick(knop, Qt::LeftButton);
    // The button comes back before the message shows; once this frame runs
    // again, the message has been read and closed.
    const QDeadlineTimer grens(ms);
    while (!knop->isEnabled() && !grens.hasExpired())
        QTest::qWait(10);
    if (!knop->isEnabled())
        QTest::qFail("the print did not end in time", __FILE__, __LINE__);
    return kijker.melding;
}

void verwachtMelding(const std::optional<Melding> &melding, const QString &tekst,
                     const QString &titel)
{
    if (tekst.isEmpty()) {
        QVERIFY2(!melding, melding ? qPrintable("unexpected message: " + melding->tekst) : "");
        return;
    }
    QVERIFY2(melding, qPrintable("no message, expected: " + tekst));
    QCOMPARE(melding->tekst, tekst);
    QCOMPARE(melding->titel, titel);
    QCOMPARE(melding->icoon, QMessageBox::NoIcon);
    QCOMPARE(melding->knoppen, 1);
    QVERIFY(melding->alleenOk);
    QCOMPARE(melding->formaat, Qt::PlainText);
}

template <typename T> T *control(frmZolt &venster, const char *naam)
{
    T *gevonden = venster.findChild<T *>(QString::fromLatin1(naam));
    if (!gevonden)
        qFatal("no control named %s", naam);
    return gevonden;
}

template QComboBox *control<QComboBox>(frmZolt &, const char *);
template Keuzelijst *control<Keuzelijst>(frmZolt &, const char *);
template QLineEdit *control<QLineEdit>(frmZolt &, const char *);
template QPushButton *control<QPushButton>(frmZolt &, const char *);
template QWidget *control<QWidget>(frmZolt &, const char *);
template QLabel *control<QLabel>(frmZolt &, const char *);

void kies(QComboBox *lijst, const QString &entry)
{
    const int plaats = lijst->findText(entry);
    QVERIFY2(plaats >= 0,
             qPrintable(QStringLiteral("no entry %1 in %2").arg(entry, lijst->objectName())));
    // Opened from the keyboard: a list opened by a mouse press ignores a
    // release that follows within the double-click interval.
    lijst->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(lijst, Qt::Key_F4);
    QAbstractItemView *lijstweergave = lijst->view();
    QVERIFY(QTest::qWaitForWindowExposed(lijstweergave->window()));
    const QModelIndex item = lijstweergave->model()->index(plaats, lijst->modelColumn());
    lijstweergave->scrollTo(item);
    const QPoint midden = lijstweergave->visualRect(item).center();
    QTest::mouseMove(lijstweergave->viewport(), midden);
    QTest::mouseClick(lijstweergave->viewport(), Qt::LeftButton, {}, midden);
    QTRY_VERIFY(!lijstweergave->isVisible());
}

void typ(QWidget *veld, const QString &tekst)
{
    // A closed message may leave the window inactive, as a user would click it first.
    veld->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(veld->window()));
    veld->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(veld->hasFocus());
    QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(veld, Qt::Key_Delete);
    for (const QChar teken : tekst) {
        if (teken.unicode() < 0x80) {
            QTest::keyClick(veld, teken.toLatin1());
            continue;
        }
        // Beyond ASCII there is no key to press: the character comes as
        // text, the way a keyboard layout or an input method delivers it.
        QWidget *doel = QApplication::focusWidget();
        QKeyEvent in(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(teken));
        QKeyEvent uit(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(teken));
        QApplication::sendEvent(doel, &in);
        QApplication::sendEvent(doel, &uit);
    }
}

std::optional<Melding> druk(frmZolt &venster, const char *knop)
{
    QPushButton *drukknop = control<QPushButton>(venster, knop);
    return vangMelding([drukknop] { QTest::mouseClick(drukknop, Qt::LeftButton); });
}

std::optional<Melding>
zoekSecties(frmZolt &venster, const std::function<void(dlgSecties *)> &metDialoog, bool &geopend)
{
    geopend = false;
    QTimer::singleShot(0, [&] {
        auto *dialoog = qobject_cast<dlgSecties *>(QApplication::activeModalWidget());
        if (!dialoog)
            return;
        geopend = true;
        if (metDialoog)
            metDialoog(dialoog);
        if (dialoog->isVisible())
            dialoog->reject();
    });
    return druk(venster, "cmdZoekSecties");
}

void wachtOpVenster(frmZolt &venster)
{
    QVERIFY(QTest::qWaitForWindowActive(&venster));
}

void MetVenster::init()
{
    venster = std::make_unique<frmZolt>();
    wachtOpVenster(*venster);
}

void MetVenster::cleanup()
{
    venster.reset();
}
