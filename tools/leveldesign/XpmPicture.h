#pragma once
// Reads the game's XPM pictures (res/tiles.xpm and its kin, as tools/art
// writes them) into 32-bit pixels, 0xAARRGGBB, the layout of the board's
// offscreen picture. Colours are "#rrggbb" or "None" (transparent, read as
// black); one or two characters per pixel.

#include <cstdint>
#include <string>
#include <vector>

namespace ld {

struct CXpmPicture {
    int nWidth = 0, nHeight = 0;
    std::vector<uint32_t> pixels; // row after row
};

// False with a message when the file cannot be read or is not such an XPM.
bool ReadXpm(const std::string& path, CXpmPicture& picture, std::string& error);

} // namespace ld
