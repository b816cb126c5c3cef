// The game's own view of a designed map: its search with the game's pool, and
// a move string played through the game's Step.
#pragma once

#include "PullTree.h"

#include <string>

namespace design {

struct GameSearchResult {
    bool solved = false;      // found within the game's pool
    bool noSolution = false;  // the search ran out of positions
    long states = 0;          // committed, the first included
    std::vector<Push> pushes; // the solution found
};

GameSearchResult RunGameSearch(const DesignMap& m);

// Keeper moves (walks r u l d, pushes R U L D) that make these pushes from the
// map's start; empty when a push cannot be reached.
std::string PushesToMoves(const DesignMap& m, const Terrain& t, const std::vector<Push>& pushes);

// Plays the moves through the game's Step with the guard on; true when every
// move is made and the last one, and no earlier one, completes the map.
bool ReplaysOnGame(const DesignMap& m, const std::string& moves);

} // namespace design
