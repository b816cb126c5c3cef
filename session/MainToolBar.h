#pragma once
// The main toolbar: eleven items, and the order of the eight button pictures in
// the strip toolbar.xpm (each 21 x 18).

#include <span>

constexpr int TOOLBAR_BUTTON_WIDTH = 21;
constexpr int TOOLBAR_BUTTON_HEIGHT = 18;
constexpr int TOOLBAR_BUTTON_COUNT = 8;

// Command numbers in order; 0 is a separator. The n-th button (separators
// not counted) shows the n-th picture of the strip.
std::span<const int> ToolBarItems();
