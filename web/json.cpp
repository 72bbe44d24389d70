#include "json.h"

#include <cstdio>

namespace json {

std::string tekst(const std::string &waarde)
{
    std::string uit = "\"";
    for (const char c : waarde) {
        switch (c) {
        case '"':
            uit += "\\\"";
            break;
        case '\\':
            uit += "\\\\";
            break;
        case '\n':
            uit += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", c);
                uit += code;
            } else {
                uit += c; // UTF-8 passes as it is
            }
        }
    }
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
