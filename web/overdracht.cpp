/*
 * Turns the working values into one text of fifteen lines and back. alsTekst writes the fields in
 * a fixed order; uitTekst splits the text with velden and reads the numbers through lees. The two
 * share that order by position alone, with no names in the text, so a field added or moved in one
 * must change in the other, along with the count of 15.
 */
#include "overdracht.h"

#include "json.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace overdracht {

namespace {

// One field a line. The texts are the calculators' results, which never hold
// a line break; numbers as the page's JSON writes them, which read back to
// the same double.
constexpr char scheiding = '\n';

std::string getal(double waarde)
{
    return json::getal(waarde);
}

std::string getal(const std::optional<double> &waarde)
{
    return waarde ? json::getal(*waarde) : std::string();
}

std::vector<std::string> velden(const std::string &tekst)
{
    // Starting with one empty field, n separators give n + 1 fields: "5\n\n7" becomes "5", "" and
    // "7", and an empty text gives one empty field.
    std::vector<std::string> uit(1);
    for (char teken : tekst) {
        if (teken == scheiding)
            uit.emplace_back();
        else
            uit.back() += teken;
    }
    return uit;
}

bool lees(const std::string &veld, double &waarde)
{
    // On an empty field strtod would stop at the closing zero without an error, and the check
    // below would take it for a number.
    if (veld.empty())
        return false;
    char *einde = nullptr;
    errno = 0;
    waarde = std::strtod(veld.c_str(), &einde);
    return errno == 0 && *einde == '\0';
}

bool lees(const std::string &veld, std::optional<double> &waarde)
{
    // An empty field is valid here, as getal writes it for an empty optional; on text that is no
    // number waarde keeps what it had.
    double getal = 0;
    if (veld.empty())
        waarde.reset();
    else if (lees(veld, getal))
        waarde = getal;
    else
        return false;
    return true;
}

} // namespace

std::string alsTekst(const versleping::Werkwaarden &w)
{
    const std::vector<std::string> uit{getal(w.A),
                                       getal(w.B),
                                       getal(w.Hoek),
                                       getal(w.Diameter),
                                       getal(w.HorVersleping),
                                       w.Lengte,
                                       w.Hoogte,
                                       getal(w.Hoek2),
                                       getal(w.Diameter2),
                                       getal(w.Aantal1000),
                                       getal(w.Aantal500),
                                       getal(w.Aantal330),
                                       getal(w.Aantal200),
                                       w.VerHor,
                                       w.VerVerticaal};
    std::string tekst = uit.front();
    for (std::size_t i = 1; i < uit.size(); ++i)
        tekst += scheiding + uit[i];
    return tekst;
}

std::optional<versleping::Werkwaarden> uitTekst(const std::string &tekst)
{
    const auto v = velden(tekst);
    versleping::Werkwaarden w;
    // Comes before the indexing below; a line break inside one of the four texts would make a
    // sixteenth field and end here too.
    if (v.size() != 15)
        return std::nullopt;
    const bool gelezen = lees(v[0], w.A) && lees(v[1], w.B) && lees(v[2], w.Hoek) &&
                         lees(v[3], w.Diameter) && lees(v[4], w.HorVersleping) &&
                         lees(v[7], w.Hoek2) && lees(v[8], w.Diameter2) &&
                         lees(v[9], w.Aantal1000) && lees(v[10], w.Aantal500) &&
                         lees(v[11], w.Aantal330) && lees(v[12], w.Aantal200);
    if (!gelezen)
        return std::nullopt;
    w.Lengte = v[5];
    w.Hoogte = v[6];
    w.VerHor = v[13];
    w.VerVerticaal = v[14];
    return w;
}

} // namespace overdracht
