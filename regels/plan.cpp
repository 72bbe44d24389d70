#include "plan.h"

#include "getallen.h"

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

} // namespace regels
