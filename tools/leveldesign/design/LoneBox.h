// Where a lone box is lost, as the design figures define it (ld_metrics:
// pulls from every target with the keeper's side of the box tracked), read
// off a designed map loaded the way the game loads it.
#pragma once

#include "DesignMap.h"

#include <vector>

namespace design {

// live[c] for every cell of the map (y * w + x): a lone box there can still
// be pushed onto a target. Marks are not consulted.
std::vector<char> LoneBoxLive(const DesignMap& m);

// Reachable floor cells without a mark after loading where a lone box is
// lost: the guard's blind spots (the map needs its keeper).
std::vector<int> BlindSpots(const DesignMap& m);

} // namespace design
