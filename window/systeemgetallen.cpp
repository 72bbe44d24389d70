/*
 * Converts between double and text through one locale, held without group separators; both writers
 * use the fewest digits that read back as the same value, schrijf with an exponent where that is
 * shorter, schrijfVolledig without.
 */
#include "systeemgetallen.h"

#include <cmath>

SysteemGetallen::SysteemGetallen(const QLocale &taal) : m_taal(taal)
{
    m_taal.setNumberOptions(QLocale::OmitGroupSeparator);
}

std::optional<double> SysteemGetallen::lees(const std::string &tekst) const
{
    bool gelukt = false;
    const double getal = m_taal.toDouble(alsQString(tekst), &gelukt);
    if (!gelukt || !std::isfinite(getal))
        return std::nullopt;
    return getal;
}

std::string SysteemGetallen::schrijf(double getal) const
{
    return alsTekst(m_taal.toString(getal, 'g', QLocale::FloatingPointShortest));
}

std::string SysteemGetallen::schrijfVolledig(double getal) const
{
    return alsTekst(m_taal.toString(getal, 'f', QLocale::FloatingPointShortest));
}
