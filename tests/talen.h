#pragma once

#include "getalnotatie.h"

#include <optional>
#include <string>

// The symbols of the regional formats the tests read numbers in, as Qt's
// locale data has them (regels_qt checks that they still do).
inline std::optional<regels::Getalnotatie> notatieVoor(const std::string &taal)
{
    regels::Getalnotatie n; // "." and ",", groups of three
    if (taal == "en_US")
        return n;
    if (taal == "C") {
        n.exponent = "e";
        return n;
    }
    if (taal == "en_IN") {
        n.groepHoger = 2; // 1,23,45,678
        return n;
    }
    n.decimaal = ",";
    if (taal == "nl_NL" || taal == "de_DE") {
        n.groep = ".";
        return n;
    }
    if (taal == "fr_FR") {
        n.groep = "\u202f"; // narrow no-break space
        return n;
    }
    return std::nullopt;
}

inline const char *const testtalen[] = {"nl_NL", "en_US", "de_DE", "fr_FR", "en_IN", "C"};
