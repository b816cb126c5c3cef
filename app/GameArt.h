#pragma once
// The game's pictures, read from the program's resources: the board's tile
// strip, the toolbar's button strip and the window icon. A picture that is
// missing or has the wrong size is replaced by a plain drawn stand-in, so the
// game always starts.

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

// The strips as drawn when the resource files are absent.
QImage PlaceholderTileStrip();
QImage PlaceholderToolBarStrip();
