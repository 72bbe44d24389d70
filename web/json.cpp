#include "json.h"

#include <cstdio>

namespace json {

std::string getal(double waarde)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", waarde);
    return buffer;
}

std::string tekst(const std::string &waarde)
{
    std::string uit = "\"";
    uit.reserve(waarde.size() + 2);
    // Runs of characters that pass as they are go in whole: a plan's
    // drawing is tens of thousands of them, at every key.
    std::size_t vanaf = 0;
    for (std::size_t i = 0; i < waarde.size(); ++i) {
        const char c = waarde[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue; // UTF-8 passes as it is
        uit.append(waarde, vanaf, i - vanaf);
        vanaf = i + 1;
        if (c == '"' || c == '\\') {
            uit += '\\';
            uit += c;
        } else if (c == '\n') {
            uit += "\\n";
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            uit += code;
        }
    }
    uit.append(waarde, vanaf, std::string::npos);
    return uit + "\"";
}

std::string lijst(const std::vector<std::string> &waarden)
{
    std::string uit = "[";
    for (const std::string &waarde : waarden)
        uit += (uit.size() > 1 ? "," : "") + tekst(waarde);
    return uit + "]";
}

std::string object(const std::vector<std::pair<std::string, std::string>> &velden)
{
    std::string uit = "{";
    for (const auto &[sleutel, waarde] : velden)
        uit += (uit.size() > 1 ? "," : "") + tekst(sleutel) + ":" + waarde;
    return uit + "}";
}

} // namespace json
