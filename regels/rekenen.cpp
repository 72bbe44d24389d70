#include "rekenen.h"

#include "bereken.h"
#include "bochtmaten.h"
#include "getallen.h"
#include "invoergetallen.h"

#include <optional>

using versleping::Fout;
using versleping::Werkwaarden;

namespace regels {

namespace {

Afloop weiger(Melding melding)
{
    return {Afloop::Geweigerd, std::move(melding)};
}

// A number read from a text, or the message that refuses it.
struct Gelezen
{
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
    if (tekst.empty())
        return {std::nullopt, aantalInvoeren(sectie)};
    return lees(tekst, "Het aantal " + sectie + " secties", getallen);
}

Afloop uitkomst(Fout fout, Werkwaarden &w, const Werkwaarden &nieuw)
{
    if (fout != Fout::Geen)
        return weiger(meldingVoor(fout));
    w = nieuw;
    return {Afloop::Berekend, {}};
}

} // namespace

Afloop rekenBoven(Werkwaarden &w, const InvoerBoven &invoer, const Getallen &getallen)
{
    if (invoer.hoek.empty())
        return weiger(hoekInvoeren());
    if (invoer.diameter.empty())
        return weiger(diameterInvoeren());
    if (invoer.afstand.empty())
        return weiger(verslepingInvoeren());

    const Gelezen diameter = lees(invoer.diameter, "De diameter", getallen);
    if (!diameter.getal)
        return weiger(diameter.melding);
    const Gelezen afstand =
        lees(invoer.afstand, "De lengte van de horizontale versleping", getallen);
    if (!afstand.getal)
        return weiger(afstand.melding);

    Werkwaarden nieuw = w;
    nieuw.Diameter = *diameter.getal;
    nieuw.HorVersleping = *afstand.getal;
    if (!nieuw.Hoek)
        return weiger(meldingVoor(Fout::GeenHoek));
    if (!versleping::BochtMaten(nieuw.Diameter, *nieuw.Hoek, nieuw))
        return {Afloop::GeenRij, {}};
    return uitkomst(versleping::Bereken(nieuw), w, nieuw);
}

Afloop rekenOnder(Werkwaarden &w, const InvoerOnder &invoer, const Getallen &getallen)
{
    if (invoer.hoek.empty())
        return weiger(hoekInvoeren());
    if (invoer.diameter.empty())
        return weiger(diameterInvoeren());

    const Gelezen hoek = lees(invoer.hoek, "De hoek", getallen);
    if (!hoek.getal)
        return weiger(hoek.melding);
    const Gelezen diameter = lees(invoer.diameter, "De diameter", getallen);
    if (!diameter.getal)
        return weiger(diameter.melding);
    const Gelezen n1000 = leesAantal(invoer.aantal1000, "1000mm", getallen);
    if (!n1000.getal)
        return weiger(n1000.melding);
    const Gelezen n500 = leesAantal(invoer.aantal500, "500mm", getallen);
    if (!n500.getal)
        return weiger(n500.melding);
    const Gelezen n330 = leesAantal(invoer.aantal330, "330mm", getallen);
    if (!n330.getal)
        return weiger(n330.melding);
    // An emptied 200mm list keeps the count of the previous calculation.
    Gelezen n200{w.Aantal200, {}};
    if (!invoer.aantal200.empty())
        n200 = leesAantal(invoer.aantal200, "200mm", getallen);
    if (!n200.getal)
        return weiger(n200.melding);

    Werkwaarden nieuw = w;
    nieuw.Hoek2 = *hoek.getal;
    nieuw.Diameter2 = *diameter.getal;
    nieuw.Aantal1000 = *n1000.getal;
    nieuw.Aantal500 = *n500.getal;
    nieuw.Aantal330 = *n330.getal;
    nieuw.Aantal200 = *n200.getal;
    return uitkomst(versleping::Bereken2(nieuw), w, nieuw);
}

UitkomstBoven uitkomstBoven(const Werkwaarden &w)
{
    const auto maat = [](const std::optional<double> &m) {
        return m ? versleping::tekst(*m) : std::string();
    };
    return {w.Lengte, w.Hoogte, maat(w.A), maat(w.B)};
}

UitkomstOnder uitkomstOnder(const Werkwaarden &w)
{
    return {w.VerHor, w.VerVerticaal};
}

void kiesHoek(Werkwaarden &w, const std::string &hoek, const Getallen &getallen)
{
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
    const bool onder = !verVerticaal.empty() && !verHor.empty();
    const bool boven = !hoogte.empty() && !lengte.empty();
    if (onder || boven)
        return std::nullopt;
    return voerWaardenIn();
}

} // namespace regels
