#pragma once

#include "frmzolt.h"

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class dlgSecties;
class QWidget;

// What a test reads off a modal message before it closes it.
struct Melding
{
    QString tekst;
    QString titel;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    int knoppen = 0;
    bool alleenOk = false;
    Qt::TextFormat formaat = Qt::AutoText;
};

// Checks that the program's own message came: modal, no icon, one OK button,
// plain text (typed input in it never reads as markup), with this text and title. An empty text
// means no message at all.
void verwachtMelding(const std::optional<Melding> &melding, const QString &tekst,
                     const QString &titel = QStringLiteral("Let op!"));

// Runs a user action and closes the modal message it shows, if any; tests
// assert on the result, so an unexpected message never blocks a run.
std::optional<Melding> vangMelding(const std::function<void()> &actie);

// A control of the window by its objectName; fails the test when missing.
template <typename T> T *control(frmZolt &venster, const char *naam);

// Opens the list and clicks the entry, as a user picks with the mouse.
void kies(QComboBox *lijst, const QString &entry);
// Puts the focus in the control and types the text, replacing what was there.
void typ(QWidget *veld, const QString &tekst);
// Clicks a button and returns the message it raised, if any.
std::optional<Melding> druk(frmZolt &venster, const char *knop);

// Reads and closes each message of the program as it opens, for actions
// whose message comes later, in an event loop of its own.
class MeldingKijker
{
  public:
    MeldingKijker();
    std::optional<Melding> melding; // the last one read

  private:
    QTimer kijker;
};

// Presses Printen and waits, the window working on, until the print has
// ended; returns the message it ended with, if any. Fails the test when the
// print has not ended within the time given.
std::optional<Melding> print(frmZolt &venster, int ms = 30000);

// Presses Zoek secties. The section dialog, when it opens, goes to
// metDialoog, and is closed with no choice if that left it open; geopend
// tells whether it opened. Returns the message shown instead, if any.
std::optional<Melding>
zoekSecties(frmZolt &venster, const std::function<void(dlgSecties *)> &metDialoog, bool &geopend);

// Runs doe on the next modal window of this kind, once it is open: for
// dialogs the program waits on in an event loop of its own.
template <typename T> void zodraOpen(std::function<void(T *)> doe)
{
    auto *kijker = new QTimer;
    QObject::connect(kijker, &QTimer::timeout, [kijker, doe] {
        auto *venster = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!venster || !venster->isVisible())
            return;
        kijker->stop();
        kijker->deleteLater();
        doe(venster);
    });
    kijker->start(10);
}

// Waits until the window, which shows itself, is active.
void wachtOpVenster(frmZolt &venster);

// Each test function starts on a fresh window, shown and active, as at start.
class MetVenster : public QObject
{
    Q_OBJECT

  protected:
    std::unique_ptr<frmZolt> venster;

  private slots:
    void init();
    void cleanup();
};
