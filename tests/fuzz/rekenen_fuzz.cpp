// Arbitrary input for both calculators, read and calculated by the rules
// exactly as the window has them, under a few regional settings. The input
// is a series of rounds, so that what one calculation leaves in the working
// values is what the next one starts from. After every round the promises
// are checked:
// - every text reads as the same number, or is refused, by the desktop's
//   reader (Qt) and by the plain reader the browser uses, and every number
//   read is written alike by both;
// - the rules come to the same outcome with either reader;
// - a calculation that is refused, or finds no bends, changes nothing;
// - a result is empty, "e" or a whole number's text: never "inf", "nan" or "-0";
// - A and B, once set, are a row of the bend table;
// - the lower calculator's shift, fed back into the upper one, gives the
//   sections' own length between the bends, to within what rounding the
//   shift to whole millimetres can cost.
#include "bochtmaten.h"
#include "rekenen.h"
#include "systeemgetallen.h"
#include "talen.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

using regels::Afloop;
using regels::InvoerBoven;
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
        faal("a refusal changed the working values", afloop.melding.tekst);
}

// The desktop's reader and the plain one, for one regional setting.
struct Lezers
{
    SysteemGetallen qt;
    regels::NotatieGetallen plat;
};

void controleerLezers(const std::string &tekst, const Lezers &lezers)
{
    const auto qt = lezers.qt.lees(tekst);
    const auto plat = lezers.plat.lees(tekst);
    const bool zelfde = qt.has_value() == plat.has_value() &&
                        (!qt || (*qt == *plat && std::signbit(*qt) == std::signbit(*plat)));
    if (!zelfde)
        faal("the readers disagree on", "\"" + tekst + "\": Qt " +
                                            (qt ? std::to_string(*qt) : "refuses") + ", plain " +
                                            (plat ? std::to_string(*plat) : "refuses"));
    if (qt && lezers.qt.schrijf(*qt) != lezers.plat.schrijf(*qt))
        faal("the writers disagree on", lezers.qt.schrijf(*qt) + " vs " + lezers.plat.schrijf(*qt));
}

// One calculation with each reader: the same outcome and the same values.
template <typename Reken>
Afloop rekenMetBeide(Werkwaarden &w, Werkwaarden &wPlat, const Lezers &lezers, Reken reken)
{
    const Afloop afloop = reken(w, lezers.qt);
    const Afloop plat = reken(wPlat, lezers.plat);
    if (afloop.soort != plat.soort || !(afloop.melding == plat.melding) || !gelijk(w, wPlat))
        faal("the rules differ between the readers",
             afloop.melding.tekst + " vs " + plat.melding.tekst);
    return afloop;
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
void controleerTerugweg(const Werkwaarden &onder, const regels::Getallen &getallen)
{
    if (!versleping::zoekBochtmaat(onder.Diameter2, onder.Hoek2) || onder.Hoek2 <= 0 ||
        onder.Hoek2 >= 90)
        return;
    Werkwaarden boven = onder;
    boven.Hoek = onder.Hoek2; // as picked from the upper list
    const InvoerBoven invoer{getallen.schrijf(onder.Hoek2), getallen.schrijf(onder.Diameter2),
                             onder.VerHor};
    if (regels::rekenBoven(boven, invoer, getallen).soort != Afloop::Berekend)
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

const double hoeken[] = {15, 30, 45};

// One round: a pick byte, then the texts, one a line.
void speelRonde(const QByteArray &ronde, Werkwaarden &w, Werkwaarden &wPlat, const Lezers &lezers)
{
    if (ronde.isEmpty())
        return;
    const auto keuze = static_cast<unsigned char>(ronde[0]) % 4;
    if (keuze > 0)
        w.Hoek = wPlat.Hoek = hoeken[keuze - 1];
    QList<QByteArray> velden = ronde.mid(1).split('\n');
    while (velden.size() < 9)
        velden << QByteArray();
    const auto veld = [&velden](int i) { return velden[i].toStdString(); };
    for (int i = 0; i < 9; ++i)
        controleerLezers(veld(i), lezers);

    Werkwaarden voor = w;
    Afloop afloop = rekenMetBeide(w, wPlat, lezers, [&](Werkwaarden &ww, const auto &getallen) {
        return regels::rekenBoven(ww, {veld(0), veld(1), veld(2)}, getallen);
    });
    controleerAfloop(afloop, voor, w);
    controleerWaarden(w);

    voor = w;
    afloop = rekenMetBeide(w, wPlat, lezers, [&](Werkwaarden &ww, const auto &getallen) {
        return regels::rekenOnder(ww, {veld(3), veld(4), veld(5), veld(6), veld(7), veld(8)},
                                  getallen);
    });
    controleerAfloop(afloop, voor, w);
    controleerWaarden(w);
    if (afloop.soort == Afloop::Berekend)
        controleerTerugweg(w, lezers.qt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const std::vector<Lezers> alleLezers = [] {
        std::vector<Lezers> lijst;
        for (const char *naam : testtalen)
            lijst.push_back({SysteemGetallen(QLocale(QString::fromLatin1(naam))),
                             regels::NotatieGetallen(*notatieVoor(naam))});
        return lijst;
    }();
    const Lezers &lezers = alleLezers[data[0] % alleLezers.size()];
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    Werkwaarden w, wPlat;
    for (const QByteArray &ronde : rest.split('\x1e'))
        speelRonde(ronde, w, wPlat, lezers);
    return 0;
}
