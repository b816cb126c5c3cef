/*
 * Translates between move letters and direction indexes, and plays move strings through the
 * board's Step. ReplayMoves starts from whatever position the board holds, so LoadCodes must come
 * first to replay a map from its start.
 */
#include "board/MoveNotation.h"

#include "board/CBoard.h"

namespace {

// The position in both strings is the index into DIRECTIONS, so their order must match that table.
constexpr char WALK_LETTERS[] = "ruld";
constexpr char PUSH_LETTERS[] = "RULD";

} // namespace

bool ParseMoveLetter(char c, int& nDir, bool& bPush)
{
    for (int d = 0; d < 4; ++d) {
        if (c == WALK_LETTERS[d] || c == PUSH_LETTERS[d]) {
            nDir = d;
            bPush = c == PUSH_LETTERS[d];
            return true;
        }
    }
    return false;
}

char MoveLetter(int nDir, bool bPush)
{
    return (bPush ? PUSH_LETTERS : WALK_LETTERS)[nDir & 3];
}

CReplayResult ReplayMoves(CBoard& board, const std::string& moves)
{
    CReplayResult r;
    for (size_t i = 0; i < moves.size(); ++i) {
        int d = 0;
        bool push = false;
        if (!ParseMoveLetter(moves[i], d, push)) {
            r.bBadLetter = true;
            r.nStoppedWith = MOVE_BLOCKED;
            return r;
        }
        const uint8_t result = board.Step(DIRECTIONS[d].dx, DIRECTIONS[d].dy);
        const bool last = i + 1 == moves.size();
        // The last letter must complete the map, whatever its case. For "rU", 'r' must give
        // MOVE_WALKED and 'U' MOVE_SOLVED; a mere MOVE_PUSHED there stops the replay with nMade at
        // 1.
        const uint8_t expected = last ? MOVE_SOLVED : push ? MOVE_PUSHED : MOVE_WALKED;
        if (result != expected) {
            r.nStoppedWith = result;
            // A push that completes the map early was still a push.
            r.nPushes += push && result == MOVE_SOLVED;
            return r;
        }
        ++r.nMade;
        r.nPushes += push;
    }
    r.nStoppedWith = MOVE_SOLVED;
    // An empty string runs no step and does not count as completed.
    r.bCompleted = !moves.empty();
    return r;
}

void LoadCodes(CBoard& board, const char* pCodes)
{
    board.SetUpMap(pCodes);
    // The keeper's position is read off the layers as its cell is drawn.
    board.DrawAll();
}
