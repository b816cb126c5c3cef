// Plays a move string with the game's step rules.
#pragma once
#include "Level.h"

namespace ld {

struct ReplayResult {
    bool ok = false;            // every move was made and the last one completed the map
    bool refusedByGuard = false;// with the guard on: a push onto a dead cell was refused
    int failedAt = -1;          // index of the first move that went wrong
    int pushes = 0;
    std::string why;
};

// guardOn: a push onto a stored or pass-added mark is refused.
ReplayResult Replay(const Level& lv, const std::string& moves, bool guardOn);

}  // namespace ld
