/*
 * Adapts two lone-box measures of the ld library to a designed map: each function loads the map's
 * codes into a fresh CBoard, runs the measure and renumbers the cells it reports from the grid's
 * width to the map's.
 */
#include "LoneBox.h"

#include "BlindSpots.h"
#include "MapGeometry.h"

#include "board/MoveNotation.h"

namespace design {

namespace {

// The metrics number cells y * GRID_COLS + x; the designed map y * w + x.
int FromGrid(const DesignMap& m, int cell)
{
    // With m.w 8, x 3 on row 2 becomes 2 * 8 + 3 = 19.
    return (cell / GRID_COLS) * m.w + cell % GRID_COLS;
}

} // namespace

std::vector<char> LoneBoxLive(const DesignMap& m)
{
    CBoard board;
    const std::string codes = m.Codes();
    board.FillLayers(codes.c_str());
    const std::vector<bool> live = ld::LiveCellsForLoneBox(board);
    std::vector<char> out(m.w * m.h, 0);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            out[y * m.w + x] = live[ld::CellOf(x, y)];
    return out;
}

std::vector<int> BlindSpots(const DesignMap& m)
{
    CBoard board;
    LoadCodes(board, m.Codes().c_str());
    std::vector<int> out;
    for (int cell : ld::FindBlindSpots(board))
        out.push_back(FromGrid(m, cell));
    return out;
}

} // namespace design
