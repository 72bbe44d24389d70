#pragma once

#include "doorvoeren.h"
#include "invoergetallen.h"
#include "opbouw.h"
#include "zoeksecties.h"

#include <optional>
#include <string>
#include <vector>

// The choice in the Zoek secties dialog, narrowed as the user asks: every
// angle that has the diameter, a height that the offset must fit in, no
// shift short of the one wanted. Worked out anew at each change; a text that
// is still being typed never brings up a message.
namespace regels {

struct Zoekkeuze
{
    bool alleHoeken = false;
    std::string hoogte; // as typed; empty: any height
    bool minstens = false;
    std::string maxOver;    // as typed; empty: 50 mm
    std::string doorvoeren; // as typed: "2400-2650; 5100-5400"
    // The job's name and note, printed at the head of the plan.
    std::string referentie;
    std::string notitie;
};

// What the dialog shows for it.
struct Keuzetabel
{
    std::vector<std::string> kolommen;
    std::vector<versleping::Sectiekeuze> opties;
    std::vector<std::vector<std::string>> rijen; // the cells of each option
    bool hoogteOngeldig = false; // the height typed is not a number above 0: no limit
    std::string hoogteMelding;   // then what is wrong with it, for beside the field
    std::string geenOptie;       // why there is no option; empty when there are
    // With Alle hoeken, the angles whose lists have the diameter, where
    // not all do: "Ø130 staat alleen in de lijst van 45°."
    std::string hoekenMelding;
    // With a valid available height: that height, and for each option the
    // build-up of the whole run (a last column "Over").
    std::optional<double> hoogte;
    std::vector<versleping::Opbouw> opbouw;
    // What the build-up was planned with, and the lines for beside the two
    // fields when what they say does not count ("" when it does).
    Opbouwkeuze opbouwkeuze;
    std::string maxOverMelding;
    std::string doorvoerMelding;
    // While the height, Maximaal over or the passages do not read, there is
    // no build-up (and no hoogte): the line that says which field to mend.
    std::string opbouwFout;
    // Each row in words, as a screen reader says it: "45°, 1 × 330 mm,
    // versleping 367 mm, afwijking −33 mm, hoogte 659 mm, over 5 mm".
    std::vector<std::string> namen;
};

inline const std::string hoogteGeenGetal = "Geen geldige hoogte: typ alleen cijfers, zonder mm.";
inline const std::string hoogteNietBoven0 = "Geen geldige hoogte: typ een hoogte boven 0 mm.";
// Beyond it a build-up would take too long to plan while the user types,
// and its plan to fit the one page it is printed on.
inline constexpr double grootsteHoogte = versleping::grootsteBeschikbaar;
inline const std::string hoogteTeGroot =
    "Geen geldige hoogte: typ een hoogte van hoogstens 150000 mm.";

Keuzetabel kiesSecties(const Zoekvraag &vraag, const Zoekkeuze &keuze, const Getallen &getallen);

// The row to select once a change of the choices has made a new table, so
// that the plan does not change behind the user's back: the row selected
// before when it is still there, else the first row of the angle searched
// for, else the first row; -1 when there is none.
int rijNaWijziging(const Keuzetabel &tabel, const std::optional<versleping::Sectiekeuze> &vorige,
                   const Zoekvraag &vraag);

} // namespace regels
