#include "plan.h"

#include "bochtmaten.h"
#include "getallen.h"
#include "secties.h"

namespace regels {

std::optional<Plan> planVoor(const Zoekvraag &vraag, const Keuzetabel &tabel, int rij)
{
    if (rij < 0 || rij >= int(tabel.opties.size()))
        return std::nullopt;
    Plan plan{vraag, tabel.opties[std::size_t(rij)], tabel.hoogte, std::nullopt};
    if (tabel.hoogte && std::size_t(rij) < tabel.recht.size())
        plan.recht = tabel.recht[std::size_t(rij)];
    return plan;
}

bool planVolledig(const Keuzetabel &tabel)
{
    return !tabel.hoogteOngeldig;
}

std::string planBestandsnaam(const Plan &plan)
{
    const Getalnotatie neutraal;
    return "versleping-" + schrijfGetal(plan.keuze.hoek, neutraal) + "-" +
           schrijfGetal(plan.vraag.diameter, neutraal) + "-" +
           schrijfGetal(plan.vraag.gewenst, neutraal);
}

std::string rechtRegel(const Plan &plan)
{
    if (!plan.recht)
        return {};
    const versleping::Rechtvulling &r = *plan.recht;
    const std::pair<long long, const char *> secties[] = {
        {r.n1000, "1000"}, {r.n500, "500"}, {r.n330, "330"}, {r.n200, "200"}};
    std::string regel;
    for (const auto &[aantal, lengte] : secties)
        if (aantal > 0)
            regel += (regel.empty() ? "" : " + ") + versleping::tekst(double(aantal)) + " \u00d7 " +
                     lengte + " mm";
    return "Recht: " + (regel.empty() ? std::string("geen") : regel);
}

std::string overRegel(const Plan &plan, const Getallen &getallen)
{
    if (!plan.recht)
        return {};
    return "Over: " + getallen.schrijf(plan.recht->over) + " mm";
}

std::vector<std::string> schetsmaten(const Plan &plan, const Getallen &getallen)
{
    using versleping::tekst;
    const versleping::Sectiekeuze &k = plan.keuze;
    const double tussen =
        versleping::sectielengte({double(k.n1000), double(k.n500), double(k.n330), double(k.n200)});
    std::vector<std::string> maten;
    if (const auto bocht = versleping::zoekBochtmaat(plan.vraag.diameter, k.hoek))
        maten = {"A: " + tekst(bocht->A) + " mm", "B: " + tekst(bocht->B) + " mm"};
    maten.push_back("Lengte tussen de bochten: " + getallen.schrijf(tussen) + " mm");
    maten.push_back("Horizontale versleping: " + tekst(k.verschuiving.horizontaal) + " mm");
    maten.push_back("Verticale versleping: " + tekst(k.verschuiving.verticaal) + " mm");
    return maten;
}

} // namespace regels
