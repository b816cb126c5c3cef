#pragma once
// Helpers for the solver tests: positions taken from catalogue maps or from
// hand-written rows, the cells of a state, and a replay of a push list on a
// real board.

#include "BoardFixture.h"

#include "solver/SolverInput.h"
#include "solver/SolverSearch.h"
#include "solver/reference/ReferenceSearch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace solver_test {

using CCellSet = std::set<std::pair<int, int>>;

// The position of catalogue map nMap as LoadMap leaves it (dead squares marked).
inline CSolverInput CatalogueInput(int nMap)
{
    CBoard board;
    board.LoadMap(nMap);
    return TakeSolverInput(board);
}

// The position of hand-written rows, with or without the marking pass.
inline CSolverInput RowsInput(const std::vector<std::string>& rows, bool markDead = false)
{
    CBoard board;
    const std::string codes = MapCodes(rows);
    board.FillLayers(codes.c_str());
    if (markDead)
        board.MarkDeadSquares();
    return TakeSolverInput(board);
}

// A command that lets every search run.
inline const CSolverCommand& RunCommand()
{
    static CSolverCommand command;
    command.store(SOLVER_CMD_RUN);
    return command;
}

// Runs the search with a command that another thread stops nMicroseconds
// after the search has begun.
inline ESearchEnd SearchStoppedAfter(CSolverSearch& search, int nMicroseconds)
{
    CSolverCommand command;
    command.store(SOLVER_CMD_RUN);
    std::atomic<bool> bStarted{false};
    std::thread stopper([&] {
        while (!bStarted.load())
            std::this_thread::yield();
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(nMicroseconds);
        while (std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        command.store(SOLVER_CMD_STOP);
    });
    bStarted.store(true);
    const ESearchEnd end = search.SearchPushes(command);
    stopper.join();
    return end;
}

// The box cells of a state.
inline CCellSet BoxCells(const CSolverSearch& search, const uint8_t* pState)
{
    CCellSet cells;
    for (int k = 0; k < search.BoxCount(); ++k)
        cells.insert({search.ColOf(pState[k]), search.RowOf(pState[k])});
    return cells;
}

// The interior cells of the search's work grid that hold mark.
inline CCellSet MarkedCells(CSolverSearch& search, char mark)
{
    CCellSet cells;
    char(*g)[GRID_ROWS] = search.Grid();
    for (int y = 1; y <= search.m_nInnerRows; ++y)
        for (int x = 1; x <= search.m_nInnerCols; ++x)
            if (g[x][y] == mark)
                cells.insert({x, y});
    return cells;
}

// Every form of the search, the plain reference first, the game's own
// (row bits, with the index) among them.
inline std::vector<CReferenceForm> AllVariants()
{
    std::vector<CReferenceForm> forms = {CReferenceForm::Plain()};
    for (ERegionForm eRegion : {ERegionForm::SWEEPS, ERegionForm::TREE, ERegionForm::ROW_BITS})
        for (bool bHashIndex : {false, true})
            if (bHashIndex || eRegion != ERegionForm::SWEEPS)
                forms.push_back({bHashIndex, eRegion});
    return forms;
}

inline std::string VariantName(const CReferenceForm& form)
{
    return form.Name();
}

// Plays a push list on the board as the player would: before each push the
// keeper must be able to walk to the cell it pushes from; it is then put there
// and pushes. Returns the result of the last push (MOVE_SOLVED for a solution).
inline uint8_t ReplayPushes(CBoard& board, const CPushList& pushes)
{
    uint8_t result = MOVE_BLOCKED;
    for (const auto& p : pushes) {
        const bool bThere = board.m_nKeeperX == p->x0 && board.m_nKeeperY == p->y0;
        if (!bThere && !board.FindRoute(p->x0, p->y0))
            return MOVE_BLOCKED;
        board.m_objects[board.m_nKeeperX][board.m_nKeeperY] = 0;
        board.m_objects[p->x0][p->y0] = CELL_KEEPER;
        board.m_nKeeperX = static_cast<uint8_t>(p->x0);
        board.m_nKeeperY = static_cast<uint8_t>(p->y0);
        result = board.Step(static_cast<int8_t>(p->x1 - p->x0), static_cast<int8_t>(p->y1 - p->y0));
        if (result != MOVE_PUSHED && result != MOVE_SOLVED)
            return result;
    }
    return result;
}

} // namespace solver_test
