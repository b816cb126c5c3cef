#pragma once
// All maps of a catalogue on one picture, each drawn by the game's own
// renderer (DrawAll into the board's offscreen picture, from the game's tile
// strip), shrunk by a whole factor and labelled with its number. Maps are set
// in rows, left to right in number order, as many to a row as fit the width.

#include <cstdint>
#include <string>
#include <vector>

namespace ld {

struct CSheet {
    int nWidth = 0, nHeight = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, row after row
};

// codes[n - 1]: the 320 codes of map n (empty strings are left out);
// tileStrip: the 240 x 30 tile strip; nShrink: 1 (full tiles), 2 or 3.
CSheet DrawCatalogueSheet(const std::vector<std::string>& codes, const std::vector<uint32_t>& tileStrip, int nShrink,
                          int nMaxWidth);

} // namespace ld
