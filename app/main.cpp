#include "frmzolt.h"
#include "opdrachtregel.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("versleping"));
    QApplication::setApplicationVersion(QStringLiteral(VERSLEPING_VERSIE));
    // Names the installed desktop entry, so docks show its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(VERSLEPING_ID));
    leesOpdrachtregel(app);
    frmZolt venster;
    return app.exec();
}
