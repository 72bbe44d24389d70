#include "printen.h"

#include "afdrukweg.h"

#include <QDeadlineTimer>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

using std::chrono::milliseconds;

// What the print's thread shares with the window. The thread holds on to it,
// so that a thread still waiting on a print server when the bound ran out,
// or when the program closed, finds it intact and leaves quietly.
struct Afdrukken::Opdracht
{
    QList<QPicture> paginas; // the window's one, or a plan's
    QSize formaat;
    QString titel;
    QTemporaryDir map;
    QString pdf = map.filePath(QStringLiteral("venster.pdf"));
    QDeadlineTimer deadline{grens};

    std::mutex slot;
    Bestemming bestemming;
    std::optional<Afdruk> gevonden;  // the outcome of looking for the printer
    std::optional<Afdruk> afgegeven; // the outcome of handing over the page
    bool getekend = false;

    milliseconds resterend() const
    {
        return std::max(milliseconds(1), std::chrono::duration_cast<milliseconds>(
                                             deadline.remainingTimeAsDuration()));
    }
};

Afdrukken::Afdrukken(QWidget &venster) : QObject(&venster), m_opdracht(std::make_shared<Opdracht>())
{
    // Widgets rendered straight onto a printer come out as one bitmap; recorded
    // as drawing commands, text and lines stay vector output on the page.
    QPicture beeld;
    QPainter opnemer(&beeld);
    venster.render(&opnemer);
    opnemer.end();
    m_opdracht->paginas = {beeld};
    m_opdracht->formaat = venster.size();
    m_opdracht->titel = venster.windowTitle();
    begin();
}

Afdrukken::Afdrukken(QObject *ouder, const QList<QPicture> &paginas, QSize formaat,
                     const QString &titel)
    : QObject(ouder), m_opdracht(std::make_shared<Opdracht>())
{
    m_opdracht->paginas = paginas;
    m_opdracht->formaat = formaat;
    m_opdracht->titel = titel;
    begin();
}

void Afdrukken::begin()
{
    std::thread([opdracht = m_opdracht] {
        Bestemming bestemming;
        const Afdruk uitkomst = zoekStandaardprinter(bestemming, opdracht->resterend());
        const std::lock_guard<std::mutex> slot(opdracht->slot);
        opdracht->bestemming = bestemming;
        opdracht->gevonden = uitkomst;
    }).detach();

    connect(&m_volger, &QTimer::timeout, this, &Afdrukken::volg);
    m_volger.start(25);
}

Afdrukken::~Afdrukken() = default;

void Afdrukken::volg()
{
    std::optional<Afdruk> gevonden;
    std::optional<Afdruk> afgegeven;
    {
        const std::lock_guard<std::mutex> slot(m_opdracht->slot);
        gevonden = m_opdracht->gevonden;
        afgegeven = m_opdracht->afgegeven;
    }
    if (afgegeven)
        return rondAf(*afgegeven);
    if (m_opdracht->deadline.hasExpired())
        return rondAf(Afdruk::GeenAntwoord);
    if (gevonden && *gevonden != Afdruk::Gelukt)
        return rondAf(*gevonden);
    if (gevonden && !m_opdracht->getekend)
        teken();
}

void Afdrukken::teken()
{
    m_opdracht->getekend = true;
    if (!m_opdracht->map.isValid())
        return rondAf(Afdruk::Mislukt);
    const Afdruk getekend = tekenPagina(m_opdracht->bestemming, m_opdracht->paginas,
                                        m_opdracht->formaat, m_opdracht->titel, m_opdracht->pdf);
    if (getekend != Afdruk::Gelukt)
        return rondAf(getekend);

    std::thread([opdracht = m_opdracht] {
        const Afdruk uitkomst =
            geefAf(opdracht->bestemming, opdracht->pdf, opdracht->titel, opdracht->resterend());
        const std::lock_guard<std::mutex> slot(opdracht->slot);
        opdracht->afgegeven = uitkomst;
    }).detach();
}

void Afdrukken::rondAf(Afdruk uitkomst)
{
    m_volger.stop();
    emit klaar(uitkomst);
}

void speelAf(QPainter &painter, QSizeF pagina, QPicture venster, QSize formaat)
{
    const qreal schaal =
        std::min(pagina.width() / formaat.width(), pagina.height() / formaat.height());
    painter.scale(schaal, schaal);
    venster.play(&painter);
}
