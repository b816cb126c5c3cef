#pragma once
// Helpers for core tests: boards made from small hand-written maps, and the
// redrawn cells read back from the fake window.

#include "board/CBoard.h"
#include "fakes/FakePlatform.h"
#include "fakes/MapCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A map cell (x, y) as drawn: the top-left of its tile, given the board's offsets.
using CCell = std::pair<int, int>;

class BoardTest : public ::testing::Test {
protected:
    CFakePlatform m_platform;
    CFakeBoardWindow m_window;
    CBoard m_board;

    void SetUp() override { m_board.InitView(&m_window); }

    // Loads a hand-written map the way LoadMap loads a catalogue map and draws it.
    void LoadRows(const std::vector<std::string>& rows, bool markDead = false)
    {
        const std::string codes = MapCodes(rows);
        m_board.FillLayers(codes.c_str());
        m_board.ClearPushes();
        if (markDead)
            m_board.MarkDeadSquares();
        m_board.DrawAll();
        m_window.m_rects.clear();
    }

    void LoadCatalogueMap(int n)
    {
        ASSERT_EQ(m_board.LoadMap(n), 1);
        m_board.DrawAll();
        m_window.m_rects.clear();
    }

    // The map cells redrawn since the last clear, in order.
    std::vector<CCell> RedrawnCells() const
    {
        std::vector<CCell> cells;
        for (const CShownRect& r : m_window.m_rects)
            cells.emplace_back(r.x / TILE_SIZE - m_board.ViewOffsetX(), r.y / TILE_SIZE - m_board.ViewOffsetY());
        return cells;
    }

    std::vector<std::string> FloorRows() const
    {
        std::vector<std::string> rows(m_board.m_nRows, std::string(m_board.m_nCols, ' '));
        for (int y = 0; y < m_board.m_nRows; ++y)
            for (int x = 0; x < m_board.m_nCols; ++x)
                rows[y][x] = m_board.m_floor[x][y];
        return rows;
    }
};
