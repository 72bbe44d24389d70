#include "bestellen.h"

#include "getallen.h"

using versleping::Sectiekeuze;
using versleping::tekst;

namespace regels {

namespace {

const std::string maal = " \u00d7 ";

// Every part is sold per diameter, so every line names it.
std::string diameter(const Zoekvraag &vraag, const Getallen &getallen)
{
    return " \u00d8" + getallen.schrijf(vraag.diameter);
}

std::string bocht(const Zoekvraag &vraag, const Sectiekeuze &keuze, const Getallen &getallen)
{
    return "bocht " + getallen.schrijf(keuze.hoek) + "\u00b0" + diameter(vraag, getallen);
}

} // namespace

std::vector<std::string> bestellijst(const Zoekvraag &vraag, const Sectiekeuze &keuze,
                                     const Getallen &getallen)
{
    std::vector<std::string> lijst{"2" + maal + bocht(vraag, keuze, getallen)};
    const std::pair<int, const char *> secties[] = {
        {keuze.n1000, "1000"}, {keuze.n500, "500"}, {keuze.n330, "330"}, {keuze.n200, "200"}};
    for (const auto &[aantal, lengte] : secties)
        if (aantal > 0)
            lijst.push_back(tekst(aantal) + maal + "sectie " + lengte + " mm" +
                            diameter(vraag, getallen));
    return lijst;
}

std::string bestelplan(const Zoekvraag &vraag, const Sectiekeuze &keuze, const Getallen &getallen)
{
    std::string plan =
        "Hoek: " + getallen.schrijf(keuze.hoek) + "\u00b0\n" +
        "Diameter: " + getallen.schrijf(vraag.diameter) + " mm\n" +
        "Gewenste horizontale versleping: " + getallen.schrijf(vraag.gewenst) + " mm\n" +
        "Verkregen horizontale versleping: " + tekst(keuze.verschuiving.horizontaal) +
        " mm (afwijking " + afwijkingTekst(keuze.afwijking) + " mm)\n" +
        "Hoogte: " + tekst(keuze.verschuiving.verticaal) + " mm\n" + "Bestellen:\n";
    for (const std::string &regel : bestellijst(vraag, keuze, getallen))
        plan += regel + "\n";
    return plan;
}

} // namespace regels
