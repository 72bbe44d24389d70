/*
 * Searches the section combinations for the upper calculator's input, and writes an option as
 * table cells or as lower inputs. zoekSecties runs rekenBoven on w first and searches only when
 * that ends in Berekend; on each early return the list of options is empty. The cells of rij
 * follow the order of kolomtitels, so the two must change together.
 */
#include "zoeksecties.h"

#include "getallen.h"

using versleping::Sectiekeuze;
using versleping::Werkwaarden;

namespace regels {

std::string afwijkingTekst(double afwijking)
{
    // Rounded before the sign is chosen: 0.3 becomes 0 and gets no plus.
    const double afgerond = versleping::nearest(afwijking);
    return afgerond > 0 ? "+" + versleping::tekst(afgerond) : versleping::tekst(afgerond);
}

Zoekafloop zoekSecties(Werkwaarden &w, const InvoerBoven &invoer, const Getallen &getallen)
{
    Zoekafloop zoek{rekenBoven(w, invoer, getallen), {}, {}, {}, {}, {}};
    switch (zoek.boven.soort) {
    case Afloop::Geweigerd:
        zoek.melding = zoek.boven.melding;
        zoek.veld = zoek.boven.veld;
        return zoek;
    case Afloop::GeenRij:
        // The angle comes from the list; the diameter may have been typed.
        zoek.melding = meldingVoor(versleping::Fout::GeenBochtMaten);
        zoek.veld = "cmbDiameter";
        return zoek;
    case Afloop::Berekend:
        break;
    }
    const double gewenst = w.HorVersleping;
    // Set ahead of the two checks that concern the wanted shift, and cleared once both have
    // passed.
    zoek.veld = "txtHorVersleping";
    if (gewenst < 0) {
        zoek.melding = verslepingNegatief();
        return zoek;
    }
    // These dereferences count on Hoek, A and B being set whenever the calculation ends in
    // Berekend.
    const double hoek = *w.Hoek;
    const versleping::Bochtmaat bocht{*w.A, *w.B};
    zoek.opties = versleping::zoekSecties(hoek, bocht, gewenst);
    if (zoek.opties.empty()) {
        zoek.melding =
            geenCombinatie(gewenst, versleping::verschuivingsbereik(hoek, bocht), getallen);
        return zoek;
    }
    zoek.veld.clear();
    zoek.vraag = {hoek, w.Diameter, gewenst};
    zoek.gewenst = "Gewenste horizontale versleping: " + getallen.schrijf(gewenst) + " mm";
    return zoek;
}

const std::array<std::string, 8> &kolomtitels()
{
    // Each with its unit, so that a narrow screen can put it under the name.
    static const std::array<std::string, 8> titels{
        "1000 mm", "500 mm",          "330 mm",         "200 mm",
        "Secties", "Versleping (mm)", "Afwijking (mm)", "Hoogte (mm)"};
    return titels;
}

std::array<std::string, 8> rij(const Sectiekeuze &keuze)
{
    using versleping::tekst;
    return {tekst(keuze.n1000),
            tekst(keuze.n500),
            tekst(keuze.n330),
            tekst(keuze.n200),
            tekst(keuze.secties()),
            tekst(keuze.verschuiving.horizontaal),
            afwijkingTekst(keuze.afwijking),
            tekst(keuze.verschuiving.verticaal)};
}

InvoerOnder overname(const Zoekvraag &vraag, const Sectiekeuze &keuze, const Getallen &getallen)
{
    using versleping::tekst;
    // The angle is the option's and the diameter the question's. openOp compares the lower inputs
    // with these texts, so another way of writing them would make a row taken over seem changed.
    return {getallen.schrijf(keuze.hoek),
            getallen.schrijf(vraag.diameter),
            tekst(keuze.n1000),
            tekst(keuze.n500),
            tekst(keuze.n330),
            tekst(keuze.n200)};
}

} // namespace regels
