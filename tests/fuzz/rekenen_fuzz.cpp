// Arbitrary input for both calculators, read and calculated exactly as the
// window does, under a few regional settings. The input is a series of
// rounds, so that what one calculation leaves in the working values is what
// the next one starts from. After every round the promises are checked:
// - a calculation that is refused, or finds no bends, changes nothing;
// - a result is empty, "e" or a whole number's text: never "inf", "nan" or "-0";
// - A and B, once set, are a row of the bend table;
// - the lower calculator's shift, fed back into the upper one, gives the
//   sections' own length between the bends, to within what rounding the
//   shift to whole millimetres can cost.
#include "bochtmaten.h"
#include "getaltekst.h"
#include "invoer.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

using versleping::Werkwaarden;

namespace {

void faal(const char *wat, const std::string &waarde = {})
{
    std::fprintf(stderr, "broken promise: %s %s\n", wat, waarde.c_str());
    std::abort();
}

bool gelijk(const Werkwaarden &a, const Werkwaarden &b)
{
    // Bitwise for the numbers: a refusal must not even turn 0 into -0.
    const auto zelfde = [](double x, double y) {
        return std::signbit(x) == std::signbit(y) && (x == y || (std::isnan(x) && std::isnan(y)));
    };
    return a.A == b.A && a.B == b.B && a.Hoek == b.Hoek && zelfde(a.Diameter, b.Diameter) &&
           zelfde(a.HorVersleping, b.HorVersleping) && a.Lengte == b.Lengte &&
           a.Hoogte == b.Hoogte && zelfde(a.Hoek2, b.Hoek2) && zelfde(a.Diameter2, b.Diameter2) &&
           zelfde(a.Aantal1000, b.Aantal1000) && zelfde(a.Aantal500, b.Aantal500) &&
           zelfde(a.Aantal330, b.Aantal330) && zelfde(a.Aantal200, b.Aantal200) &&
           a.VerHor == b.VerHor && a.VerVerticaal == b.VerVerticaal;
}

void controleerUitkomst(const std::string &tekst)
{
    static const std::regex geheel("0|-?[1-9][0-9]*");
    if (!tekst.empty() && tekst != "e" && !std::regex_match(tekst, geheel))
        faal("result text", tekst);
}

void controleerWaarden(const Werkwaarden &w)
{
    for (const std::string *uitkomst : {&w.Lengte, &w.Hoogte, &w.VerHor, &w.VerVerticaal})
        controleerUitkomst(*uitkomst);
    if (w.A.has_value() != w.B.has_value())
        faal("A without B");
    if (!w.A)
        return;
    const double a = *w.A, b = *w.B;
    if (!((a == 121 && b == 71) || (a == 146 && b == 96) || (a == 162 && b == 112) ||
          (a == 196 && b == 146)))
        faal("A and B not a row", std::to_string(a) + "/" + std::to_string(b));
}

// Once refused or without bends, nothing may have changed.
void controleerAfloop(const Afloop &afloop, const Werkwaarden &voor, const Werkwaarden &na)
{
    if (afloop.soort != Afloop::Berekend && !gelijk(voor, na))
        faal("a refusal changed the working values", afloop.melding.toStdString());
}

double effectieveLengte(const Werkwaarden &w)
{
    double som = 0;
    for (const auto &[aantal, nominaal] : {std::pair{w.Aantal1000, 1000.0},
                                           {w.Aantal500, 500.0},
                                           {w.Aantal330, 330.0},
                                           {w.Aantal200, 200.0}})
        if (aantal > 0)
            som += aantal * nominaal - aantal * 53;
    return som;
}

// The shift the lower calculator found, typed into the upper one.
void controleerTerugweg(const Werkwaarden &onder, const QLocale &taal)
{
    if (!versleping::zoekBochtmaat(onder.Diameter2, onder.Hoek2) || onder.Hoek2 <= 0 ||
        onder.Hoek2 >= 90)
        return;
    Werkwaarden boven = onder;
    boven.Hoek = onder.Hoek2; // as picked from the upper list
    const InvoerBoven invoer{getalTekst(onder.Hoek2, taal), getalTekst(onder.Diameter2, taal),
                             QString::fromStdString(onder.VerHor)};
    if (rekenBoven(boven, invoer, taal).soort != Afloop::Berekend)
        return; // too large to show: refused, as it must be
    const double sectie = effectieveLengte(onder);
    const double sinus = std::sin(onder.Hoek2 * (3.14159265 / 180));
    const double speling = 0.5 / sinus + 1;
    if (boven.Lengte == "e") {
        if (sectie > speling)
            faal("no length between the bends for sections of", std::to_string(sectie));
        return;
    }
    const double lengte = std::stod(boven.Lengte);
    if (std::fabs(lengte - sectie) > speling)
        faal("shift fed back", boven.Lengte + " vs " + std::to_string(sectie));
}

const char *const talen[] = {"nl_NL", "en_US", "de_DE", "fr_FR", "C", "en_IN"};
const double hoeken[] = {15, 30, 45};

// One round: a pick byte, then the texts, one a line.
void speelRonde(const QByteArray &ronde, Werkwaarden &w, const QLocale &taal)
{
    if (ronde.isEmpty())
        return;
    const auto keuze = static_cast<unsigned char>(ronde[0]) % 4;
    if (keuze > 0)
        w.Hoek = hoeken[keuze - 1];
    QList<QByteArray> velden = ronde.mid(1).split('\n');
    while (velden.size() < 9)
        velden << QByteArray();
    const auto veld = [&velden](int i) { return QString::fromUtf8(velden[i]); };

    Werkwaarden voor = w;
    Afloop afloop = rekenBoven(w, {veld(0), veld(1), veld(2)}, taal);
    controleerAfloop(afloop, voor, w);
    controleerWaarden(w);

    voor = w;
    afloop = rekenOnder(w, {veld(3), veld(4), veld(5), veld(6), veld(7), veld(8)}, taal);
    controleerAfloop(afloop, voor, w);
    controleerWaarden(w);
    if (afloop.soort == Afloop::Berekend)
        controleerTerugweg(w, taal);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const QList<QLocale> locales = [] {
        QList<QLocale> lijst;
        for (const char *naam : talen)
            lijst << QLocale(QString::fromLatin1(naam));
        return lijst;
    }();
    const QLocale &taal = locales[data[0] % locales.size()];
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    Werkwaarden w;
    for (const QByteArray &ronde : rest.split('\x1e'))
        speelRonde(ronde, w, taal);
    return 0;
}
