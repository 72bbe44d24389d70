#include "opdrachtregel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace {

// Qt's parser writes its own headings and messages in English; this gives
// them in Dutch, like every other text of the program, whatever the user's
// language and without a translation file to install.
class NederlandseOpdrachtregel : public QTranslator
{
  public:
    QString translate(const char *context, const char *tekst, const char *, int) const override
    {
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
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

    bool isEmpty() const override { return false; }
};

// The options QGuiApplication and QApplication take for themselves, with a
// value or without; the window's toolkit reads them later.
void laatToolkitOptiesDoor(QCommandLineParser &opdrachtregel)
{
    const char *const metWaarde[] = {
        "platform",        "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
        "display",         "geometry",           "name",          "title",
        "style",           "stylesheet",         "qmljsdebugger"};
    const char *const zonderWaarde[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *naam : metWaarde) {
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

void leesOpdrachtregel(int argc, char *argv[])
{
    // A core application is enough to read the line and speak Dutch; it is
    // gone again before the window's toolkit looks for a screen.
    int aantal = argc;
    QCoreApplication kern(aantal, argv);
    NederlandseOpdrachtregel vertaling;
    QCoreApplication::installTranslator(&vertaling);
    QCommandLineParser opdrachtregel;
    // "-platform" is one option, as Qt's own programs read it, not six letters.
    opdrachtregel.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    opdrachtregel.setApplicationDescription(
        QStringLiteral("Berekent een versleping in een dubbelwandig rookgaskanaal."));
    opdrachtregel.addHelpOption();
    opdrachtregel.addVersionOption();
    laatToolkitOptiesDoor(opdrachtregel);
    opdrachtregel.process(kern);
    QCoreApplication::removeTranslator(&vertaling);
}
