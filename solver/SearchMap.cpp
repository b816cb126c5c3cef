/*
 * Numbers the interior cells row by row and, in the same pass over the floor, fills the lookup
 * tables and bit sets from each cell's code, so that they agree.
 */
#include "solver/SearchMap.h"

#include <algorithm>
#include <cstring>

CSearchMap::CSearchMap(const CSolverInput& input)
{
    std::memcpy(floor, input.floor, sizeof floor);
    nCols = std::min<int>(input.nCols, GRID_COLS);
    nRows = std::min<int>(input.nRows, GRID_ROWS);
    // Clamped before the product is taken: a 1 by 1 map would otherwise give -1 * -1, one interior
    // cell that does not exist.
    nInnerCols = std::max(nCols - 2, 0);
    nInnerRows = std::max(nRows - 2, 0);
    nInterior = nInnerCols * nInnerRows;
    packed = CPackedLayout(nInnerCols, nInnerRows);

    // Index 0 is a real cell, so zero cannot mean outside; FloodFromMarks finds the map's edge by
    // a negative index.
    std::fill(std::begin(indexOfCell), std::end(indexOfCell), int16_t(-1));
    for (int y = 1; y <= nRows - 2; ++y) {
        for (int x = 1; x <= nCols - 2; ++x) {
            // With nInnerCols 8, cell (3, 2) gets 2 + 8 * 1 = 10.
            const int i = (x - 1) + nInnerCols * (y - 1);
            const int c = CellOf(x, y);
            const char code = floor[x][y];
            indexOfCell[c] = static_cast<int16_t>(i);
            cellOfIndex[i] = static_cast<uint16_t>(c);
            bOpen[c] = code != CELL_WALL;
            bBoxMayGo[c] = code != CELL_WALL && code != CELL_DEAD;
            bTarget[i] = code == CELL_TARGET;
            colOfIndex[i] = static_cast<uint8_t>(x);
            rowOfIndex[i] = static_cast<uint8_t>(y);
            if (bOpen[c])
                openBits.Set(x, y);
            if (bBoxMayGo[c])
                mayGoBits.Set(x, y);
            if (packed.Packs()) {
                packedOfIndex[i] = packed.Bit(x, y);
                packedPosOfIndex[i] = static_cast<uint8_t>(packed.Pos(x, y));
                if (bOpen[c])
                    openPacked |= packedOfIndex[i];
                if (bBoxMayGo[c])
                    mayGoPacked |= packedOfIndex[i];
            }
        }
    }
}
