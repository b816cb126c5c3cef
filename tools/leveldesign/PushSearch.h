// Breadth-first search over pushes that commits states the way the game's own
// solver does: key = sorted interior indexes of the boxes plus one cell of the
// keeper's region (the smallest for the start, the largest after a push), no
// box ever pushed onto a dead cell, states expanded in commit order, boxes in
// ascending order, directions right, up, left, down.
#pragma once
#include "Level.h"

namespace ld {

constexpr long kGamePool = 262144;

struct Push { int from; int dir; };   // the box's cell before the push, and the direction

struct PushResult {
    bool solved = false;        // a goal was committed within the cap
    bool exhausted = false;     // the queue ran empty without a goal
    int pushes = -1;
    long committed = 0;         // committed states when the search ended (goal included)
    std::vector<Push> path;
    // The game reports a solution only when the goal did not fill its pool.
    bool GameSolves() const { return solved && committed < kGamePool; }
};

PushResult SearchPushes(const Board& b, long cap);

// Turn a push list into keeper moves (l u r d walks, L U R D pushes).
// Returns false when a push cannot be reached.
bool PushesToMoves(const Board& b, const std::vector<Push>& path, std::string& moves);

}  // namespace ld
