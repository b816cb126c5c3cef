/*
 * Finds a map's codes in one flat array and works out how much of its 20 x 16 grid is used.
 */
#include "board/Catalogue.h"

// Generated at build time from res/maps.txt.
extern const char g_catalogue[MAP_COUNT * MAP_CELLS];

const char* GetCatalogueMap(int nMap)
{
    // Map 1 starts at code 0 and map 134 at 133 * 320 = 42560.
    return g_catalogue + (nMap - 1) * MAP_CELLS;
}

void GetMapExtent(const char* pCodes, uint8_t& nCols, uint8_t& nRows)
{
    // A '?' as the first code means an empty map, for which RowsFromCodes returns no rows.
    if (pCodes[0] == CELL_BEYOND) {
        nCols = 0;
        nRows = 0;
        return;
    }
    // The caps keep both scans inside the map's own 320 codes.
    uint8_t w = 1;
    while (w < GRID_COLS && pCodes[w] != CELL_BEYOND)
        ++w;
    uint8_t h = 1;
    while (h < GRID_ROWS && pCodes[h * GRID_COLS] != CELL_BEYOND)
        ++h;
    nCols = w;
    nRows = h;
}

std::vector<std::string> RowsFromCodes(const char* pCodes)
{
    uint8_t cols = 0, rows = 0;
    GetMapExtent(pCodes, cols, rows);
    std::vector<std::string> out;
    for (int y = 0; y < rows; ++y)
        out.emplace_back(pCodes + y * GRID_COLS, cols);
    return out;
}
