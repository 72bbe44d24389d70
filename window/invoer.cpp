/*
 * Turns the texts of the two calculators into numbers and runs the matching calculation on them.
 * The texts are read one at a time and the first that fails ends the attempt, so the user gets a
 * single message. The numbers go into a copy of the working values, and uitkomst() puts that copy
 * in place of the originals only when the calculation reports Fout::Geen.
 */
#include "invoer.h"

#include "bereken.h"
#include "bochtmaten.h"
#include "getaltekst.h"
#include "meldingen.h"

#include <optional>

using versleping::Fout;
using versleping::Werkwaarden;

namespace {

Afloop weiger(const QString &melding)
{
    return {Afloop::Geweigerd, melding};
}

// A number read from a text, or the message that refuses it.
struct Gelezen
{
    // Callers test this one first; melding has a meaning only when there is no number.
    std::optional<double> getal;
    QString melding;
};

Gelezen lees(const QString &tekst, const QString &veld, const QLocale &taal)
{
    if (const auto getal = naarGetal(tekst, taal))
        return {getal, {}};
    // One arg() call fills both places in a single pass, so a "%1" in the typed text is shown as
    // typed. With "abc" for the diameter the user reads: De diameter "abc" is geen geldig getal.
    return {std::nullopt, QStringLiteral("%1 \"%2\" is geen geldig getal.").arg(veld, tekst)};
}

Gelezen leesAantal(const QString &tekst, const QString &sectie, const QLocale &taal)
{
    // An empty count gets a prompt of its own, such as "Aantal 500mm secties invoeren", instead of
    // the message about an invalid number from lees().
    if (tekst.isEmpty())
        return {std::nullopt, QStringLiteral("Aantal %1 secties invoeren").arg(sectie)};
    return lees(tekst, QStringLiteral("Het aantal %1 secties").arg(sectie), taal);
}

// Callers run the calculation on nieuw inside the first argument. Because nieuw is a reference, it
// is read here only after that has finished; passed by value it could be copied before the results
// are in it.
Afloop uitkomst(Fout fout, Werkwaarden &w, const Werkwaarden &nieuw)
{
    if (fout != Fout::Geen)
        return weiger(meldingVoor(fout));
    w = nieuw;
    return {Afloop::Berekend, {}};
}

} // namespace

Afloop rekenBoven(Werkwaarden &w, const InvoerBoven &invoer, const QLocale &taal)
{
    if (invoer.hoek.isEmpty())
        return weiger(QStringLiteral("Hoek invoeren"));
    if (invoer.diameter.isEmpty())
        return weiger(QStringLiteral("Diameter invoeren"));
    if (invoer.afstand.isEmpty())
        return weiger(QStringLiteral("Versleping invoeren"));

    const Gelezen diameter = lees(invoer.diameter, QStringLiteral("De diameter"), taal);
    if (!diameter.getal)
        return weiger(diameter.melding);
    const Gelezen afstand =
        lees(invoer.afstand, QStringLiteral("De lengte van de horizontale versleping"), taal);
    if (!afstand.getal)
        return weiger(afstand.melding);

    Werkwaarden nieuw = w;
    nieuw.Diameter = *diameter.getal;
    nieuw.HorVersleping = *afstand.getal;
    // A filled-in angle text does not mean that Hoek is set, so this check must come before Hoek
    // is dereferenced for the bend sizes.
    if (!nieuw.Hoek)
        return weiger(meldingVoor(Fout::GeenHoek));
    // BochtMaten() is handed the copy as well, so returning here leaves w untouched. GeenRij
    // carries no message, unlike a refusal.
    if (!versleping::BochtMaten(nieuw.Diameter, *nieuw.Hoek, nieuw))
        return {Afloop::GeenRij, {}};
    return uitkomst(versleping::Bereken(nieuw), w, nieuw);
}

Afloop rekenOnder(Werkwaarden &w, const InvoerOnder &invoer, const QLocale &taal)
{
    if (invoer.hoek.isEmpty())
        return weiger(QStringLiteral("Hoek invoeren"));
    if (invoer.diameter.isEmpty())
        return weiger(QStringLiteral("Diameter invoeren"));

    const Gelezen hoek = lees(invoer.hoek, QStringLiteral("De hoek"), taal);
    if (!hoek.getal)
        return weiger(hoek.melding);
    const Gelezen diameter = lees(invoer.diameter, QStringLiteral("De diameter"), taal);
    if (!diameter.getal)
        return weiger(diameter.melding);
    const Gelezen n1000 = leesAantal(invoer.aantal1000, QStringLiteral("1000mm"), taal);
    if (!n1000.getal)
        return weiger(n1000.melding);
    const Gelezen n500 = leesAantal(invoer.aantal500, QStringLiteral("500mm"), taal);
    if (!n500.getal)
        return weiger(n500.melding);
    const Gelezen n330 = leesAantal(invoer.aantal330, QStringLiteral("330mm"), taal);
    if (!n330.getal)
        return weiger(n330.melding);
    // An emptied 200mm list keeps the count of the previous calculation.
    Gelezen n200{w.Aantal200, {}};
    // Only a filled text replaces the stored count, so the prompt of leesAantal() for an empty
    // count does not come up for 200mm.
    if (!invoer.aantal200.isEmpty())
        n200 = leesAantal(invoer.aantal200, QStringLiteral("200mm"), taal);
    if (!n200.getal)
        return weiger(n200.melding);

    Werkwaarden nieuw = w;
    // The lower calculator has its own angle and diameter fields; Hoek and Diameter of the upper
    // one pass through the copy unchanged.
    nieuw.Hoek2 = *hoek.getal;
    nieuw.Diameter2 = *diameter.getal;
    nieuw.Aantal1000 = *n1000.getal;
    nieuw.Aantal500 = *n500.getal;
    nieuw.Aantal330 = *n330.getal;
    nieuw.Aantal200 = *n200.getal;
    return uitkomst(versleping::Bereken2(nieuw), w, nieuw);
}
