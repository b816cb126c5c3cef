#pragma once
// Sizes and title of the main window for the loaded map.

#include <string>

class CBoard;

struct CSize {
    int cx;
    int cy;
};

// The view area in pixels: the view's cells times the tile size.
CSize ViewPixelSize(const CBoard& board);

// "Voskel Dorrin - Map n/134".
std::string WindowTitle(const CBoard& board);
