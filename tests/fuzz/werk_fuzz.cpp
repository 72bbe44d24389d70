// libFuzzer on what a job arrives as, a file or a link: anything at all is
// read without a crash, and what reads as a job is written back, as a file
// and as a link, to the very same job. The promises are checked here, not
// only the absence of a crash.
#include "koppeling.h"
#include "werkbestand.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void beloof(bool waar)
{
    if (!waar)
        std::abort();
}

void rondje(const regels::Werkafloop &gelezen)
{
    // Never neither a job nor a reason.
    beloof(gelezen.werk || !gelezen.melding.empty());
    if (!gelezen.werk)
        return;
    const auto bestand = regels::uitBestand(regels::alsBestand(*gelezen.werk));
    beloof(bestand.werk && *bestand.werk == *gelezen.werk);
    // A link carries every field but an empty one, which it leaves out.
    if (*gelezen.werk != regels::Werk{}) {
        const auto koppeling =
            regels::uitKoppeling(regels::alsKoppeling(*gelezen.werk, "https://example.nl/v/"));
        beloof(koppeling.werk && *koppeling.werk == *gelezen.werk);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string tekst(reinterpret_cast<const char *>(data), size);
    rondje(regels::uitBestand(tekst));
    rondje(regels::uitKoppeling("https://example.nl/v/?" + tekst));
    return 0;
}
