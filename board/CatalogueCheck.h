#pragma once
// Checks a whole catalogue against the figures it must show
// (board/CatalogueFigures.h): each map's own facts, measured with the game's
// loading, dead-square pass and Step, and then every count of the whole,
// each beside its required value. "voskel-cli catalogue" runs it on the
// compiled catalogue; the design tools on a maps file before it is compiled.

#include "board/BoardTypes.h"

#include <map>
#include <string>
#include <vector>

class CBoard;

// Walls close the map: the cells the keeper reaches from its start without
// entering a wall are all inside the extent, off its edge, and neither
// outside nor beyond the map. False for a map without a keeper.
bool WallsCloseMap(const char* pCodes);

struct CMapFacts {
    int nMap = 0;
    int nCols = 0, nRows = 0;
    bool bCodesValid = false; // the nine codes inside the extent, '?' beyond it
    int nKeepers = 0, nBoxes = 0, nTargets = 0;
    int nStored = 0;          // stored marks
    int nAdded = 0;           // marks the pass adds at load
    int nUnmatched = 0;       // stored marks the pass would not set itself
    int nBoxesOnTargets = 0;  // "@" cells
    int nKeepersOnTarget = 0; // "$" cells
    int nBoxesOnMarks = 0;    // boxes that start on a mark after loading
    bool bClosed = false;
    // Pushes of the shipped solution when it completes the map as it must (with
    // the guard on; for the guard-blocked maps, refused with the guard on and
    // complete with it off); -1 when it does not or there is none.
    int nPushes = -1;
};

// The facts of map nMap given by its 320 codes; moves: its shipped solution,
// or null.
CMapFacts MeasureCatalogueMap(CBoard& board, int nMap, const char* pCodes, const std::string* moves);

struct CCatalogueFigure {
    std::string name;
    long value;
    long required;
    bool atLeast; // the value must reach the required one, not equal it
    bool Ok() const { return atLeast ? value >= required : value == required; }
};

// Every figure of the whole catalogue from the facts of maps 1 to MAP_COUNT
// (facts[n - 1]); the solution figures only when bSolutions.
std::vector<CCatalogueFigure> CatalogueFigures(const std::vector<CMapFacts>& facts, bool bSolutions);

// The facts of a whole catalogue given as codes[n - 1], with the shipped
// solutions (may be null).
std::vector<CMapFacts> MeasureCatalogue(const std::vector<std::string>& codes,
                                        const std::map<int, std::string>* solutions);
