#include "frmzolt.h"
#include "opdrachtregel.h"
#include "scherm.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("versleping"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VERSLEPING_VERSIE));
    leesOpdrachtregel(argc, argv);

    auto wacht = std::make_unique<SchermWacht>();
    QApplication app(argc, argv);
    wacht.reset();
    // Names the installed desktop entry, so docks show its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(VERSLEPING_ID));
    frmZolt venster;
    return app.exec();
}
