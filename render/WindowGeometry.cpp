/*
 * Derives the main window's size and title from the board's state.
 */
#include "render/WindowGeometry.h"

#include "board/CBoard.h"
#include "generated/GameInfo.h"

#include <cstdio>

CSize ViewPixelSize(const CBoard& board)
{
    return {board.m_nViewCols * TILE_SIZE, board.m_nViewRows * TILE_SIZE};
}

std::string WindowTitle(const CBoard& board)
{
    char text[64];
    // A title over 63 characters is cut, still terminated.
    std::snprintf(text, sizeof text, "%s - Map %d/%d", GAME_NAME, board.m_nMap, MAP_COUNT);
    return text;
}
