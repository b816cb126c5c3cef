#pragma once
// The game's pictures, read from the program's resources: the board's tile
// strip, the toolbar's button strip and the window icon.

#include <QIcon>
#include <QImage>

#include <cstdint>
#include <vector>

// 240 x 30 pixels, 0xAARRGGBB, row after row: what CBoard::SetTileStrip takes.
std::vector<uint32_t> LoadTileStrip();
// One picture per toolbar button, 21 x 18 each, in button order.
std::vector<QImage> LoadToolBarImages();
// The keeper, in every size the resources hold.
QIcon LoadAppIcon();
