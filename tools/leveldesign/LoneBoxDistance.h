#pragma once
// How many pushes a lone box needs from each cell to one target, the other
// boxes left out and the keeper free to start on whichever side suits it:
// found backwards from the target by pulls, the keeper's region around the
// box tracked by a flood. Walls alone count, so the figure is what a player
// sees at a glance: the target a box "belongs to" and whether a push takes
// it nearer.

#include "SearchTerrain.h"

#include <array>
#include <vector>

namespace ld {

constexpr int NO_ROUTE = -1;

// Pushes from each cell (CellOf order) to `target`; NO_ROUTE where none.
std::array<int, MAP_CELLS> LoneBoxPushesTo(const CSearchTerrain& t, int target);

// The same with the keeper's side kept: entry box * MAP_CELLS + region is the
// pushes from the box on cell `box` with the keeper in the region named by
// its smallest cell (the region among the walls and that one box); NO_ROUTE
// where none.
std::vector<int> LoneBoxPushesBySide(const CSearchTerrain& t, int target);

} // namespace ld
