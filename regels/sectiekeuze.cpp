/*
 * Answers a search with a complete table: columns, rows, names for a screen reader, build-ups and
 * the messages for whatever does not read or is not found. kiesSecties first reads the height and
 * then the build-up choices, which depend on what came of the height; next it gathers the angles,
 * searches them and writes out every option. The vectors in the table run parallel, so one row
 * number serves for the option, its cells, its name and, with a height, its build-up. After a
 * change, rijNaWijziging finds the row to select in the new table.
 */
#include "sectiekeuze.h"

#include "allehoeken.h"
#include "getallen.h"
#include "keuzelijsten.h"
#include "opbouwregels.h"

#include <algorithm>

using versleping::Sectiekeuze;

namespace regels {

namespace {

// The angle searched for, and with alleHoeken every other angle whose list
// offers the diameter: the search for the picked one already found bends,
// even for a diameter typed in rather than picked.
std::vector<versleping::Hoekbocht> hoekenVoor(const Zoekvraag &vraag, bool alleHoeken)
{
    std::vector<versleping::Hoekbocht> uit;
    if (alleHoeken)
        uit = hoekenMetDiameter(vraag.diameter);
    // The first angle that is not smaller is both the match, if it is equal, and otherwise the
    // place to insert. This relies on the list rising: with 30 and 60 in it, 45 goes in before 60.
    const auto gevraagd = std::find_if(uit.begin(), uit.end(), [&](const versleping::Hoekbocht &h) {
        return h.hoek >= vraag.hoek;
    });
    // The test for the end must come first, as there is no angle to compare there. Without
    // alleHoeken the list is still empty and the angle asked for becomes its only entry; if it has
    // no bends, nothing is added.
    if (gevraagd == uit.end() || gevraagd->hoek != vraag.hoek)
        if (const auto bocht = versleping::zoekBochtmaat(vraag.diameter, vraag.hoek))
            uit.insert(gevraagd, {vraag.hoek, *bocht});
    return uit;
}

std::vector<std::string> cellen(const Sectiekeuze &optie, bool metHoek)
{
    const auto gewoon = rij(optie);
    std::vector<std::string> uit;
    // The angle goes in front, in line with its title, which kiesSecties adds under the same
    // condition.
    if (metHoek)
        uit.push_back(versleping::tekst(optie.hoek));
    uit.insert(uit.end(), gewoon.begin(), gewoon.end());
    return uit;
}

// The whole row as one sentence. opbouw is null when the table has no height, and the part about
// what is left over is then omitted.
std::string naam(const Sectiekeuze &optie, const versleping::Opbouw *opbouw,
                 const Getallen &getallen)
{
    using versleping::tekst;
    const std::pair<int, const char *> secties[] = {
        {optie.n1000, "1000"}, {optie.n500, "500"}, {optie.n330, "330"}, {optie.n200, "200"}};
    std::string delen;
    for (const auto &[aantal, lengte] : secties)
        if (aantal > 0)
            delen += (delen.empty() ? "" : ", ") + tekst(aantal) + " \u00d7 " + lengte + " mm";
    std::string afwijking = afwijkingTekst(optie.afwijking);
    if (afwijking[0] == '-')
        afwijking.replace(0, 1, "\u2212"); // read as "min", not as a dash
    std::string uit = tekst(optie.hoek) + "\u00b0, " + (delen.empty() ? "geen secties" : delen) +
                      ", versleping " + tekst(optie.verschuiving.horizontaal) + " mm, afwijking " +
                      afwijking + " mm, hoogte " + tekst(optie.verschuiving.verticaal) + " mm";
    if (opbouw)
        uit += ", " + overNaam(*opbouw, getallen);
    return uit;
}

// Among the options that other choices leave, the one of least height.
const Sectiekeuze &laagste(const std::vector<Sectiekeuze> &opties)
{
    // There must be at least one option, since the result of the search is dereferenced at once.
    // With equal heights the first one is kept.
    return *std::min_element(opties.begin(), opties.end(), [](const auto &a, const auto &b) {
        return a.verschuiving.verticaal < b.verschuiving.verticaal;
    });
}

// Looks for the limit that ruled everything out, beginning with the height. grenzen is a copy, so
// dropping the height here does not change the caller's limits.
std::string waaromGeen(const std::vector<versleping::Hoekbocht> &hoeken, const Zoekvraag &vraag,
                       versleping::Zoekgrenzen grenzen, const Getallen &getallen)
{
    if (grenzen.hoogste) {
        const double hoogste = *grenzen.hoogste;
        grenzen.hoogste.reset();
        // The same search without the height. If this does find something, the height was the
        // obstacle, and the lowest result tells how much is needed: with a limit of 800 mm and a
        // lowest option of 950 mm, the message names 950. If it finds nothing either, the height
        // is not to blame and the reasons below apply.
        const auto zonderHoogte = versleping::zoekSecties(hoeken, vraag.gewenst, grenzen);
        if (!zonderHoogte.empty()) {
            const Sectiekeuze &l = laagste(zonderHoogte);
            return "Geen combinatie past in een hoogte van " + getallen.schrijfVolledig(hoogste) +
                   " mm. De laagste is " + versleping::tekst(l.verschuiving.verticaal) +
                   " mm hoog, bij " + versleping::tekst(l.hoek) + "\u00b0.";
        }
    }
    if (grenzen.minstens)
        return "Geen combinatie geeft de gewenste versleping of tot " +
               getallen.schrijf(versleping::grootsteAfwijking) + " mm meer.";
    return "Geen combinatie van secties past bij deze keuze.";
}

// The height typed, or nothing; what is wrong with it goes into the table.
std::optional<double> leesHoogte(const std::string &tekst, Keuzetabel &tabel,
                                 const Getallen &getallen)
{
    // An empty field is no mistake: there is no message, and the search has no limit in height.
    if (tekst.empty())
        return std::nullopt;
    const auto hoogte = getallen.lees(tekst);
    // This message goes before the others, even where the text does read as a number. After it
    // come a text that is no number, a height that is not above 0 and one above grootsteHoogte;
    // exactly grootsteHoogte is still accepted.
    const std::string teken = anderDecimaalteken(tekst, getallen);
    if (!teken.empty())
        tabel.hoogteMelding = "Geen geldige hoogte: typ de hoogte " + teken + ".";
    else if (!hoogte)
        tabel.hoogteMelding = hoogteGeenGetal;
    else if (!(*hoogte > 0))
        tabel.hoogteMelding = hoogteNietBoven0;
    else if (*hoogte > grootsteHoogte)
        tabel.hoogteMelding = hoogteTeGroot;
    tabel.hoogteOngeldig = !tabel.hoogteMelding.empty();
    if (!tabel.hoogteOngeldig)
        tabel.hoogte = hoogte;
    // Still empty when the height was refused, so a wrong height does not limit the search.
    return tabel.hoogte;
}

// "de beschikbare hoogte, Maximaal over en de doorvoeren".
std::string opsomming(const std::vector<std::string> &delen)
{
    // One part stands alone, two become "a en b", three "a, b en c".
    std::string uit;
    for (std::size_t i = 0; i < delen.size(); ++i)
        uit += (i == 0 ? "" : i + 1 == delen.size() ? " en " : ", ") + delen[i];
    return uit;
}

// The choices for the build-up as typed. Where a field does not read there
// is no build-up at all, rather than one planned without what it says.
void leesOpbouw(const Zoekkeuze &keuze, Keuzetabel &tabel, const Getallen &getallen)
{
    // Needs leesHoogte to have run on the same table, as hoogteOngeldig counts among the faults
    // below.
    Opbouwlezing lezing = leesOpbouwkeuze(keuze.maxOver, keuze.doorvoeren, getallen);
    tabel.opbouwkeuze = std::move(lezing.keuze);
    tabel.maxOverMelding = std::move(lezing.maxOverFout);
    tabel.doorvoerMelding = std::move(lezing.doorvoerFout);
    std::vector<std::string> mis;
    if (tabel.hoogteOngeldig)
        mis.push_back("de beschikbare hoogte");
    if (!tabel.maxOverMelding.empty())
        mis.push_back("Maximaal over");
    if (!tabel.doorvoerMelding.empty())
        mis.push_back("de doorvoeren");
    if (mis.empty())
        return;
    tabel.opbouwFout = "Geen opbouw: verbeter eerst " + opsomming(mis) + ".";
    // Without a height kiesSecties leaves out the column for what is left over and plans no
    // build-up. The search keeps its limit, because that was copied into grenzen before.
    tabel.hoogte.reset();
}

// With Alle hoeken, the angles whose lists lack the diameter go unsaid in
// the table: the line names the ones searched. A diameter typed in that no
// list has is searched at the angle picked alone.
std::string hoekenMelding(const std::vector<versleping::Hoekbocht> &hoeken, double diameter,
                          const Getallen &getallen)
{
    // With three angles or more nothing is said, and with none there is nothing to name.
    if (hoeken.empty() || hoeken.size() >= 3)
        return {};
    const std::string naam = "\u00d8" + getallen.schrijf(diameter);
    // No list has the diameter, so hoeken can hold just the angle picked, which hoekenVoor added
    // itself; front() is therefore that angle.
    if (hoekenMetDiameter(diameter).empty())
        return naam + " staat in geen enkele lijst: alleen de gekozen hoek, " +
               versleping::tekst(hoeken.front().hoek) + "\u00b0, is doorzocht.";
    std::string lijst = versleping::tekst(hoeken.front().hoek) + "\u00b0";
    if (hoeken.size() == 2)
        lijst += " en " + versleping::tekst(hoeken.back().hoek) + "\u00b0";
    return naam + " staat alleen in de " + (hoeken.size() == 1 ? "lijst" : "lijsten") + " van " +
           lijst + ".";
}

} // namespace

Keuzetabel kiesSecties(const Zoekvraag &vraag, const Zoekkeuze &keuze, const Getallen &getallen)
{
    Keuzetabel tabel;
    versleping::Zoekgrenzen grenzen;
    grenzen.minstens = keuze.minstens;
    // Must come before leesOpbouw, which may clear tabel.hoogte. That way a good height still
    // limits the options while, for instance, the passages do not read.
    grenzen.hoogste = leesHoogte(keuze.hoogte, tabel, getallen);
    leesOpbouw(keuze, tabel, getallen);
    const auto hoeken = hoekenVoor(vraag, keuze.alleHoeken);
    tabel.opties = versleping::zoekSecties(hoeken, vraag.gewenst, grenzen);
    if (keuze.alleHoeken)
        tabel.hoekenMelding = hoekenMelding(hoeken, vraag.diameter, getallen);

    // The titles follow the order of the cells: the angle first if there is one, then the fixed
    // columns, and what is left over last.
    if (keuze.alleHoeken)
        tabel.kolommen.push_back(hoekTitel);
    tabel.kolommen.insert(tabel.kolommen.end(), kolomtitels().begin(), kolomtitels().end());
    if (tabel.hoogte)
        tabel.kolommen.push_back(overTitel);
    const Opbouwkeuze &plan = tabel.opbouwkeuze;
    for (const Sectiekeuze &optie : tabel.opties) {
        tabel.rijen.push_back(cellen(optie, keuze.alleHoeken));
        // Here tabel.hoogte counts and not grenzen.hoogste: it is empty as soon as one of the
        // build-up fields is wrong.
        if (tabel.hoogte) {
            tabel.opbouw.push_back(versleping::bouwOp(
                versleping::verspringing(optie), *tabel.hoogte, plan.maxOver, plan.doorvoeren));
            tabel.rijen.back().push_back(overCel(tabel.opbouw.back(), getallen));
        }
        // The pointer to the newest build-up is used at once; the next push_back may move the
        // elements and make it invalid.
        tabel.namen.push_back(naam(optie, tabel.hoogte ? &tabel.opbouw.back() : nullptr, getallen));
    }
    // Gets the limits that were really searched with, including a height that leesOpbouw has since
    // taken out of the table.
    if (tabel.opties.empty())
        tabel.geenOptie = waaromGeen(hoeken, vraag, grenzen, getallen);
    return tabel;
}

int rijNaWijziging(const Keuzetabel &tabel, const std::optional<Sectiekeuze> &vorige,
                   const Zoekvraag &vraag)
{
    const auto &opties = tabel.opties;
    // The index of the first row that meets the condition, or -1.
    const auto rijVan = [&](auto past) {
        const auto gevonden = std::find_if(opties.begin(), opties.end(), past);
        return gevonden == opties.end() ? -1 : int(gevonden - opties.begin());
    };
    if (vorige) {
        // The same combination is recognised by its angle and four counts. The deviation is left
        // out, since it changes with the shift wanted while the sections stay the same.
        const int zelfde = rijVan([&](const Sectiekeuze &o) {
            return o.hoek == vorige->hoek && o.n1000 == vorige->n1000 && o.n500 == vorige->n500 &&
                   o.n330 == vorige->n330 && o.n200 == vorige->n200;
        });
        if (zelfde >= 0)
            return zelfde;
    }
    // If the earlier combination is gone, the first row at the angle asked for comes next: with
    // rows at 30, 30 and 45 degrees and 45 asked for, that is row 2. Failing that it is the top
    // row, and -1 when there are no rows.
    const int vanHoek = rijVan([&](const Sectiekeuze &o) { return o.hoek == vraag.hoek; });
    if (vanHoek >= 0)
        return vanHoek;
    return opties.empty() ? -1 : 0;
}

} // namespace regels
