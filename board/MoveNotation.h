#pragma once
// The move notation of the shipped solutions and the tools: one letter per
// keeper step, "r" "u" "l" "d" for a walk and "R" "U" "L" "D" for a push, in
// the order of DIRECTIONS. Replaying goes through Step, so a move string
// means exactly what the same arrow keys would do in the game.

#include "board/BoardTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CBoard;

// The direction (an index into DIRECTIONS) and kind of one letter; false for
// a letter that is no move.
bool ParseMoveLetter(char c, int& nDir, bool& bPush);
// The letter of a step in direction nDir (0..3).
char MoveLetter(int nDir, bool bPush);

struct CReplayResult {
    size_t nMade = 0;         // moves made as written before the first that went otherwise
    uint8_t nStoppedWith = 0; // Step's result for that move; MOVE_SOLVED when all went as written
    int nPushes = 0;          // pushes among the moves made
    bool bBadLetter = false;  // the replay stopped at a letter that is no move
    // Every move walked or pushed as its letter says and only the last one completed the map.
    bool bCompleted = false;
};

// Plays moves on the board from its current position through Step. Stops at
// the first move whose result is not the one its letter asks for: a walk for
// a small letter, a push for a capital one, completion for the last letter.
CReplayResult ReplayMoves(CBoard& board, const std::string& moves);

// Loads 320 catalogue codes the way LoadMap loads a catalogue map (SetUpMap),
// without touching the solver or the records, and draws the board, which
// takes the keeper's position from the layers.
void LoadCodes(CBoard& board, const char* pCodes);
