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

// The classic outer window size: the view area plus fixed margins of 11 x 75
// pixels (frame, caption, menu and toolbar of the original desktop). The Qt
// frame measures its real margins instead, so that exactly the view shows.
CSize ClassicWindowSize(const CBoard& board);

// "Voskel Dorrin - Map n/134".
std::string WindowTitle(const CBoard& board);
