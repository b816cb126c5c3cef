#pragma once
// How far one map's floor repeats another's: the floor the keeper can reach
// (boxes and marks ignored) laid over the other map's, in each of the eight
// turns and mirror images, with the floors' top-left corners aligned and then
// shifted by up to two cells each way. The overlap is the cells both floors
// share over the cells either floor has (shared / union), so a small map
// inside a big room is no copy of it, while a turned copy with a cell or two
// added or taken away is.
//
// Floors are kept as one bit mask per row, so laying one over another costs a
// few thousand AND-and-count steps, and maps whose size alone rules them out
// are skipped: the whole catalogue is measured against a candidate in a few
// tenths of a millisecond (tools/leveldesign/bench).

#include "board/CBoard.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ld {

// One floor in one orientation: rows of bits from its top-left floor cell.
struct CFloorMask {
    int nCells = 0;
    int nRows = 0;
    std::array<uint32_t, GRID_COLS> rows{}; // after a turn a floor may be 20 rows high
};

// The floor of a loaded board in its eight orientations (the first as it stands).
std::array<CFloorMask, 8> FloorOrientations(const CBoard& board);

// The overlap (0..1) of the best placement of b over a: a as it stands, b in
// each of its orientations and shifts.
double OverlapOf(const CFloorMask& a, const std::array<CFloorMask, 8>& b);

struct COverlap {
    double share = 0; // 0..1
    int nMap = 0;     // the map it is shared with; 0 when none
};

// The floors of a whole catalogue, for asking which map a floor repeats most.
class CFloorIndex {
public:
    // codes[n - 1]: the 320 codes of map n (an empty string leaves n out).
    explicit CFloorIndex(const std::vector<std::string>& codes);
    // The map (other than nSelf) whose floor the board's floor overlaps most.
    COverlap BestOverlap(const CBoard& board, int nSelf) const;
    COverlap BestOverlap(const CFloorMask& floor, int nSelf) const;
    const CFloorMask& FloorOf(int nMap) const { return m_floors[nMap - 1][0]; }

private:
    std::vector<std::array<CFloorMask, 8>> m_floors;
    std::vector<bool> m_present;
};

} // namespace ld
