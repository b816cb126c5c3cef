#pragma once
// The built-in maps: 134 maps of 320 cell codes each (16 rows of 20 codes, row
// after row), stored back to back in number order. Cells outside a map's extent
// hold '?'.

#include "board/BoardTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// The 320 codes of map nMap. nMap is not tested: callers keep it in 1..MAP_COUNT.
const char* GetCatalogueMap(int nMap);

// Width and height of a map, found from its first row and first column alone.
void GetMapExtent(const char* pCodes, uint8_t& nCols, uint8_t& nRows);

// The rows of 320 codes, trimmed to the map's extent.
std::vector<std::string> RowsFromCodes(const char* pCodes);
