#pragma once
// The measure of a person's work on one map, read along its shipped
// fewest-push solution against the map's whole push graph (PushGraph.h):
// how many tempting pushes lose without showing it, how often only one or
// two of many pushes keep the map alive, how often a box must be taken away
// from its target first, how far each box travels, how forgiving the map is
// as a whole, whether the plain guess (each box to its nearest target) is
// the answer, and how much of the floor the solution leaves unused.

#include "SearchTerrain.h"

#include <string>

namespace ld {

struct CWorkFigures {
    int nBoxes = 0;
    int nPushes = 0;               // of the shipped solution, replayed with the guard off
    bool bReplays = false;         // the moves complete the map
    int nOpenings = 0;             // legal first pushes (the guard's marks apply)
    int nParks = 0;                // pushes taking a box farther from the target it ends on
    bool bObviousMatching = false; // the boxes go to their targets the cheapest way for lone boxes
    double untouchedShare = 0;     // share of the keeper's floor neither keeper nor box ever enters
    int nLongestHaul = 0;          // farthest a box goes out and comes back to a cell it left, in cells
    // Over every out-and-back longer than LONG_HAUL_CELLS: the fewest pushes
    // of other boxes made while the box stands at the trip's far end (where
    // it waits longest, if it stands there more than once); -1 for none. A
    // box that parks waits; a box that only shuttles turns straight back.
    int nLeastHaulWait = -1;
    int nQueueBoxes = 0; // most boxes pushed through one same run of QUEUE_RUN pushes (a conveyor)

    // From the push graph, when it fits under the cap and holds the
    // solution's positions (a solution the guard refuses leaves it).
    bool bGraph = false;
    bool bGraphComplete = false; // the graph fitted under the cap
    long nPositions = 0;         // positions in the graph (when it did not fit: the cap)
    double solvableShare = 0;    // positions from which a solution exists
    int nDeepLosing = 0;         // along the solution: legal pushes that lose with no box frozen at once
    int nNarrowSteps = 0;        // positions with at most 2 solvable pushes among 6 or more legal ones
    int nFewest = -1;            // fewest pushes from the start, by the graph

    double PushesPerBox() const { return nBoxes ? static_cast<double>(nPushes) / nBoxes : 0; }
    // The combined difficulty the catalogue is ordered by.
    double Score() const;
};

constexpr long DEFAULT_GRAPH_CAP = 5000000; // every map of 15 boxes or fewer so far
constexpr int QUEUE_RUN = 4;
constexpr int LONG_HAUL_CELLS = 3;  // an out-and-back of one box farther than this is a long haul
constexpr int NARROW_MAX_GOOD = 2;  // a narrow step keeps at most this many pushes...
constexpr int NARROW_MIN_LEGAL = 6; // ...among at least this many

// Whether some box off a target can never move again, whatever the keeper
// does (walls, cells a box may not enter, and boxes holding each other).
bool FrozenOffTarget(const CSearchTerrain& t, const std::vector<int>& boxes);

// pCodes: 320 catalogue codes; moves: the shipped solution (may be empty).
CWorkFigures MeasureWork(const char* pCodes, const std::string& moves, long nGraphCap = DEFAULT_GRAPH_CAP);

} // namespace ld
