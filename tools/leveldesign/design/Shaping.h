// Shaping a frame into a map: its targets, its blind spots walled up, dead
// floor the solution does not need walled up, and the cut to its floor. Every
// step keeps the game's view of the map: marks from the core's pass, blind
// spots from the design figures, the solution replayed through Step.
#pragma once

#include "DesignMap.h"
#include "PullTree.h"

#include <random>
#include <vector>

namespace design {

// count targets on plain floor, scattered (mode 0) or grown as one patch
// (mode 1); -1 picks either. Empty when the frame has too little floor.
std::vector<int> PickTargets(const DesignMap& m, int count, int mode, std::mt19937& rng);

// Walls up floor cells where a lone box is lost but no mark says so, until
// none is left (or one, kept in `kept`, when asked), at most `rounds` cells,
// each with its mirror cell under `symmetry`. False when a blind spot cannot
// be walled without cutting the floor in two.
bool WallBlindSpots(DesignMap& m, int symmetry, bool keepOne, int& kept, int rounds);

// Walls that touch no floor, even at a corner, become outside; the map is cut
// to its floor with one ring of wall. The cells pointed to are renumbered.
DesignMap Trim(const DesignMap& m, std::vector<int*> cells);

// Walls up dead floor the solution does not need, some of it (keepShare of
// the cells stay), as long as the floor stays in one piece, the solution
// still plays with the guard on, no blind spot appears and the kept cell
// stays one the pass does not mark.
void Prune(DesignMap& m, const std::vector<Push>& pushes, int keeper, int kept, double keepShare, std::mt19937& rng);

// The deepest position of a search whose every box is pushed on the way to
// the solved position (the pushes `after` follow the search's own): one with
// no box on a target (kind 0), or one where a box starts on a target and is
// pushed all the same (kind 1), with room for the keeper off the targets.
// -1 when there is none.
int Deepest(const PullTree& tree, const Terrain& solved, const std::vector<Push>& after, int kind, std::mt19937& rng);

} // namespace design
