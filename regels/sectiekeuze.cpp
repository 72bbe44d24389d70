#include "sectiekeuze.h"

#include "allehoeken.h"
#include "getallen.h"
#include "keuzelijsten.h"

#include <algorithm>
#include <charconv>

using versleping::Sectiekeuze;

namespace regels {

namespace {

// The value of a list's own text, a whole number.
double waardeVan(const std::string &tekst)
{
    int waarde = 0;
    std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
    return waarde;
}

bool inLijst(const std::vector<std::string> &diameters, double diameter)
{
    return std::any_of(diameters.begin(), diameters.end(),
                       [&](const std::string &tekst) { return waardeVan(tekst) == diameter; });
}

// The angle searched for, and every other angle whose list offers the
// diameter: the search for the picked one already found bends, even for a
// diameter typed in rather than picked.
std::vector<versleping::Hoekbocht> hoekenVoor(const Zoekvraag &vraag, bool alleHoeken)
{
    std::vector<versleping::Hoekbocht> uit;
    for (const std::string &tekst : hoeken()) {
        const double hoek = waardeVan(tekst);
        const bool gevraagd = hoek == vraag.hoek;
        if (!gevraagd && !(alleHoeken && inLijst(*diametersVoor(tekst), vraag.diameter)))
            continue;
        if (const auto bocht = versleping::zoekBochtmaat(vraag.diameter, hoek))
            uit.push_back({hoek, *bocht});
    }
    return uit;
}

std::vector<std::string> cellen(const Sectiekeuze &optie, bool metHoek)
{
    const auto gewoon = rij(optie);
    std::vector<std::string> uit;
    if (metHoek)
        uit.push_back(versleping::tekst(optie.hoek));
    uit.insert(uit.end(), gewoon.begin(), gewoon.end());
    return uit;
}

// Among the options that other choices leave, the one of least height.
const Sectiekeuze &laagste(const std::vector<Sectiekeuze> &opties)
{
    return *std::min_element(opties.begin(), opties.end(), [](const auto &a, const auto &b) {
        return a.verschuiving.verticaal < b.verschuiving.verticaal;
    });
}

std::string waaromGeen(const std::vector<versleping::Hoekbocht> &hoeken, const Zoekvraag &vraag,
                       versleping::Zoekgrenzen grenzen, const Getallen &getallen)
{
    if (grenzen.hoogste) {
        const double hoogste = *grenzen.hoogste;
        grenzen.hoogste.reset();
        const auto zonderHoogte = versleping::zoekSecties(hoeken, vraag.gewenst, grenzen);
        if (!zonderHoogte.empty()) {
            const Sectiekeuze &l = laagste(zonderHoogte);
            return "Geen combinatie past in een hoogte van " + getallen.schrijf(hoogste) +
                   " mm. De laagste is " + versleping::tekst(l.verschuiving.verticaal) +
                   " mm hoog, bij " + versleping::tekst(l.hoek) + "\u00b0.";
        }
    }
    if (grenzen.minstens)
        return "Geen combinatie geeft de gewenste versleping of tot " +
               getallen.schrijf(versleping::grootsteAfwijking) + " mm meer.";
    return "Geen combinatie van secties past bij deze keuze.";
}

} // namespace

Keuzetabel kiesSecties(const Zoekvraag &vraag, const Zoekkeuze &keuze, const Getallen &getallen)
{
    Keuzetabel tabel;
    versleping::Zoekgrenzen grenzen;
    grenzen.minstens = keuze.minstens;
    if (!keuze.hoogte.empty()) {
        const auto hoogte = getallen.lees(keuze.hoogte);
        tabel.hoogteOngeldig = !hoogte || !(*hoogte > 0);
        if (!tabel.hoogteOngeldig)
            grenzen.hoogste = hoogte;
    }
    const auto hoeken = hoekenVoor(vraag, keuze.alleHoeken);
    tabel.opties = versleping::zoekSecties(hoeken, vraag.gewenst, grenzen);

    if (keuze.alleHoeken)
        tabel.kolommen.push_back(hoekTitel);
    tabel.kolommen.insert(tabel.kolommen.end(), kolomtitels().begin(), kolomtitels().end());
    if (grenzen.hoogste) {
        tabel.hoogte = grenzen.hoogste;
        tabel.kolommen.push_back(overTitel);
    }
    for (const Sectiekeuze &optie : tabel.opties) {
        tabel.rijen.push_back(cellen(optie, keuze.alleHoeken));
        if (tabel.hoogte) {
            tabel.recht.push_back(
                versleping::vulRecht(*tabel.hoogte - optie.verschuiving.verticaal));
            tabel.rijen.back().push_back(getallen.schrijf(tabel.recht.back().over));
        }
    }
    if (tabel.opties.empty())
        tabel.geenOptie = waaromGeen(hoeken, vraag, grenzen, getallen);
    return tabel;
}

int rijNaWijziging(const Keuzetabel &tabel, const std::optional<Sectiekeuze> &vorige,
                   const Zoekvraag &vraag)
{
    const auto &opties = tabel.opties;
    const auto rijVan = [&](auto past) {
        const auto gevonden = std::find_if(opties.begin(), opties.end(), past);
        return gevonden == opties.end() ? -1 : int(gevonden - opties.begin());
    };
    if (vorige) {
        const int zelfde = rijVan([&](const Sectiekeuze &o) {
            return o.hoek == vorige->hoek && o.n1000 == vorige->n1000 && o.n500 == vorige->n500 &&
                   o.n330 == vorige->n330 && o.n200 == vorige->n200;
        });
        if (zelfde >= 0)
            return zelfde;
    }
    const int vanHoek = rijVan([&](const Sectiekeuze &o) { return o.hoek == vraag.hoek; });
    if (vanHoek >= 0)
        return vanHoek;
    return opties.empty() ? -1 : 0;
}

} // namespace regels
