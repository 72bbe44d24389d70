#include "getaltekst.h"

#include <QLocale>

#include <cmath>

std::optional<double> naarGetal(const QString &tekst)
{
    bool gelukt = false;
    const double getal = QLocale::system().toDouble(tekst, &gelukt);
    if (!gelukt || !std::isfinite(getal))
        return std::nullopt;
    return getal;
}

QString naarTekst(const std::string &tekst)
{
    return QString::fromStdString(tekst);
}

QString getalTekst(double getal)
{
    QLocale taal = QLocale::system();
    taal.setNumberOptions(QLocale::OmitGroupSeparator);
    return taal.toString(getal, 'g', QLocale::FloatingPointShortest);
}
