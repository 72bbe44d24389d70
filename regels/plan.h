#pragma once

#include "invoergetallen.h"
#include "opbouw.h"
#include "sectiekeuze.h"
#include "zoeksecties.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The plan for the row chosen in Zoek secties: the offset, and with an
// available height the build-up of the whole run and what it leaves over.
// What is ordered, copied and printed is made from it.
namespace regels {

struct Plan
{
    Zoekvraag vraag;
    versleping::Sectiekeuze keuze;
    std::optional<double> hoogte;             // the available height, when one was given
    std::optional<versleping::Opbouw> opbouw; // with a height
    Opbouwkeuze opbouwkeuze;                  // what it was planned with
    std::string opbouwFout; // which field to mend, while one keeps it from being planned
};

// The plan of a row of the table (counted from 0); nothing when there is no
// such row.
std::optional<Plan> planVoor(const Zoekvraag &vraag, const Keuzetabel &tabel, int rij);

// Whether the plans of this table may be copied, printed or saved: not
// while the height, Maximaal over or the passages typed do not read, as
// they would leave out the straight run that fills it or a floor it passes.
bool planVolledig(const Keuzetabel &tabel);

// Whether a plan can be mounted as it stands: not where no build-up keeps
// the passages free or the offset does not fit; it is then not copied,
// printed or saved, though its offset may still be taken over.
bool planMonteerbaar(const Plan &plan);

// A file name for the plan, without its extension: the angle, diameter and
// wanted shift ("versleping-45-200-1500"), the same in every format.
std::string planBestandsnaam(const Plan &plan);

// The lines under the table: "Recht: 2 × 1000 mm + 1 × 330 mm" (or "Recht:
// geen"), every straight section of the build-up, and "Over: 12 mm"; empty
// without an available height, a dash where no build-up keeps the passages
// free.
std::string rechtRegel(const Plan &plan);
// The straight sections of the build-up, 1000 mm down to 200 mm.
std::array<int, 4> rechteAantallen(const Plan &plan);
std::string overRegel(const Plan &plan, const Getallen &getallen);

// The printed plan: its title, and the dimensions written beside the sketch
// ("A: 146 mm", "Secties tussen de bochten, zichtbaar: 1224 mm", ...).
inline const std::string planTitel = "Versleping: plan";
std::vector<std::string> schetsmaten(const Plan &plan, const Getallen &getallen);

// How the heights are measured, in one short line for the dialog and the plan.
inline const std::string meetwijze =
    "Beschikbare hoogte gemeten zoals de hoogte van de versleping (zie schets); "
    "rechte secties tellen 53 mm korter; wat over is, vangt een steun of een "
    "verstelbaar stuk op.";

} // namespace regels
