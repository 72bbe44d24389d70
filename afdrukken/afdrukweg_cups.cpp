// The way to the printer through CUPS. libcups is opened on the first print,
// not linked: it pulls in some twenty libraries (TLS, Kerberos, service
// discovery) that a start without printing has no use for. Talking to CUPS
// ourselves also tells us when a job is refused, which Qt's print engine
// lets pass without a word.
#include "afdrukweg.h"

#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <optional>

using std::chrono::milliseconds;

namespace {

struct Cups
{
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) poort = nullptr;
    decltype(&cupsEncryption) versleuteling = nullptr;
    decltype(&httpConnect2) verbind = nullptr;
    decltype(&httpSetTimeout) wachttijd = nullptr;
    decltype(&httpClose) sluit = nullptr;
    decltype(&cupsGetNamedDest) bestemming = nullptr;
    decltype(&cupsFreeDests) bestemmingenVrij = nullptr;
    decltype(&cupsCopyDestInfo) info = nullptr;
    decltype(&cupsFreeDestInfo) infoVrij = nullptr;
    decltype(&cupsGetDestMediaDefault) papier = nullptr;
    decltype(&cupsPrintFile2) drukBestand = nullptr;
};

template <typename F> bool zoek(void *bibliotheek, const char *naam, F &functie)
{
    functie = reinterpret_cast<F>(dlsym(bibliotheek, naam));
    return functie != nullptr;
}

std::optional<Cups> laadCups()
{
    void *bibliotheek = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!bibliotheek)
        return std::nullopt;
    Cups c;
    const bool compleet = zoek(bibliotheek, "cupsServer", c.server) &&
                          zoek(bibliotheek, "ippPort", c.poort) &&
                          zoek(bibliotheek, "cupsEncryption", c.versleuteling) &&
                          zoek(bibliotheek, "httpConnect2", c.verbind) &&
                          zoek(bibliotheek, "httpSetTimeout", c.wachttijd) &&
                          zoek(bibliotheek, "httpClose", c.sluit) &&
                          zoek(bibliotheek, "cupsGetNamedDest", c.bestemming) &&
                          zoek(bibliotheek, "cupsFreeDests", c.bestemmingenVrij) &&
                          zoek(bibliotheek, "cupsCopyDestInfo", c.info) &&
                          zoek(bibliotheek, "cupsFreeDestInfo", c.infoVrij) &&
                          zoek(bibliotheek, "cupsGetDestMediaDefault", c.papier) &&
                          zoek(bibliotheek, "cupsPrintFile2", c.drukBestand);
    if (!compleet)
        return std::nullopt;
    return c;
}

// Loaded once, by whichever print comes first; nothing when CUPS is missing.
const Cups *cups()
{
    static const std::optional<Cups> geladen = laadCups();
    return geladen ? &*geladen : nullptr;
}

// libcups asks this whenever a wait on the server runs out; 0 ends the wait.
int geefOp(http_t *, void *)
{
    return 0;
}

// A connection to the print server whose every wait ends by the deadline.
class Verbinding
{
  public:
    Verbinding(const Cups &c, milliseconds grens)
        : c(c), einde(std::chrono::steady_clock::now() + grens)
    {
        const int msec = int(std::min<milliseconds::rep>(grens.count(), INT_MAX));
        http = c.verbind(c.server(), c.poort(), nullptr, AF_UNSPEC, c.versleuteling(), 1, msec,
                         nullptr);
        if (http)
            c.wachttijd(http, grens.count() / 1000.0, geefOp, nullptr);
    }
    ~Verbinding()
    {
        if (http)
            c.sluit(http);
    }
    Verbinding(const Verbinding &) = delete;

    // Whether a failure came from waiting out the bound rather than an answer.
    bool teLaat() const { return std::chrono::steady_clock::now() >= einde; }
    Verbinding &operator=(const Verbinding &) = delete;

    const Cups &c;
    const std::chrono::steady_clock::time_point einde;
    http_t *http = nullptr;
};

// Where CUPS does not say, the paper of the user's region.
QPageLayout standaardPapier()
{
    const bool amerikaans = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(amerikaans ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

QPageLayout papierVan(const Verbinding &verbinding, cups_dest_t *bestemming)
{
    const Cups &c = verbinding.c;
    cups_dinfo_t *info = c.info(verbinding.http, bestemming);
    cups_size_t maat{};
    const bool bekend =
        info && c.papier(verbinding.http, bestemming, info, CUPS_MEDIA_FLAGS_DEFAULT, &maat);
    if (info)
        c.infoVrij(info);
    if (!bekend || maat.width <= 0 || maat.length <= 0)
        return standaardPapier();
    // CUPS gives hundredths of a millimetre.
    return QPageLayout(
        QPageSize(QSizeF(maat.width / 100.0, maat.length / 100.0), QPageSize::Millimeter),
        QPageLayout::Portrait,
        QMarginsF(maat.left / 100.0, maat.top / 100.0, maat.right / 100.0, maat.bottom / 100.0),
        QPageLayout::Millimeter);
}

} // namespace

Afdruk zoekStandaardprinter(Bestemming &bestemming, milliseconds grens)
{
    const Cups *c = cups();
    if (!c)
        return Afdruk::GeenPrinter;
    const Verbinding verbinding(*c, grens);
    // No print server to be reached is, to the user, no printer set up.
    if (!verbinding.http)
        return verbinding.teLaat() ? Afdruk::GeenAntwoord : Afdruk::GeenPrinter;
    cups_dest_t *standaard = c->bestemming(verbinding.http, nullptr, nullptr);
    if (!standaard)
        return verbinding.teLaat() ? Afdruk::GeenAntwoord : Afdruk::GeenPrinter;
    bestemming.naam = QString::fromUtf8(standaard->name);
    bestemming.opmaak = papierVan(verbinding, standaard);
    c->bestemmingenVrij(1, standaard);
    return verbinding.teLaat() ? Afdruk::GeenAntwoord : Afdruk::Gelukt;
}

Afdruk tekenPagina(const Bestemming &bestemming, const QList<QPicture> &paginas, QSize formaat,
                   const QString &titel, const QString &pdf)
{
    QPdfWriter pagina(pdf);
    pagina.setPageLayout(bestemming.opmaak);
    pagina.setTitle(titel);
    // Fonts are played back at the page's resolution: with the recording's
    // own, the texts keep their size relative to the controls.
    pagina.setResolution(paginas.value(0).logicalDpiY());
    QPainter painter;
    if (!painter.begin(&pagina))
        return Afdruk::Mislukt;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        if (i > 0 && !pagina.newPage())
            return Afdruk::Mislukt;
        painter.save();
        speelAf(painter, QSizeF(pagina.width(), pagina.height()), paginas[i], formaat);
        painter.restore();
    }
    return painter.end() ? Afdruk::Gelukt : Afdruk::Mislukt;
}

Afdruk geefAf(const Bestemming &bestemming, const QString &pdf, const QString &titel,
              milliseconds grens)
{
    const Cups *c = cups();
    if (!c)
        return Afdruk::Mislukt;
    const Verbinding verbinding(*c, grens);
    // A job number of 0 means the printer did not take it.
    const int baan = verbinding.http
                         ? c->drukBestand(verbinding.http, bestemming.naam.toUtf8().constData(),
                                          QFile::encodeName(pdf).constData(),
                                          titel.toUtf8().constData(), 0, nullptr)
                         : 0;
    if (baan > 0)
        return Afdruk::Gelukt;
    return verbinding.teLaat() ? Afdruk::GeenAntwoord : Afdruk::Mislukt;
}
