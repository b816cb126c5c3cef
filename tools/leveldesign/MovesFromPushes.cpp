/*
 * Each push is checked against the live board, the keeper is walked behind the box unless already
 * there, and the push is then played. Every position read comes from the board as Step left it, so
 * the pushes must be in playing order.
 */
#include "MovesFromPushes.h"

#include "board/MoveNotation.h"

namespace ld {

namespace {

// Steps once in direction d and appends its letter; true when Step did what
// the letter says (a completion counts for either).
bool StepAndWrite(CBoard& board, int d, bool push, std::string& moves)
{
    // The letter is appended even when Step refuses, so after a failure moves may end with a
    // letter that was not played.
    const uint8_t result = board.Step(DIRECTIONS[d].dx, DIRECTIONS[d].dy);
    moves += MoveLetter(d, push);
    return result == MOVE_SOLVED || result == (push ? MOVE_PUSHED : MOVE_WALKED);
}

int DirectionOf(int dx, int dy)
{
    for (int d = 0; d < 4; ++d)
        if (DIRECTIONS[d].dx == dx && DIRECTIONS[d].dy == dy)
            return d;
    return -1;
}

} // namespace

bool MovesFromPushes(CBoard& board, const std::vector<CBoxPush>& pushes, std::string& moves)
{
    moves.clear();
    for (const CBoxPush& p : pushes) {
        // Cells are numbered by rows: with 20 columns, cell 47 is column 7, row 2.
        const int bx = p.nBox % GRID_COLS, by = p.nBox / GRID_COLS;
        const int sx = bx - DIRECTIONS[p.nDir].dx, sy = by - DIRECTIONS[p.nDir].dy;
        if (board.m_objects[bx][by] != CELL_BOX)
            return false;
        if (board.m_nKeeperX != sx || board.m_nKeeperY != sy) {
            const std::unique_ptr<CRoute> route = board.FindRoute(static_cast<int8_t>(sx), static_cast<int8_t>(sy));
            if (!route)
                return false;
            for (const CRouteNode& node : *route) {
                // A node not exactly one cell from the keeper gives -1 and ends the conversion.
                const int d = DirectionOf(node.x - board.m_nKeeperX, node.y - board.m_nKeeperY);
                if (d < 0 || !StepAndWrite(board, d, false, moves))
                    return false;
            }
        }
        if (!StepAndWrite(board, p.nDir, true, moves))
            return false;
    }
    return true;
}

} // namespace ld
