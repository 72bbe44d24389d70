/*
 * Holds the fixed texts of the choice lists for angles, section counts and diameters, and finds
 * which listed angles offer a given diameter. The lists are built once, on first use, and callers
 * get references or pointers to them that stay valid until the program ends. The reverse search
 * walks the same lists, so a changed list changes its answer too.
 */
#include "keuzelijsten.h"

#include "getallen.h"

#include <algorithm>
#include <charconv>

namespace regels {

const std::vector<std::string> &hoeken()
{
    static const std::vector<std::string> lijst{"15", "30", "45"};
    return lijst;
}

const std::vector<std::string> &aantallen()
{
    static const std::vector<std::string> lijst = [] {
        std::vector<std::string> uit;
        for (int i = 0; i <= 10; ++i)
            uit.push_back(versleping::tekst(i));
        return uit;
    }();
    return lijst;
}

const std::vector<std::string> *diametersVoor(const std::string &hoek)
{
    static const std::vector<std::string> smal{"125", "150", "175", "200", "250"};
    static const std::vector<std::string> alle{"125", "150", "175", "200", "250",
                                               "300", "350", "400", "450"};
    // The text is compared exactly: only a pick from the list refills.
    if (hoek == "15")
        return &smal;
    if (hoek == "30" || hoek == "45")
        return &alle;
    return nullptr;
}

namespace {

// The value of a list's own text, a whole number.
double waardeVan(const std::string &tekst)
{
    // Text that does not start with a number leaves this 0, as from_chars then writes nothing.
    int waarde = 0;
    std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
    return waarde;
}

} // namespace

// Each text in hoeken() must have a diameter list, because its pointer is dereferenced without a
// test. For 300, 15 drops out and 30 and 45 remain, as far as zoekBochtmaat finds them.
std::vector<versleping::Hoekbocht> hoekenMetDiameter(double diameter)
{
    std::vector<versleping::Hoekbocht> uit;
    for (const std::string &tekst : hoeken()) {
        const auto &diameters = *diametersVoor(tekst);
        const bool aangeboden =
            std::any_of(diameters.begin(), diameters.end(),
                        [&](const std::string &d) { return waardeVan(d) == diameter; });
        const double hoek = waardeVan(tekst);
        if (aangeboden)
            if (const auto bocht = versleping::zoekBochtmaat(diameter, hoek))
                uit.push_back({hoek, *bocht});
    }
    return uit;
}

} // namespace regels
