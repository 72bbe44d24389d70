#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

// How a face writes, in em: each letter's advance, and how far the face
// reaches above and below its baseline. Whatever draws a drawing's texts
// measures it from the font it draws them in, so that the room the rules
// give a label is the room it takes there: on screen, on paper, in a
// browser.
namespace regels {

struct Lettermaat
{
    static constexpr char32_t eerste = U' ';
    static constexpr char32_t laatste = U'~';

    std::array<double, laatste - eerste + 1> breedte{}; // printable ASCII
    double anders = 0;   // the widest of the few letters beyond it a drawing writes
    double stijging = 0; // ascent, as the face gives it for a line
    double daling = 0;   // descent

    // The advance of a UTF-8 text, in em.
    double breedteVan(const std::string &tekst) const;
    double hoogte() const { return stijging + daling; }
};

// The letters beyond ASCII a drawing may write (a sign, a unit, the
// spaces and minus of a number format), for a front end to measure as well.
inline const std::u32string andereLetters = U"\u00d8\u00b0\u00b2\u00d7\u2013\u2212\u00a0\u202f";

// DejaVu Sans, the widest of the sans-serif faces a system falls back on:
// for a drawing made where no font draws it.
const std::shared_ptr<const Lettermaat> &dejaVuSans();

// A face measured by a front end, as a text of numbers in em with a point
// for the decimals: the advance of each printable ASCII letter in order,
// then that of the widest other one, the ascent and the descent. Nothing
// for a text that is not one: a wrong number, too few or too many, or a
// measure no face has (none, negative, or of ten em).
std::optional<Lettermaat> leesLettermaat(const std::string &tekst);

} // namespace regels
