#pragma once

#include "tekening.h"

#include <vector>

// The texts of a drawing set one at a time, each where it covers neither
// the pipe nor a text set before it, within the paper.
namespace regels {

// The least room, in millimetres, between a text and what it must not
// touch: the pipe, the lines over it, another text.
inline constexpr double etiketRuimte = 0.3;

struct Etiket
{
    Tekst tekst;
    // Which way it moves off the pipe where it would cover it: -1 to the
    // left, 1 to the right, 0 not at all.
    int weg = 0;
    double verst = 1e9; // and how far at most
};

class Etiketten
{
  public:
    // The pipe is the drawing's paths as they stand.
    explicit Etiketten(Tekening &tekening);

    // The first place free among the ones given, each tried where it
    // stands, then moved off the pipe, then up or down along its side by
    // at most schuif; nothing is drawn where none is. Whether it was.
    bool zet(const std::vector<Etiket> &plaatsen, double schuif = 0);

    bool vrij(const Vak &vak) const;

  private:
    bool opHetPapier(const Vak &vak) const;
    bool zetOp(Etiket etiket, double dy);

    Tekening &m_tekening;
    // The boxes of the drawing's texts, measured once each: a run of a
    // hundred metres has hundreds, and each place tried is held against all.
    mutable std::vector<Vak> m_vakken;
};

// How near a thick line comes to a box: 0 where they meet.
double afstand(Punt a, Punt b, const Vak &vak);

} // namespace regels
