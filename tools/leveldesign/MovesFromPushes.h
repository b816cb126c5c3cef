#pragma once
// Turns a list of pushes into a move string by playing it on the board: the
// keeper walks to the cell behind each box along the game's own click-to-walk
// route (FindRoute) and every step, walk or push, goes through Step.

#include "SearchTerrain.h"

#include <string>
#include <vector>

namespace ld {

// board: loaded with LoadCodes; left in the position after the last push.
// False when a push cannot be reached or Step refuses a move on the way.
bool MovesFromPushes(CBoard& board, const std::vector<CBoxPush>& pushes, std::string& moves);

} // namespace ld
