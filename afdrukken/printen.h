#pragma once

#include <QList>
#include <QObject>
#include <QPicture>
#include <QSize>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

class QWidget;

enum class Afdruk {
    Gelukt,
    GeenPrinter,  // no default printer is set up
    GeenAntwoord, // the print system did not answer within the bound
    Mislukt,      // the job could not be started or was refused
};

// One print of the window, on one page of the default printer, as large as
// fits without distortion. Finding the printer and handing over the job may
// wait on a print server, so they run on a thread of their own; the page is
// drawn on the window's thread. The window keeps working meanwhile, and the
// whole wait is bounded: past the bound the job is dropped and klaar() says
// GeenAntwoord.
class Afdrukken : public QObject
{
    Q_OBJECT

  public:
    // Long enough for a slow network print server to answer, short enough
    // that a user is told before giving up on the program.
    static constexpr std::chrono::seconds grens{15};

    // Takes the window's picture now, as it stands, and starts.
    explicit Afdrukken(QWidget &venster);
    // Pages drawn beforehand, each of size formaat in its own units, under
    // this title; ouder owns the print while it runs.
    Afdrukken(QObject *ouder, const QList<QPicture> &paginas, QSize formaat, const QString &titel);
    ~Afdrukken() override;

  signals:
    void klaar(Afdruk uitkomst);

  private:
    struct Opdracht;
    void begin();
    void volg();
    void teken();
    void rondAf(Afdruk uitkomst);

    std::shared_ptr<Opdracht> m_opdracht;
    QTimer m_volger;
};
