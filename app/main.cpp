#include "frmzolt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    frmZolt venster;
    return app.exec();
}
