/*
 * Takes the texts of the two calculators through checking, reading and calculating, and stops at
 * the first thing that is wrong, with the message and the control it belongs to. The Werkwaarden
 * are the shared state: both calculations work on a copy, and uitkomst puts that copy back only
 * when no fault came out. The upper calculation depends on an earlier kiesHoek, as it takes its
 * angle from Hoek; the lower one reads its angle from the text it is given.
 */
#include "rekenen.h"

#include "bereken.h"
#include "bochtmaten.h"
#include "getallen.h"
#include "invoergetallen.h"
#include "keuzelijsten.h"
#include "uitleg.h"

#include <algorithm>
#include <cmath>
#include <optional>

using versleping::Fout;
using versleping::Werkwaarden;

namespace regels {

namespace {

Afloop weiger(Melding melding, std::string veld)
{
    return {Afloop::Geweigerd, std::move(melding), std::move(veld)};
}

// A number read from a text, or the message that refuses it.
struct Gelezen
{
    // Empty means refused, and then melding holds the reason; callers test this one.
    std::optional<double> getal;
    Melding melding;
};

Gelezen lees(const std::string &tekst, const std::string &veld, const Getallen &getallen)
{
    if (const auto getal = getallen.lees(tekst))
        return {getal, {}};
    return {std::nullopt, geenGetal(veld, tekst)};
}

Gelezen leesAantal(const std::string &tekst, const std::string &sectie, const Getallen &getallen)
{
    // An empty count gets a message that asks for it, rather than the one about a text that is not
    // a number.
    if (tekst.empty())
        return {std::nullopt, aantalInvoeren(sectie)};
    return lees(tekst, "Het aantal " + sectie + " secties", getallen);
}

// Both calculations end here once they have run. On a fault w is not touched, so the results of
// the previous calculation stay along with its input.
Afloop uitkomst(Fout fout, const std::string &veld, Werkwaarden &w, const Werkwaarden &nieuw)
{
    if (fout != Fout::Geen)
        return weiger(meldingVoor(fout), veld);
    w = nieuw;
    return {Afloop::Berekend, {}, {}};
}

// Only the counts can make the lower results too large; the largest of them
// is the one to look at again.
std::string grootsteAantal(const Werkwaarden &w)
{
    const std::pair<double, const char *> aantallen[] = {{w.Aantal1000, "cmb1000"},
                                                         {w.Aantal500, "cmb500"},
                                                         {w.Aantal330, "cmb330"},
                                                         {w.Aantal200, "cmb200"}};
    // Compared by size without the sign, so that a large negative count is found too: of 2, -5, 3
    // and 0 it is the -5, which gives "cmb500". Where two are equally large the first one listed
    // wins.
    const auto grootste = std::max_element(
        std::begin(aantallen), std::end(aantallen),
        [](const auto &a, const auto &b) { return std::fabs(a.first) < std::fabs(b.first); });
    return grootste->second;
}

// No bends for the lower calculator's angle and diameter: an angle that no
// list offers is the one to change, otherwise the diameter.
std::string zonderBochten(const InvoerOnder &invoer)
{
    // The text is compared as it was typed, not as a number, so another spelling of a listed angle
    // counts as unknown.
    const auto &lijst = hoeken();
    const bool bekendeHoek = std::find(lijst.begin(), lijst.end(), invoer.hoek) != lijst.end();
    return bekendeHoek ? "cmbDiameter2" : "cmbHoek2";
}

} // namespace

Afloop rekenBoven(Werkwaarden &w, const InvoerBoven &invoer, const Getallen &getallen)
{
    // All three fields are checked for being filled in before any is read: with "abc" as diameter
    // and no distance, the message asks for the distance first.
    if (invoer.hoek.empty())
        return weiger(hoekInvoeren(), "cmbHoek");
    if (invoer.diameter.empty())
        return weiger(diameterInvoeren(), "cmbDiameter");
    if (invoer.afstand.empty())
        return weiger(verslepingInvoeren(), "txtHorVersleping");

    const Gelezen diameter = lees(invoer.diameter, "De diameter", getallen);
    if (!diameter.getal)
        return weiger(diameter.melding, "cmbDiameter");
    const Gelezen afstand =
        lees(invoer.afstand, "De lengte van de horizontale versleping", getallen);
    if (!afstand.getal)
        return weiger(afstand.melding, "txtHorVersleping");

    // From here on everything is written to the copy, so that each return below leaves w alone.
    Werkwaarden nieuw = w;
    nieuw.Diameter = *diameter.getal;
    nieuw.HorVersleping = *afstand.getal;
    // The angle's text can be filled in while Hoek is empty: nothing was picked yet, or kiesHoek
    // could not read what was.
    if (!nieuw.Hoek)
        return weiger(meldingVoor(Fout::GeenHoek), "cmbHoek");
    // The new diameter and distance are dropped with the copy, and there is no message or field to
    // go to.
    if (!versleping::BochtMaten(nieuw.Diameter, *nieuw.Hoek, nieuw))
        return {Afloop::GeenRij, {}, {}};
    // nieuw is passed by reference, so uitkomst sees what Bereken wrote into it in whatever order
    // the arguments are evaluated.
    return uitkomst(versleping::Bereken(nieuw), "txtHorVersleping", w, nieuw);
}

Afloop rekenOnder(Werkwaarden &w, const InvoerOnder &invoer, const Getallen &getallen)
{
    if (invoer.hoek.empty())
        return weiger(hoekInvoeren(), "cmbHoek2");
    if (invoer.diameter.empty())
        return weiger(diameterInvoeren(), "cmbDiameter2");

    // The counts are tested for being empty one by one as they are read, so an angle that does not
    // read is reported before a count that was left out.
    const Gelezen hoek = lees(invoer.hoek, "De hoek", getallen);
    if (!hoek.getal)
        return weiger(hoek.melding, "cmbHoek2");
    const Gelezen diameter = lees(invoer.diameter, "De diameter", getallen);
    if (!diameter.getal)
        return weiger(diameter.melding, "cmbDiameter2");
    const Gelezen n1000 = leesAantal(invoer.aantal1000, "1000mm", getallen);
    if (!n1000.getal)
        return weiger(n1000.melding, "cmb1000");
    const Gelezen n500 = leesAantal(invoer.aantal500, "500mm", getallen);
    if (!n500.getal)
        return weiger(n500.melding, "cmb500");
    const Gelezen n330 = leesAantal(invoer.aantal330, "330mm", getallen);
    if (!n330.getal)
        return weiger(n330.melding, "cmb330");
    // An emptied 200mm list keeps the count of the previous calculation.
    Gelezen n200{w.Aantal200, {}};
    if (!invoer.aantal200.empty())
        n200 = leesAantal(invoer.aantal200, "200mm", getallen);
    // Can only refuse a text that was typed, as the kept count is always a number.
    if (!n200.getal)
        return weiger(n200.melding, "cmb200");

    Werkwaarden nieuw = w;
    nieuw.Hoek2 = *hoek.getal;
    nieuw.Diameter2 = *diameter.getal;
    nieuw.Aantal1000 = *n1000.getal;
    nieuw.Aantal500 = *n500.getal;
    nieuw.Aantal330 = *n330.getal;
    nieuw.Aantal200 = *n200.getal;
    // Calculated in its own statement, because the fault decides which field is named below.
    const Fout fout = versleping::Bereken2(nieuw);
    // Missing bends point to the angle or the diameter, any other fault to the largest count.
    // Without a fault a name is still worked out, but uitkomst does not use it.
    return uitkomst(fout,
                    fout == Fout::GeenBochtMaten ? zonderBochten(invoer) : grootsteAantal(nieuw), w,
                    nieuw);
}

UitkomstBoven uitkomstBoven(const Werkwaarden &w, const Getallen &getallen)
{
    // A dimension that is not there becomes an empty text, which leaves its box blank.
    const auto maat = [](const std::optional<double> &m) {
        return m ? versleping::tekst(*m) : std::string();
    };
    return {w.Lengte, w.Hoogte, maat(w.A), maat(w.B), uitlegBoven(w, getallen)};
}

UitkomstOnder uitkomstOnder(const Werkwaarden &w)
{
    return {w.VerHor, w.VerVerticaal};
}

void kiesHoek(Werkwaarden &w, const std::string &hoek, const Getallen &getallen)
{
    // A text that does not read clears the angle, after which rekenBoven refuses until a readable
    // one is picked. kiesHoek2 keeps the old angle instead.
    w.Hoek = getallen.lees(hoek);
}

void kiesHoek2(Werkwaarden &w, const std::string &hoek, const Getallen &getallen)
{
    // Bereken reads the angle again from the list's text, typed or picked.
    if (const auto getal = getallen.lees(hoek))
        w.Hoek2 = *getal;
}

std::optional<Melding> magPrinten(const std::string &lengte, const std::string &hoogte,
                                  const std::string &verHor, const std::string &verVerticaal)
{
    // Both results of the same calculator must be filled in: a length with only a horizontal shift
    // beside it does not count.
    const bool onder = !verVerticaal.empty() && !verHor.empty();
    const bool boven = !hoogte.empty() && !lengte.empty();
    if (onder || boven)
        return std::nullopt;
    return voerWaardenIn();
}

} // namespace regels
