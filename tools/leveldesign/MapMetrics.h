#pragma once
// The design figures of one map, all measured with the game's own rules:
// loading (LoadCodes: layers and dead-square pass), Step for the shipped
// solution, the built-in search for its state count. The report tool prints
// them for every designed map; a generator can call MeasureMap in-process to
// score its candidates (everything but the search costs about a millisecond,
// most of it the overlap with the whole catalogue; the search costs what it
// costs in the game).

#include "BlindSpots.h"
#include "BuiltinSearch.h"
#include "Corridors.h"
#include "FloorOverlap.h"
#include "SolutionTrace.h"

#include <string>
#include <vector>

namespace ld {

struct CMapFigures {
    int nBoxes = 0;
    CSolutionTrace trace;        // pushes, never-pushed boxes, replay
    CBuiltinResult search;       // states and status of the built-in search (when asked for)
    CCorridorFigures corridors;  // corridor share, longest straight store
    COverlap overlap;            // best floor overlap with another map
    std::vector<int> blindSpots; // CellOf cells
};

struct CMeasureOptions {
    bool bSearch = true; // run the built-in search (the one costly figure)
};

// pCodes: 320 catalogue codes; moves: its solution (may be empty); index: the
// catalogue to compare floors with (null: no overlap); nSelf: the map's own
// number in that index (0 for a candidate that is none of them).
CMapFigures MeasureMap(const char* pCodes, const std::string& moves, const CFloorIndex* index, int nSelf,
                       const CMeasureOptions& options = {});

} // namespace ld
