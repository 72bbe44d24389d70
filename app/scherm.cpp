#include "scherm.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

const char geenScherm[] = "versleping: geen beeldscherm gevonden om het venster op te tonen.\n"
                          "Start Versleping vanuit een grafische sessie, of wijs een scherm aan,\n"
                          "bijvoorbeeld: DISPLAY=:0 versleping\n";

struct Bericht
{
    QtMsgType soort;
    QByteArray categorie, bestand, functie;
    int regel;
    QString tekst;
};

QtMessageHandler vorige = nullptr;
QList<Bericht> achtergehouden;

// The toolkit's complaints about the screen come in English and say what
// the Dutch message says; they are kept back until it is clear whether the
// screen was found after all.
void opvang(QtMsgType soort, const QMessageLogContext &context, const QString &tekst)
{
    if (soort == QtFatalMsg) {
        std::fputs(geenScherm, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    achtergehouden.append(
        {soort, context.category, context.file, context.function, context.line, tekst});
}

} // namespace

SchermWacht::SchermWacht()
{
    vorige = qInstallMessageHandler(opvang);
}

SchermWacht::~SchermWacht()
{
    qInstallMessageHandler(vorige);
    // The screen was found: what the toolkit said on the way is said after all.
    for (const Bericht &bericht : std::as_const(achtergehouden)) {
        const QMessageLogContext context(bericht.bestand.constData(), bericht.regel,
                                         bericht.functie.constData(),
                                         bericht.categorie.constData());
        qt_message_output(bericht.soort, context, bericht.tekst);
    }
    achtergehouden.clear();
}
