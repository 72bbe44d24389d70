// The shared tables read through Qt's own reading of each locale, as the
// desktop reads: Qt and the plain reader must come to the same outcome on
// every line, and write numbers alike.
#include "gevallen.h"
#include "systeemgetallen.h"
#include "talen.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

// Checks the project's own number reading and writing against Qt, one language tag at a time. The
// helper here turns a tag into a SysteemGetallen built on Qt's locale, and the table tests feed it
// the cases from getallen.txt and rekenen.txt. The other tests set the notation from notatieVoor
// beside Qt, first symbol by symbol and then through the text that regels::schrijfGetal and
// schrijf give for the same double.
SysteemGetallen qtVoor(const std::string &taal)
{
    return SysteemGetallen(QLocale(QString::fromStdString(taal)));
}

} // namespace

TEST(Talen, DeSymbolenZijnDieVanQt)
{
    for (const char *taal : testtalen) {
        const QLocale qt(QString::fromLatin1(taal));
        // The result is dereferenced without a check, so each language in testtalen must have a
        // notation.
        const auto notatie = *notatieVoor(taal);
        EXPECT_EQ(notatie.decimaal, qt.decimalPoint().toStdString()) << taal;
        EXPECT_EQ(notatie.groep, qt.groupSeparator().toStdString()) << taal;
        EXPECT_EQ(notatie.min, qt.negativeSign().toStdString()) << taal;
        EXPECT_EQ(notatie.plus, qt.positiveSign().toStdString()) << taal;
        EXPECT_EQ(notatie.exponent, qt.exponential().toStdString()) << taal;
        // Qt's zero digit is a string, since a digit outside the basic plane takes two UTF-16
        // units; toUcs4 joins these into the one code point compared here.
        EXPECT_EQ(notatie.nul, char32_t(qt.zeroDigit().toUcs4().at(0))) << taal;
    }
}

TEST(Getallentabel, QtLeestElkeRegelAlsVerwacht)
{
    const std::string pad = gevallenPad("getallen.txt");
    for (const Getalgeval &geval : leesGetalgevallen(pad)) {
        const auto gelezen = qtVoor(geval.taal).lees(geval.tekst);
        EXPECT_TRUE(zelfdeLezing(gelezen, geval.verwacht))
            << pad << ":" << geval.regel << ": " << geval.taal << " \"" << geval.tekst << "\" read "
            << lezing(gelezen) << ", expected " << lezing(geval.verwacht);
    }
}

TEST(Rekentabel, ElkGevalKomtMetQtUitZoalsVerwacht)
{
    const std::string pad = gevallenPad("rekenen.txt");
    for (const Rekengeval &geval : leesRekengevallen(pad))
        EXPECT_EQ(speel(geval, qtVoor(geval.taal)), "") << pad << ":" << geval.regel;
}

TEST(SchrijfGetal, ZoalsQtHetSchrijft)
{
    // The outcomes are compared as text, so 0 and -0.0 are separate cases although they are equal
    // as numbers. 4.9e-324 is the smallest positive double and 9007199254740992 is 2^53.
    const double getallen[] = {0,
                               -0.0,
                               1,
                               -1,
                               0.5,
                               1500.5,
                               1e6,
                               1.5e6,
                               12e6,
                               123456,
                               1234567,
                               1e-4,
                               0.001,
                               1e-5,
                               1.25e-7,
                               1e21,
                               1e100,
                               1e-300,
                               4.9e-324,
                               1.0 / 3,
                               2e15,
                               9007199254740992.0,
                               171,
                               1e15,
                               99999.5,
                               1e10,
                               12345678901.0};
    for (const char *taal : testtalen) {
        const SysteemGetallen qt = qtVoor(taal);
        const auto notatie = *notatieVoor(taal);
        for (const double getal : getallen)
            EXPECT_EQ(regels::schrijfGetal(getal, notatie), qt.schrijf(getal))
                << taal << " " << getal;
    }
}

TEST(SchrijfGetal, ZoalsQtHetSchrijftVoorElkeMachtVanTweeEnWillekeurigeGetallen)
{
    // The shortest digits are where writers most often part: at a power of
    // two the gaps to the neighbours differ, and at 16 and 17 digits the
    // nearest digits need not read back.
    const SysteemGetallen qt = qtVoor("en_US");
    const auto notatie = *notatieVoor("en_US");
    std::vector<double> getallen;
    // From the smallest subnormal, 2^-1074, to 2^1023, the largest finite power of two: 2098
    // values.
    for (int macht = -1074; macht < 1024; ++macht)
        getallen.push_back(std::ldexp(1.0, macht));
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 toeval(20261213);
    while (getallen.size() < 40000) {
        // Random bits rather than a random value spread the numbers over all exponents and both
        // signs. Patterns for infinity or NaN are dropped, and the loop draws on until the list
        // holds 40000.
        const std::uint64_t bits = toeval();
        double getal;
        std::memcpy(&getal, &bits, sizeof getal);
        if (std::isfinite(getal))
            getallen.push_back(getal);
    }
    // ASSERT stops at the first difference, which keeps one fault from printing thousands of
    // failures.
    for (const double getal : getallen)
        ASSERT_EQ(regels::schrijfGetal(getal, notatie), qt.schrijf(getal)) << getal;
}
