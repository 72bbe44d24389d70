#pragma once

#include "lettermaat.h"
#include "naden.h"

#include <memory>
#include <string>
#include <vector>

// A drawing as shapes in millimetres on paper, y downwards, painted in the
// order of the lists: what lies under the pipe, the pipe, the lines over it,
// then the texts. The desktop paints it with QPainter, the page as SVG, so
// both show the one geometry.
namespace regels {

using versleping::Punt;

struct Vak
{
    double links = 0;
    double boven = 0;
    double breedte = 0;
    double hoogte = 0;

    double rechts() const { return links + breedte; }
    double onder() const { return boven + hoogte; }
    bool raakt(const Vak &ander) const;
};

struct Lijn
{
    Punt a;
    Punt b;
    double dikte;
    std::string kleur = "#000";
};

// A run of straight lines, as thick as the pipe it stands for.
struct Pad
{
    std::vector<Punt> punten;
    double dikte;
    std::string kleur;
};

struct Tekst
{
    enum Anker { Begin, Midden, Eind };
    std::string inhoud;
    Punt plaats; // on its baseline, at the anchor
    Anker anker = Begin;
    bool staand = false; // read from the bottom up
    double grootte = 2.6;
    bool vet = false;
    std::string kleur = "#000";
    // The face it is measured in; DejaVu Sans where none is given.
    std::shared_ptr<const Lettermaat> maat;
    // The room it takes in that face: its advance, and the face's ascent
    // and descent for a line, so that nothing painted in that box runs
    // into another.
    Vak vak() const;
    // The same for a text as long as lang, measured once.
    Vak vak(double lang) const;
    double lengte() const { return letters().breedteVan(inhoud) * grootte; }
    const Lettermaat &letters() const { return maat ? *maat : *dejaVuSans(); }
};

struct Tekening
{
    double breedte = 0;
    double hoogte = 0;
    std::vector<Lijn> onder; // under the pipe: the floor, the passages
    std::vector<Pad> paden;
    std::vector<Lijn> lijnen; // over it: joints, dimensions
    std::vector<Tekst> teksten;
    std::string naam;                       // what it shows, in one sentence
    std::shared_ptr<const Lettermaat> maat; // the face its texts are measured in

    bool leeg() const { return paden.empty(); }
};

// The drawing as an SVG document of its size in millimetres.
std::string alsSvg(const Tekening &tekening);

} // namespace regels
