#pragma once

#include "invoergetallen.h"
#include "werkwaarden.h"

#include <optional>
#include <string>
#include <vector>

// The shared tables in tests/gevallen/, one case a line, fields between
// "|"; a field in double quotes is a JSON string.

// A typed number, the locale it is typed in and what it reads as.
struct Getalgeval
{
    int regel;
    std::string taal;
    std::string tekst;
    std::optional<double> verwacht; // nothing: refused
};
std::vector<Getalgeval> leesGetalgevallen(const std::string &pad);
// Whether a reading is the one expected: the same number, -0 apart from 0,
// or both refused; and a reading as a text for messages.
bool zelfdeLezing(const std::optional<double> &gelezen, const std::optional<double> &verwacht);
std::string lezing(const std::optional<double> &getal);

// One press of a calculator on a window in a given state.
struct Rekengeval
{
    int regel;
    std::string soort; // boven, onder, zoek, kies or bestel
    std::string taal;
    std::string toestand;
    std::vector<std::string> invoer;
    std::vector<std::string> verwacht;
};
std::vector<Rekengeval> leesRekengevallen(const std::string &pad);

// Plays a case through the rules with these numbers; empty when it came out
// as expected, otherwise what came out instead.
std::string speel(const Rekengeval &geval, const regels::Getallen &getallen);

// The path of a table, for messages.
std::string gevallenPad(const char *naam);
