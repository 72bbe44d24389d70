#pragma once

#include "getalnotatie.h"

#include <optional>
#include <string>

namespace regels {

// How a front end reads and writes the numbers its user types. The rules
// never choose a regional format themselves: the desktop reads through its
// toolkit's locale, the browser through the symbols the browser reports.
class Getallen
{
  public:
    virtual ~Getallen() = default;
    // A typed text as a finite number, or nothing.
    virtual std::optional<double> lees(const std::string &tekst) const = 0;
    // A number as the user would type it, read back as the same number.
    virtual std::string schrijf(double getal) const = 0;
    // The same never in the exponent form, as heights and lengths are
    // written in a plan: 100000 as "100000", not "1E+05".
    virtual std::string schrijfVolledig(double getal) const = 0;
};

// Numbers in a format given by its symbols.
class NotatieGetallen final : public Getallen
{
  public:
    explicit NotatieGetallen(Getalnotatie notatie) : m_notatie(std::move(notatie)) {}
    std::optional<double> lees(const std::string &tekst) const override
    {
        return leesGetal(tekst, m_notatie);
    }
    std::string schrijf(double getal) const override { return schrijfGetal(getal, m_notatie); }
    std::string schrijfVolledig(double getal) const override
    {
        return schrijfGetal(getal, m_notatie, true);
    }

  private:
    Getalnotatie m_notatie;
};

} // namespace regels
