/*
 * Builds the Dutch texts and titles of the modal messages, each as a fresh Melding. Some are
 * fixed; others take in a typed text, a section name or numbers written through the caller's
 * Getallen, so that these follow the user's own format. Nothing is shown or stored here.
 */
#include "meldingen.h"

#include "invoergetallen.h"

namespace regels {

Melding zoekSectiesNietGeladen()
{
    return {"Zoek secties kon niet worden geladen. Controleer de verbinding en probeer het "
            "opnieuw.",
            letOp};
}

Melding hoekInvoeren()
{
    return {"Hoek invoeren", letOp};
}

Melding diameterInvoeren()
{
    return {"Diameter invoeren", letOp};
}

Melding verslepingInvoeren()
{
    return {"Versleping invoeren", letOp};
}

Melding voerWaardenIn()
{
    return {"Voer waarden in", "Let Op!"};
}

Melding geenGetal(const std::string &veld, const std::string &getypt)
{
    return {veld + " \"" + getypt + "\" is geen geldig getal.", letOp};
}

Melding aantalInvoeren(const std::string &sectie)
{
    return {"Aantal " + sectie + " secties invoeren", letOp};
}

Melding meldingVoor(versleping::Fout fout)
{
    using versleping::Fout;
    switch (fout) {
    case Fout::GeenHoek:
        return {"Kies eerst een hoek uit de lijst.", letOp};
    case Fout::GeenBochtMaten:
        return {"Voor deze hoek en diameter zijn geen bochtmaten bekend.\n"
                "Kies de hoek en de diameter uit de lijsten.",
                letOp};
    case Fout::TeGroot:
        return {"De uitkomst is te groot om exact te tonen.\n"
                "Controleer de ingevoerde waarden.",
                letOp};
    // Geen leads to the empty Melding below, with neither text nor title.
    case Fout::Geen:
        break;
    }
    return {};
}

Melding verslepingNegatief()
{
    return {"De horizontale versleping is negatief.\n"
            "Voer de versleping in als een positieve lengte.",
            letOp};
}

// "0 tot 10" is fixed text and must change along with the counts in aantallen(), while the allowed
// deviation and the reach come from the maths. schrijf may choose the exponent form, so 100000 can
// read "1E+05".
Melding geenCombinatie(double gewenst, versleping::Bereik bereik, const Getallen &getallen)
{
    return {"Geen combinatie van secties komt binnen " +
                getallen.schrijf(versleping::grootsteAfwijking) + " mm van een versleping van " +
                getallen.schrijf(gewenst) +
                " mm.\nBij deze hoek en diameter geven 0 tot 10 secties van elke lengte een "
                "versleping van " +
                getallen.schrijf(bereik.kleinste) + " tot " + getallen.schrijf(bereik.grootste) +
                " mm.",
            letOp};
}

} // namespace regels
