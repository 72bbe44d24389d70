/*
 * Reads the command line first, then either runs the job without a window and returns its status,
 * or builds the QApplication under a SchermWacht and enters the event loop with frmZolt.
 */
#include "frmzolt.h"
#include "opdrachtregel.h"
#include "scherm.h"
#include "webadres.h"
#include "zonderscherm.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // These must be set before leesOpdrachtregel(): --version prints the name and version and ends
    // the program in there.
    QCoreApplication::setApplicationName(QStringLiteral("versleping"));
    QCoreApplication::setOrganizationName(QStringLiteral("versleping"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VERSLEPING_VERSIE));
    const Opdracht opdracht = leesOpdrachtregel(argc, argv);
    webadresVoorDezeStart(opdracht.webadres);
    if (opdracht.koppeling || !opdracht.pdf.isEmpty())
        return zonderScherm(opdracht, argc, argv);

    auto wacht = std::make_unique<SchermWacht>();
    QApplication app(argc, argv);
    wacht.reset();
    // Names the installed desktop entry, so docks show its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(VERSLEPING_ID));
    frmZolt venster;
    if (!opdracht.werk.isEmpty())
        venster.open(opdracht.werk);
    return app.exec();
}
