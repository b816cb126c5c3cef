#pragma once
// Hand-written maps for tests, in the catalogue's own layout.

#include "board/BoardTypes.h"

#include <string>
#include <vector>

// 320 catalogue codes from rows trimmed to the map's extent, padded with '?'.
inline std::string MapCodes(const std::vector<std::string>& rows)
{
    std::string codes(MAP_CELLS, CELL_BEYOND);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            codes[y * GRID_COLS + x] = rows[y][x];
    return codes;
}
