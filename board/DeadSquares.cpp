#include "board/CBoard.h"

// Marks every plain floor cell from which a box could never reach a target by
// the two local rules: a corner (walls on a horizontal and a vertical side), or
// a stretch along a wall that is closed by walls at both ends, unbroken beside
// it and holds no target. Only marks are added; nothing is ever unmarked.
void CBoard::MarkDeadSquares()
{
    if (m_nRows < 3 || m_nCols < 3)
        return;

    auto isWall = [this](int x, int y) { return IsInsideMap(x, y) && m_floor[x][y] == CELL_WALL; };

    // Walks from (x, y) along e beside the wall at (x, y) + d; true when the walk
    // ends on a wall before meeting a target or a gap in the wall.
    auto runClosed = [&](int x, int y, const CDirection& d, const CDirection& e) {
        for (int t = 1;; ++t) {
            const int rx = x + t * e.dx, ry = y + t * e.dy;
            if (!IsInsideMap(rx, ry))
                return false; // ran off the map: treat as open
            if (m_floor[rx][ry] == CELL_WALL)
                return true;
            if (m_floor[rx][ry] == CELL_TARGET)
                return false;
            if (!isWall(rx + d.dx, ry + d.dy))
                return false;
        }
    };

    for (int y = 1; y <= m_nRows - 2; ++y) {
        for (int x = 1; x <= m_nCols - 2; ++x) {
            if (m_floor[x][y] != CELL_FLOOR)
                continue;
            bool wall[4];
            for (int d = 0; d < 4; ++d)
                wall[d] = isWall(x + DIRECTIONS[d].dx, y + DIRECTIONS[d].dy);

            bool dead = false;
            for (int d = 0; d < 4 && !dead; ++d)
                dead = wall[d] && wall[(d + 1) % 4];

            for (int d = 0; d < 4 && !dead; ++d) {
                if (!wall[d])
                    continue;
                const CDirection& dir = DIRECTIONS[d];
                dead = runClosed(x, y, dir, DIRECTIONS[(d + 3) % 4]) && runClosed(x, y, dir, DIRECTIONS[(d + 1) % 4]);
            }
            if (dead)
                m_floor[x][y] = CELL_DEAD;
        }
    }
}
