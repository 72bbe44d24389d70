/*
 * Holds the address in two places: one in memory for this start, which wins while it is not empty,
 * and one in QSettings.
 */
#include "webadres.h"

#include <QSettings>

namespace {

QString &voorDezeStart()
{
    static QString adres;
    return adres;
}

const QString sleutel = QStringLiteral("webadres");

} // namespace

QString webadres()
{
    if (!voorDezeStart().isEmpty())
        return voorDezeStart();
    return QSettings().value(sleutel).toString();
}

void bewaarWebadres(const QString &adres)
{
    QSettings instellingen;
    if (adres.isEmpty())
        instellingen.remove(sleutel);
    else
        instellingen.setValue(sleutel, adres);
    // Otherwise an address given for this start would go on hiding the one just saved.
    voorDezeStart().clear();
}

void webadresVoorDezeStart(const QString &adres)
{
    voorDezeStart() = adres;
}
