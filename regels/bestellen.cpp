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

std::vector<std::string> bestellijst(const Plan &plan, const Getallen &getallen)
{
    const Sectiekeuze &k = plan.keuze;
    const versleping::Rechtvulling recht = plan.recht.value_or(versleping::Rechtvulling{});
    std::vector<std::string> lijst{"2" + maal + bocht(plan.vraag, k, getallen)};
    const std::pair<long long, const char *> secties[] = {{k.n1000 + recht.n1000, "1000"},
                                                          {k.n500 + recht.n500, "500"},
                                                          {k.n330 + recht.n330, "330"},
                                                          {k.n200 + recht.n200, "200"}};
    for (const auto &[aantal, lengte] : secties)
        if (aantal > 0)
            lijst.push_back(tekst(double(aantal)) + maal + "sectie " + lengte + " mm" +
                            diameter(plan.vraag, getallen));
    return lijst;
}

std::string bestelplan(const Plan &plan, const Getallen &getallen)
{
    const Sectiekeuze &k = plan.keuze;
    std::string tekstplan =
        "Hoek: " + getallen.schrijf(k.hoek) + "\u00b0\n" +
        "Diameter: " + getallen.schrijf(plan.vraag.diameter) + " mm\n" +
        "Gewenste horizontale versleping: " + getallen.schrijf(plan.vraag.gewenst) + " mm\n" +
        "Verkregen horizontale versleping: " + tekst(k.verschuiving.horizontaal) +
        " mm (afwijking " + afwijkingTekst(k.afwijking) + " mm)\n" +
        "Hoogte: " + tekst(k.verschuiving.verticaal) + " mm\n";
    if (plan.hoogte && plan.recht)
        tekstplan += "Beschikbare hoogte: " + getallen.schrijf(*plan.hoogte) + " mm\n" +
                     rechtRegel(plan) + "\n" + overRegel(plan, getallen) + "\n";
    tekstplan += "Bestellen:\n";
    for (const std::string &regel : bestellijst(plan, getallen))
        tekstplan += regel + "\n";
    return tekstplan;
}

} // namespace regels
