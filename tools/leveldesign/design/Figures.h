// The figures a candidate is judged by, beside the searches' own.
#pragma once

#include "PullTree.h"

namespace design {

struct Figures {
    int floor = 0;         // cells the keeper reaches (boxes ignored)
    double corridor = 0;   // share of those in one-wide corridor (the metrics library's measure)
    int straightStore = 0; // the longest straight store (the metrics library's measure)
    int neverPushed = 0;   // boxes the solution leaves where they start
    int onTarget = 0;      // boxes that start on a target
    int switches = 0;      // how often the solution changes the box it pushes
    int passMarks = 0;     // marks the pass sets on the map
    double losing = -1;    // share of the other pushes along the solution that make it unsolvable (-1: not known)
    int longestRun = 0;    // most pushes in a row of one box
    int openings = 0;      // legal first pushes
    int openingsKept = -1; // of those, the ones after which the map can still be solved (-1: not known)
};

Figures Measure(const DesignMap& m, const Terrain& t, const std::vector<Push>& pushes, const PullTree* tree);

} // namespace design
