#pragma once

#include <string>
#include <vector>

// The little JSON the page reads back from the module: strings, lists of
// them and objects, built as text.
namespace json {

std::string tekst(const std::string &waarde);
// A double in 17 digits: it reads back as the same double.
std::string getal(double waarde);
std::string lijst(const std::vector<std::string> &waarden); // of strings
// An object from "key", value pairs whose values are JSON already.
std::string object(const std::vector<std::pair<std::string, std::string>> &velden);

} // namespace json
