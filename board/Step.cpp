#include "board/CBoard.h"

uint8_t CBoard::Step(int8_t dx, int8_t dy)
{
    if (dx == 0 && dy == 0)
        return MOVE_BLOCKED;
    // Only the arrow keys' unit steps move anything. The demonstration hands in
    // offsets read from the solution file, which a damaged file can make anything.
    if (!IsUnitStep(dx, dy))
        return MOVE_BLOCKED;

    const int kx = m_nKeeperX;
    const int ky = m_nKeeperY;
    const int nx = kx + dx, ny = ky + dy;
    const int bx = kx + 2 * dx, by = ky + 2 * dy;
    // Cells beyond the map count as walls: the maps are closed, so this only
    // matters for a board in a state no catalogue map can produce.
    auto floorAt = [this](int x, int y) { return IsInsideMap(x, y) ? m_floor[x][y] : CELL_WALL; };
    auto objectAt = [this](int x, int y) { return IsInsideMap(x, y) ? m_objects[x][y] : char(0); };

    uint8_t result;
    if (!IsInsideMap(kx, ky) || floorAt(nx, ny) == CELL_WALL)
        result = MOVE_BLOCKED;
    else if (objectAt(nx, ny) == 0)
        result = MOVE_WALKED;
    else if (objectAt(nx, ny) != CELL_BOX)
        result = MOVE_BLOCKED;
    else if (floorAt(bx, by) == CELL_WALL)
        result = MOVE_BLOCKED;
    else if (objectAt(bx, by) == CELL_BOX)
        result = MOVE_BLOCKED;
    else if (m_bPromptOff)
        result = MOVE_PUSHED;
    else if (floorAt(bx, by) == CELL_DEAD)
        result = MOVE_DEAD_SQUARE;
    else
        result = MOVE_PUSHED;

    if (result == MOVE_WALKED || result == MOVE_PUSHED) {
        m_objects[kx][ky] = 0;
        DrawCell(static_cast<int8_t>(kx), static_cast<int8_t>(ky));
        m_objects[nx][ny] = CELL_KEEPER;
        DrawCell(static_cast<int8_t>(nx), static_cast<int8_t>(ny));
        m_nKeeperX = static_cast<uint8_t>(nx);
        m_nKeeperY = static_cast<uint8_t>(ny);
    }
    if (result == MOVE_PUSHED) {
        m_objects[bx][by] = CELL_BOX;
        DrawCell(static_cast<int8_t>(bx), static_cast<int8_t>(by));
        AddPush(static_cast<int8_t>(kx), static_cast<int8_t>(ky), static_cast<int8_t>(nx), static_cast<int8_t>(ny));
    }

    // Completion: every target holds a box.
    for (int y = 0; y < m_nRows; ++y)
        for (int x = 0; x < m_nCols; ++x)
            if (m_floor[x][y] == CELL_TARGET && m_objects[x][y] != CELL_BOX)
                return result;
    RecordSolution(m_pushHistory);
    return MOVE_SOLVED;
}

void CBoard::AddPush(int8_t x0, int8_t y0, int8_t x1, int8_t y1)
{
    m_pushHistory.push_back(std::make_unique<CPushEntry>(CPushEntry{x0, y0, x1, y1}));
}

void CBoard::ClearPushes()
{
    m_pushHistory.clear();
}

bool CBoard::Undo()
{
    if (m_pushHistory.empty() || !m_pushHistory.back())
        return false;
    const CPushEntry& newest = *m_pushHistory.back();
    const int x0 = newest.x0, y0 = newest.y0, x1 = newest.x1, y1 = newest.y1;
    const int bx = 2 * x1 - x0, by = 2 * y1 - y0;
    const int kx = m_nKeeperX, ky = m_nKeeperY;
    // The history only ever holds pushes made on this map, so every cell is on it;
    // the checks keep a corrupted entry from writing beyond the layers. A refused
    // undo changes nothing at all, the history included.
    if (!IsInsideMap(kx, ky) || !IsInsideMap(x0, y0) || !IsInsideMap(x1, y1) || !IsInsideMap(bx, by))
        return false;

    m_pushHistory.pop_back();

    m_objects[kx][ky] = 0;
    m_objects[x1][y1] = CELL_BOX;
    m_objects[x0][y0] = CELL_KEEPER;
    m_objects[bx][by] = 0;
    DrawCell(static_cast<int8_t>(kx), static_cast<int8_t>(ky));
    DrawCell(static_cast<int8_t>(x1), static_cast<int8_t>(y1));
    DrawCell(static_cast<int8_t>(x0), static_cast<int8_t>(y0));
    DrawCell(static_cast<int8_t>(bx), static_cast<int8_t>(by));
    m_nKeeperX = static_cast<uint8_t>(x0);
    m_nKeeperY = static_cast<uint8_t>(y0);
    return true;
}
