#pragma once

#include "plan.h"
#include "werk.h"
#include "zoekgeheugen.h"

#include <optional>
#include <string>

// The plan a job opens on, as the window shows it once the job is opened
// and Zoek secties pressed: the row taken over while the inputs still match
// it, else the first row of the angle picked. For the plan printed without
// a window.
namespace regels {

struct Werkplan
{
    std::optional<Plan> plan; // the row's plan, when the job has one
    std::string melding;      // why it is not printed; empty when it may be
};

// The search memory a job holds: the choices as typed here, the row taken over.
Zoekgeheugen geheugenVan(const Werk &getypt);

Werkplan planVanWerk(const Werk &neutraal, const Getallen &getallen);

} // namespace regels
