#include "board/CBoard.h"

#include <cstring>

uint8_t CBoard::ClickAt(int32_t px, int32_t py)
{
    const int T = m_nTileSize;
    const int ox = ViewOffsetX();
    const int oy = ViewOffsetY();
    if (px < ox * T || px >= (ox + m_nCols) * T || py < oy * T || py >= (oy + m_nRows) * T)
        return MOVE_OUTSIDE;
    const int x = (px - ox * T) / T;
    const int y = (py - oy * T) / T;

    if (m_objects[x][y] == CELL_KEEPER)
        return MOVE_ON_KEEPER;
    if (m_floor[x][y] == CELL_WALL)
        return MOVE_WALL;
    if (m_floor[x][y] == CELL_OUTSIDE)
        return MOVE_OUTSIDE;

    m_pWalkPath = FindRoute(static_cast<int8_t>(x), static_cast<int8_t>(y));
    if (!m_pWalkPath)
        return MOVE_BLOCKED;
    return WalkRoute();
}

// Breadth-first from the target cell back to the keeper, neighbours in the order
// right, up, left, down, so the route is a shortest one and ties always break
// the same way. The target cell itself enters untested (it may hold a box).
std::unique_ptr<CRoute> CBoard::FindRoute(int8_t x, int8_t y)
{
    // A start cell off the map can only come from a damaged solution file.
    if (!IsInsideMap(x, y))
        return nullptr;

    constexpr uint16_t END_MARK = 0x7fff;
    std::vector<CRouteNode> nodes;
    std::vector<uint16_t> parents;
    nodes.reserve(MAP_CELLS);
    parents.reserve(MAP_CELLS);
    bool found[GRID_COLS][GRID_ROWS];
    std::memset(found, 0, sizeof found);

    nodes.push_back({x, y});
    parents.push_back(END_MARK);
    found[x][y] = true;

    for (size_t j = 0; j < nodes.size(); ++j) {
        for (const CDirection& d : DIRECTIONS) {
            const int nx = nodes[j].x + d.dx;
            const int ny = nodes[j].y + d.dy;
            if (nx == m_nKeeperX && ny == m_nKeeperY) {
                auto route = std::make_unique<CRoute>();
                for (size_t k = j;; k = parents[k]) {
                    route->push_back(nodes[k]);
                    if (parents[k] == END_MARK)
                        break;
                }
                return route;
            }
            if (!IsInsideMap(nx, ny) || m_floor[nx][ny] == CELL_WALL)
                continue;
            if (m_objects[nx][ny] == CELL_BOX || m_objects[nx][ny] == CELL_KEEPER)
                continue;
            if (found[nx][ny])
                continue;
            found[nx][ny] = true;
            nodes.push_back({nx, ny});
            parents.push_back(static_cast<uint16_t>(j));
        }
    }
    return nullptr;
}

uint8_t CBoard::WalkRoute()
{
    uint8_t result = MOVE_BLOCKED;
    const std::unique_ptr<CRoute> route = std::move(m_pWalkPath);
    if (route) {
        for (const CRouteNode& node : *route) {
            const auto dx = static_cast<int8_t>(node.x - m_nKeeperX);
            const auto dy = static_cast<int8_t>(node.y - m_nKeeperY);
            result = Step(dx, dy);
            Platform().Sleep(STEP_PAUSE_MS);
        }
    }
    m_pWalkPath = nullptr;
    return result;
}
