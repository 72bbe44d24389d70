#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace regels {

// A regional number format, given by its symbols (UTF-8) rather than by a
// locale name, so that a front end can hand over what its platform reports.
struct Getalnotatie
{
    std::string decimaal = ".";
    std::string groep = ",";
    std::string min = "-";
    std::string plus = "+";
    std::string exponent = "E";
    char32_t nul = U'0'; // the zero of the format's own digits

    // Digit grouping: at least groepEerste digits before the first separator,
    // groepHoger digits between two separators, groepLaatste in the last group.
    // "1,23,45,678" in Indian English is 1, 2 and 3.
    int groepEerste = 1;
    int groepHoger = 3;
    int groepLaatste = 3;
};

// Reads a typed number the way the desktop's toolkit reads it for a locale
// with these symbols (Qt 6.4's QLocale::toDouble), and gives nothing for
// anything it refuses or for a result that is not finite ("inf", "nan", an
// overflow) or that underflows to zero from nonzero digits. Accepted:
// - blanks around the number (Unicode's space separators, tab, line ends);
// - the format's own signs, and also "+", "-" and U+2212 MINUS SIGN;
// - group separators in their places only ("1.500" in Dutch, not "15.00"),
//   never after the decimal separator or in the exponent; a plain blank
//   stands for a group separator that is a no-break space (French);
// - an exponent, with its symbol in either case ("1e3", "1E3");
// - ASCII digits and the digits of the format's own script.
//
// Chosen differences, where the toolkit's answer follows from how it is
// built rather than from a rule a user would recognise:
// - A symbol of more than one character (the exponent "×10^" of Swedish, the
//   signs with a direction mark of Arabic) is never matched as a whole, as
//   in the toolkit; but ASCII "e"/"E" is then always read as the exponent,
//   where the toolkit has been seen to refuse a lower-case "e" in Swedish.
// - The toolkit's case-insensitive match of the exponent symbol folds any
//   script's case; here only ASCII letters are folded.
// - Text that is not valid UTF-8 is refused (the toolkit would first turn
//   each bad byte into U+FFFD, which it then refuses too).
std::optional<double> leesGetal(std::string_view tekst, const Getalnotatie &notatie);

// A number as the user would type it in this format: the shortest digits
// that read back as the same number (of equally short ones, the nearest),
// no digit grouping, and the exponent form where that is shorter ("1E+06"),
// exactly as the toolkit writes it; with volledig never the exponent form,
// as the toolkit writes the format 'f' with the shortest digits.
std::string schrijfGetal(double getal, const Getalnotatie &notatie, bool volledig = false);

// One code point as UTF-8.
std::string alsUtf8(char32_t teken);

} // namespace regels
