/*
 * Snapshots a board's two layers, its counts and its map number by value.
 */
#include "solver/SolverInput.h"

#include "board/CBoard.h"

#include <cstring>

CSolverInput TakeSolverInput(const CBoard& board)
{
    CSolverInput input;
    std::memcpy(input.floor, board.m_floor, sizeof input.floor);
    std::memcpy(input.objects, board.m_objects, sizeof input.objects);
    input.nCols = board.m_nCols;
    input.nRows = board.m_nRows;
    input.nBoxes = board.m_nBoxes;
    input.nMap = board.m_nMap;
    // A stop given after this read makes StoppedSince true, even once a run command follows.
    input.nStops = board.m_nSolverCommand.Stops();
    return input;
}
