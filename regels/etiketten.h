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

    // Whether a box is on the paper and free of every text, of the pipe
    // and of the lines a text must not touch.
    bool vrij(const Vak &vak) const;

  private:
    // A line a text keeps its room from: a piece of the pipe, or a line
    // over or under it.
    struct Stuk
    {
        Punt a, b;
        double marge;
    };

    bool opHetPapier(const Vak &vak) const;
    bool zetOp(Etiket etiket, double dy);
    void bijwerken() const;
    std::pair<std::size_t, std::size_t> rijenVan(double boven, double onder) const;

    Tekening &m_tekening;
    // What a box could touch, by bands of the paper's height: a run of
    // 150 m has hundreds of pieces and lines, and a label tries hundreds of
    // places, each held only against what reaches into its own bands. The
    // texts are measured once each, as they are set.
    mutable std::vector<std::vector<Vak>> m_teksten;
    mutable std::vector<std::vector<Stuk>> m_stukken;
    mutable std::size_t m_tekstenGezien = 0;
    mutable std::size_t m_lijnenGezien = 0; // paths, lines under and over, all told
};

// How near a thick line comes to a box: 0 where they meet.
double afstand(Punt a, Punt b, const Vak &vak);

} // namespace regels
