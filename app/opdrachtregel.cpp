/*
 * Turns argv into an Opdracht, or ends the process with a message. leesOpdrachtregel() sets up a
 * short-lived core application and a translator with a built-in table, registers the toolkit's
 * options beside the program's own, and lets Qt's parser run. What the parser accepts is then
 * checked for combinations it cannot judge, and weiger() ends the program on the first one that is
 * wrong. A caller that gets an Opdracht back can therefore rely on those checks.
 */
#include "opdrachtregel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's parser writes its own headings and messages in English; this gives
// them in Dutch, like every other text of the program, whatever the user's
// language and without a translation file to install.
class NederlandseOpdrachtregel : public QTranslator
{
  public:
    // A null string tells Qt that this translator has no answer, and the source text is then used.
    // Other contexts get that at once.
    QString translate(const char *context, const char *tekst, const char *, int) const override
    {
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        // The keys must equal Qt's source texts to the letter, since a text not found here stays
        // English. The parser fills in %1 afterwards, so each translation keeps it.
        static const QHash<QByteArray, QString> nederlands{
            {"Usage: %1", QStringLiteral("Gebruik: %1")},
            {"[options]", QStringLiteral("[opties]")},
            {"Options:", QStringLiteral("Opties:")},
            {"Arguments:", QStringLiteral("Argumenten:")},
            {"Displays help on commandline options.",
             QStringLiteral("Toont de hulp bij de opties.")},
            {"Displays help including Qt specific options.",
             QStringLiteral("Toont de hulp, met de opties van Qt.")},
            {"Displays version information.", QStringLiteral("Toont het versienummer.")},
            {"Unknown option '%1'.", QStringLiteral("Onbekende optie '%1'.")},
            {"Unknown options: %1.", QStringLiteral("Onbekende opties: %1.")},
            {"Missing value after '%1'.", QStringLiteral("Er ontbreekt een waarde na '%1'.")},
            {"Unexpected value after '%1'.", QStringLiteral("Onverwachte waarde na '%1'.")},
        };
        return nederlands.value(tekst);
    }

    // The base class counts as empty until a translation file is loaded; here the texts are in the
    // code.
    bool isEmpty() const override { return false; }
};

// The options QGuiApplication and QApplication take for themselves, with a
// value or without; the window's toolkit reads them later.
void laatToolkitOptiesDoor(QCommandLineParser &opdrachtregel)
{
    // An option must stand in the right list. Were "platform" listed without a value, "-platform
    // offscreen" would leave "offscreen" over as the job to open.
    const char *const metWaarde[] = {
        "platform",        "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
        "display",         "geometry",           "name",          "title",
        "style",           "stylesheet",         "qmljsdebugger"};
    const char *const zonderWaarde[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *naam : metWaarde) {
        // The value's name is what makes the parser take the next argument as a value.
        QCommandLineOption optie(QString::fromLatin1(naam), {}, QStringLiteral("waarde"));
        optie.setFlags(QCommandLineOption::HiddenFromHelp);
        opdrachtregel.addOption(optie);
    }
    for (const char *naam : zonderWaarde) {
        QCommandLineOption optie(QString::fromLatin1(naam));
        optie.setFlags(QCommandLineOption::HiddenFromHelp);
        opdrachtregel.addOption(optie);
    }
}

} // namespace

namespace {

// exit() does not unwind the stack, so the caller's local objects are not destroyed. Because it
// never returns, the checks below need no return of their own.
[[noreturn]] void weiger(const QString &tekst)
{
    fprintf(stderr, "versleping: %s\n", qUtf8Printable(tekst));
    ::exit(1);
}

} // namespace

Opdracht leesOpdrachtregel(int argc, char *argv[])
{
    // A core application is enough to read the line and speak Dutch; it is
    // gone again before the window's toolkit looks for a screen.
    int aantal = argc;
    QCoreApplication kern(aantal, argv);
    NederlandseOpdrachtregel vertaling;
    // Needs kern to exist, and must come before addHelpOption() and addVersionOption(), which
    // translate their descriptions as they are added.
    QCoreApplication::installTranslator(&vertaling);
    QCommandLineParser opdrachtregel;
    // "-platform" is one option, as Qt's own programs read it, not six letters.
    opdrachtregel.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    opdrachtregel.setApplicationDescription(
        QStringLiteral("Berekent een versleping in een dubbelwandig rookgaskanaal."));
    opdrachtregel.addHelpOption();
    opdrachtregel.addVersionOption();
    laatToolkitOptiesDoor(opdrachtregel);
    const QCommandLineOption webadres(
        QStringLiteral("webadres"),
        QStringLiteral("Het adres van de pagina voor koppelingen en QR-codes, voor deze start."),
        QStringLiteral("URL"));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QStringLiteral("Schrijft het plan van het werk als PDF en stopt, zonder venster."),
        QStringLiteral("UIT.pdf"));
    const QCommandLineOption koppeling(
        QStringLiteral("koppeling"),
        QStringLiteral("Toont de koppeling van het werk en stopt, zonder venster."));
    opdrachtregel.addOptions({webadres, pdf, koppeling});
    opdrachtregel.addPositionalArgument(
        QStringLiteral("WERK"),
        QStringLiteral("Een werk om te openen: een .versleping-bestand of een koppeling."),
        QStringLiteral("[WERK]"));
    // Ends the program itself for help, version and parse errors, so every option must be
    // registered by now. Below this line the arguments are well-formed.
    opdrachtregel.process(kern);
    QCoreApplication::removeTranslator(&vertaling);

    Opdracht opdracht;
    const QStringList werken = opdrachtregel.positionalArguments();
    if (werken.size() > 1)
        weiger(QStringLiteral("geef hoogstens \u00e9\u00e9n werk om te openen."));
    // Empty when no job was given.
    opdracht.werk = werken.value(0);
    opdracht.webadres = opdrachtregel.value(webadres);
    if (opdrachtregel.isSet(webadres) &&
        !(opdracht.webadres.startsWith(QStringLiteral("https://")) ||
          opdracht.webadres.startsWith(QStringLiteral("http://"))))
        weiger(QStringLiteral("--webadres: geen webadres; het begint met https:// of http://."));
    opdracht.pdf = opdrachtregel.value(pdf);
    opdracht.koppeling = opdrachtregel.isSet(koppeling);
    // "--pdf=" counts as set but has an empty value. main() recognises the option by a non-empty
    // pdf alone, so without this check it would open a window instead.
    if (opdrachtregel.isSet(pdf) && opdracht.pdf.isEmpty())
        weiger(QStringLiteral("--pdf: geef de naam van het PDF-bestand."));
    // After the check above, a non-empty pdf means the same as --pdf being given.
    if (opdracht.koppeling && !opdracht.pdf.isEmpty())
        weiger(QStringLiteral("--pdf en --koppeling gaan niet samen."));
    if ((opdracht.koppeling || !opdracht.pdf.isEmpty()) && opdracht.werk.isEmpty())
        weiger(QStringLiteral("--pdf en --koppeling hebben een werk nodig: een bestand of "
                              "een koppeling."));
    return opdracht;
}
