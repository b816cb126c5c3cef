/*
 * Plays a written solution twice on one board: first with the guard on, to learn whether the game
 * accepts it, then with the guard off, to follow each box by its identity. The second run checks
 * every result against its move letter and gathers the figures, and the two verdicts together
 * choose the replay value. The caller's guard flag is put back at the end, but the board stays as
 * the second run left it.
 */
#include "SolutionTrace.h"

#include "board/MoveNotation.h"

#include <vector>

namespace ld {

const char* ReplayName(EReplay e)
{
    switch (e) {
    case EReplay::COMPLETES: return "ok";
    case EReplay::GUARD_OFF: return "guard-off";
    default: return "FAIL";
    }
}

CSolutionTrace TraceSolution(CBoard& board, const char* pCodes, const std::string& moves)
{
    CSolutionTrace t;
    const uint8_t guard = board.m_bPromptOff;

    board.m_bPromptOff = 0;
    LoadCodes(board, pCodes);
    const bool guardOn = ReplayMoves(board, moves).bCompleted;

    // Loading again puts the boxes and the keeper back at their start after the first replay.
    board.m_bPromptOff = 1;
    LoadCodes(board, pCodes);
    // Box identities by cell; -1 where no box stands.
    int id[GRID_COLS][GRID_ROWS];
    std::vector<bool> pushed, onTarget;
    for (int x = 0; x < GRID_COLS; ++x)
        for (int y = 0; y < GRID_ROWS; ++y) {
            id[x][y] = -1;
            if (board.m_objects[x][y] == CELL_BOX) {
                id[x][y] = static_cast<int>(pushed.size());
                pushed.push_back(false);
                onTarget.push_back(board.m_floor[x][y] == CELL_TARGET);
            }
        }
    bool completed = false;
    int last = -1;
    for (size_t i = 0; i < moves.size(); ++i) {
        int d = 0;
        bool push = false;
        if (!ParseMoveLetter(moves[i], d, push))
            break;
        const int kx = board.m_nKeeperX, ky = board.m_nKeeperY;
        const uint8_t result = board.Step(DIRECTIONS[d].dx, DIRECTIONS[d].dy);
        // A solving step reports MOVE_SOLVED instead of MOVE_PUSHED, so only the letter tells
        // whether it moved a box.
        const bool moved = result == MOVE_PUSHED || (result == MOVE_SOLVED && push);
        if (moved) {
            const int bx = kx + DIRECTIONS[d].dx, by = ky + DIRECTIONS[d].dy;
            const int who = id[bx][by];
            id[bx + DIRECTIONS[d].dx][by + DIRECTIONS[d].dy] = who;
            id[bx][by] = -1;
            if (who >= 0) {
                pushed[who] = true;
                // last starts at -1, so the first push counts too: boxes 0, 0, 1, 0 give 3.
                t.nBoxChanges += who != last;
                last = who;
            }
            ++t.nPushes;
        }
        // Solving before the last letter is a mismatch as well, and leaves completed false.
        const uint8_t expected = i + 1 == moves.size() ? MOVE_SOLVED : push ? MOVE_PUSHED : MOVE_WALKED;
        if (result != expected)
            break;
        completed = result == MOVE_SOLVED;
    }
    board.m_bPromptOff = guard;

    t.replay = guardOn ? EReplay::COMPLETES : completed ? EReplay::GUARD_OFF : EReplay::FAILS;
    for (size_t b = 0; b < pushed.size(); ++b) {
        t.nNeverPushed += !pushed[b];
        t.nIdleOnTarget += !pushed[b] && onTarget[b];
    }
    return t;
}

} // namespace ld
