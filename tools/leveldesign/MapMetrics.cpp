/*
 * Gathers one map's figures from the separate measuring functions into a single record.
 */
#include "MapMetrics.h"

#include "board/MoveNotation.h"

namespace ld {

CMapFigures MeasureMap(const char* pCodes, const std::string& moves, const CFloorIndex* index, int nSelf,
                       const CMeasureOptions& options)
{
    CMapFigures f;
    CBoard board;
    f.trace = TraceSolution(board, pCodes, moves);
    // Loaded afresh, so the figures below describe the start position whatever the replay left in
    // the board.
    LoadCodes(board, pCodes);
    f.nBoxes = board.m_nBoxes;
    f.corridors = MeasureCorridors(board);
    f.blindSpots = FindBlindSpots(board);
    if (index)
        f.overlap = index->BestOverlap(board, nSelf);
    if (options.bSearch)
        f.search = RunBuiltinSearch(board);
    return f;
}

} // namespace ld
