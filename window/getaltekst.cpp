/*
 * Converts numbers to text and back by the rules of one regional format, and turns standard
 * strings into Qt strings.
 */
#include "getaltekst.h"

#include <QLocale>

#include <cmath>

std::optional<double> naarGetal(const QString &tekst, const QLocale &taal)
{
    bool gelukt = false;
    const double getal = taal.toDouble(tekst, &gelukt);
    if (!gelukt || !std::isfinite(getal))
        return std::nullopt;
    return getal;
}

QString naarTekst(const std::string &tekst)
{
    return QString::fromStdString(tekst);
}

QString getalTekst(double getal, const QLocale &taalVanGebruiker)
{
    QLocale taal = taalVanGebruiker;
    // In Dutch format 1234.5 becomes "1234,5" rather than "1.234,5".
    taal.setNumberOptions(QLocale::OmitGroupSeparator);
    return taal.toString(getal, 'g', QLocale::FloatingPointShortest);
}
