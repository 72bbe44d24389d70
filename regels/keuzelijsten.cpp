#include "keuzelijsten.h"

#include "getallen.h"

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

} // namespace regels
