/*
 * Turns the map's floor and object grids into pixels. DrawAll goes over the cells, DrawCell picks
 * one tile for each, and DrawTile copies it into the offscreen picture and then asks the view to
 * show that rectangle. InitView must come first: until it creates the picture, DrawTile writes no
 * pixels.
 */
#include "board/CBoard.h"

#include <algorithm>

namespace {

// Which tile a cell shows; the dead marks look exactly like floor.
int TileForCell(char floor, char object)
{
    switch (floor) {
    case CELL_WALL: return TILE_WALL;
    case CELL_OUTSIDE: return TILE_OUTSIDE;
    case CELL_FLOOR:
    case CELL_DEAD:
        if (object == CELL_BOX)
            return TILE_BOX;
        if (object == CELL_KEEPER)
            return TILE_KEEPER;
        return TILE_FLOOR;
    case CELL_TARGET:
        if (object == CELL_BOX)
            return TILE_BOX_ON_TARGET;
        if (object == CELL_KEEPER)
            return TILE_KEEPER_ON_TARGET;
        return TILE_TARGET;
    default: return TILE_OUTSIDE; // no catalogue map holds another code
    }
}

} // namespace

void CBoard::InitView(IBoardWindow* pView)
{
    m_pView = pView;
    m_bmpBoard.Create(BOARD_BMP_WIDTH, BOARD_BMP_HEIGHT);
}

void CBoard::SetTileStrip(const uint32_t* pPixels)
{
    // The pixels are copied, so the caller's buffer need not outlive the call, but it must hold a
    // full strip.
    m_tileStrip.assign(pPixels, pPixels + TILE_STRIP_WIDTH * TILE_STRIP_HEIGHT);
}

void CBoard::DrawTile(int nTile, int px, int py)
{
    // A tile is written whole or not at all, which keeps the copy below inside the picture.
    if (!m_bmpBoard.IsEmpty() && px >= 0 && py >= 0 && px + TILE_SIZE <= m_bmpBoard.m_nWidth &&
        py + TILE_SIZE <= m_bmpBoard.m_nHeight) {
        for (int r = 0; r < TILE_SIZE; ++r) {
            uint32_t* dst = m_bmpBoard.Row(py + r) + px;
            // Without a strip each tile number gets its own flat grey: tile 2 becomes 0xff404040.
            if (m_tileStrip.empty())
                std::fill(dst, dst + TILE_SIZE, 0xff000000u | static_cast<uint32_t>(nTile) * 0x202020u);
            else
                std::copy_n(m_tileStrip.data() + r * TILE_STRIP_WIDTH + nTile * TILE_SIZE, TILE_SIZE, dst);
        }
    }
    if (m_pView)
        m_pView->ShowRect(px, py, TILE_SIZE, TILE_SIZE);
}

void CBoard::DrawCell(int8_t x, int8_t y)
{
    if (!IsInsideMap(x, y))
        return;
    const char object = m_objects[x][y];
    const int nTile = TileForCell(m_floor[x][y], object);
    // Drawing a keeper also records its cell, so DrawAll leaves the position up to date.
    if (nTile == TILE_KEEPER || nTile == TILE_KEEPER_ON_TARGET) {
        m_nKeeperX = static_cast<uint8_t>(x);
        m_nKeeperY = static_cast<uint8_t>(y);
    }
    DrawTile(nTile, TILE_SIZE * (x + ViewOffsetX()), TILE_SIZE * (y + ViewOffsetY()));
}

void CBoard::DrawAll()
{
    // The cells drawn below cover only the map, so a larger view is first filled with outside
    // tiles; filling it afterwards would wipe the map.
    if (m_nViewCols > m_nCols || m_nViewRows > m_nRows)
        for (int r = 0; r < m_nViewRows; ++r)
            for (int c = 0; c < m_nViewCols; ++c)
                DrawTile(TILE_OUTSIDE, TILE_SIZE * c, TILE_SIZE * r);
    for (int y = 0; y < m_nRows; ++y)
        for (int x = 0; x < m_nCols; ++x)
            DrawCell(static_cast<int8_t>(x), static_cast<int8_t>(y));
}

void CBoard::Paint()
{
    if (m_pView)
        m_pView->ShowRect(0, 0, m_nViewCols * TILE_SIZE, m_nViewRows * TILE_SIZE);
}
