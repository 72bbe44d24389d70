#pragma once

#include "werk.h"

#include <string>

// A job as the page's link: the page's address with the fields in its
// query, in the neutral form. Every link the page has shared opens: one
// from before the passages were written neutrally carries them as typed.
namespace regels {

// The address without its query and fragment, then the job.
std::string alsKoppeling(const Werk &werk, const std::string &adres);

struct Koppelingafloop : Werkafloop
{
    // An older link's passages that may read otherwise here ("2.400") are
    // left out, and the page says so.
    bool doorvoerenWeggelaten = false;
};

Koppelingafloop uitKoppeling(const std::string &koppeling);

// Whether a text is a page's address a link can be made on: http or https.
bool isWebadres(const std::string &adres);

} // namespace regels
