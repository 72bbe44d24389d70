/*
 * Loads the qtbase_nl catalogue and installs it on the application object, which must already
 * exist; a failed load is not tried again.
 */
#include "qtvertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void laadQtVertaling()
{
    static QTranslator *vertaling = nullptr;
    if (vertaling)
        return;
    vertaling = new QTranslator(QCoreApplication::instance());
    if (vertaling->load(QStringLiteral("qtbase_nl"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(vertaling);
}
