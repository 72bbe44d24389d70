// Arbitrary choices for the build-up in Zoek secties, typed key by key in
// any order of the fields, as the dialogs read them. After every key the
// promises are checked for every row:
// - no text shown, copied or drawn says "inf" or "nan";
// - a build-up leaves 3 mm or more for each section, 3 mm along the slope
//   for those between the bends, and within the allowed leftover unless it
//   says it could not;
// - no joint lies in a passage or within 50 mm of it, at either depth, the
//   top too unless the available height lies there, and the offset lies
//   clear of every passage; the top stands above every passage whose
//   margin ends at or below the available height;
// - the run fits its height at either depth.
// libFuzzer's own timeout catches a key that takes too long.
#include "bestellen.h"
#include "naden.h"
#include "opbouwregels.h"
#include "plan.h"
#include "plantekening.h"
#include "sectiekeuze.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void faal(const char *wat, const std::string &waarde = {})
{
    std::fprintf(stderr, "broken promise: %s %s\n", wat, waarde.c_str());
    std::abort();
}

void geenOneindig(const std::string &tekst)
{
    for (const char *fout : {"inf", "nan", "Inf", "NaN"})
        if (tekst.find(fout) != std::string::npos)
            faal("a number shown as", tekst);
}

// A height, under the 53 mm rule, and how much higher the joint may sit if
// the sections under it sit 50 mm deep, clear of every passage's margin.
bool vrij(double laag, double hoog, const std::vector<versleping::Doorvoer> &doorvoeren)
{
    for (const auto &d : doorvoeren)
        if (hoog > d.van - versleping::doorvoerMarge && laag < d.tot + versleping::doorvoerMarge)
            return false;
    return true;
}

void controleerOpbouw(const regels::Plan &plan)
{
    const versleping::Opbouw &o = *plan.opbouw;
    if (!o.gevonden())
        return;
    // What the sections between the bends add when they sit 50 mm deep.
    const double rek = versleping::verspringing(plan.keuze).rek;
    const int n = o.secties();
    if (o.over < 3 * n + rek - 1e-6)
        faal("less than 3 mm a section", std::to_string(o.over));
    if (o.soort == versleping::Opbouw::Binnen && o.over > plan.opbouwkeuze.maxOver + 1e-6)
        faal("more left than allowed", std::to_string(o.over));
    const auto bocht = versleping::zoekBochtmaat(plan.vraag.diameter, plan.keuze.hoek);
    const auto stukken = versleping::stukken(o, plan.keuze, *bocht);
    // A passage from the available height up lies beyond the run.
    std::vector<versleping::Doorvoer> doorvoeren;
    for (const auto &d : plan.opbouwkeuze.doorvoeren)
        if (d.van < *plan.hoogte)
            doorvoeren.push_back(d);
    // What fills the rest meets the top, so it is held to the passages too,
    // but where the available height lies in one.
    const std::size_t naden = stukken.size() - (o.topIn ? 1 : 0);
    for (const auto &d : doorvoeren)
        if (d.tot + versleping::doorvoerMarge <= *plan.hoogte &&
            *plan.hoogte - o.over < d.tot + versleping::doorvoerMarge - 1e-6)
            faal("the top under a passage", std::to_string(*plan.hoogte - o.over));
    int recht = 0;
    bool boven = false;
    for (std::size_t i = 0; i < naden; ++i) {
        const auto &s = stukken[i];
        boven = boven || s.rol != versleping::Stuk::Recht;
        if (s.rol != versleping::Stuk::Recht)
            continue;
        ++recht;
        const double spreiding = 3 * recht + (boven ? rek : 0);
        // The top exactly, where the available height has a fraction.
        const double naad = i + 1 == stukken.size() ? *plan.hoogte - o.over : s.naad;
        if (!vrij(naad, naad + spreiding, doorvoeren))
            faal("a joint in a passage", std::to_string(naad));
    }
    const double voet = o.voet();
    const int onder = int(o.onder.size());
    if (!vrij(voet, voet + plan.keuze.verschuiving.verticaal + 3 * onder + rek, doorvoeren))
        faal("the offset in a passage", std::to_string(voet));
    if (stukken.back().naad + 3 * n + rek > *plan.hoogte + 1e-6)
        faal("higher than the height at 50 mm", std::to_string(stukken.back().naad));
}

void controleer(const regels::Zoekvraag &vraag, const regels::Keuzetabel &tabel,
                const regels::Getallen &getallen)
{
    for (const auto &rij : tabel.rijen)
        for (const auto &cel : rij)
            geenOneindig(cel);
    for (int r = 0; r < int(tabel.opties.size()); ++r) {
        const auto plan = regels::planVoor(vraag, tabel, r);
        geenOneindig(regels::bestelplan(*plan, getallen));
        geenOneindig(regels::planTekening(*plan, getallen, 74, 225));
        if (plan->opbouw)
            controleerOpbouw(*plan);
    }
}

} // namespace

// Lines: the angle's and diameter's choice, the wanted shift, then the
// height, the leftover allowed and the passages, typed in the order the
// first byte gives.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    std::vector<std::string> regels(1);
    for (std::size_t i = 2; i < size && regels.size() <= 4; ++i) {
        if (data[i] == '\n')
            regels.emplace_back();
        else if (regels.back().size() < 40)
            regels.back() += char(data[i]);
    }
    regels.resize(4);
    static const double hoeken[] = {15, 30, 45};
    static const double diameters[] = {125, 150, 175, 200, 250, 300, 350, 400, 450};
    const regels::Zoekvraag vraag{hoeken[data[0] % 3], diameters[data[1] % 9],
                                  double(200 + (data[0] / 3) * 20)};
    static const regels::NotatieGetallen getallen{regels::Getalnotatie{}};
    regels::Zoekkeuze keuze{bool(data[1] & 0x80), "", false, "", ""};
    std::string regels::Zoekkeuze::*velden[] = {
        &regels::Zoekkeuze::hoogte, &regels::Zoekkeuze::maxOver, &regels::Zoekkeuze::doorvoeren};
    if (data[1] & 0x40)
        std::swap(velden[0], velden[2]);
    regels::Keuzetabel tabel = regels::kiesSecties(vraag, keuze, getallen);
    for (int v = 0; v < 3; ++v) {
        const std::string &tekst = regels[std::size_t(v + 1)];
        for (std::size_t n = 1; n <= tekst.size(); ++n) {
            keuze.*velden[v] = tekst.substr(0, n);
            tabel = regels::kiesSecties(vraag, keuze, getallen);
            controleer(vraag, tabel, getallen);
        }
    }
    return 0;
}
