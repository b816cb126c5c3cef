/*
 * Measures every map of a catalogue on a real board and sums the results into figures that each
 * stand beside a required value. A map's codes are first checked as plain text; only valid ones
 * are loaded, marked by the dead-square pass and, where a solution is given, played through. One
 * board serves all maps, so each measurement loads its map before it reads the layers. The totals
 * are built from the finished facts alone and need no board.
 */
#include "board/CatalogueCheck.h"

#include "board/CBoard.h"
#include "board/Catalogue.h"
#include "board/CatalogueFigures.h"
#include "board/MoveNotation.h"

#include <algorithm>

namespace {

bool IsMapCode(char c)
{
    // '?' is not among the nine, so a gap inside the extent makes the map invalid.
    static const std::string codes = "+- *.#@^$";
    return codes.find(c) != std::string::npos;
}

// Plays the shipped solution; true when it completes the map as the map's
// kind asks.
bool SolutionCompletes(CBoard& board, int nMap, const char* pCodes, const std::string& moves)
{
    // While m_bPromptOff is zero, Step refuses a push onto a mark with MOVE_DEAD_SQUARE. The
    // caller's setting is kept here and put back at the end, because the board outlives this call.
    const uint8_t guard = board.m_bPromptOff;
    board.m_bPromptOff = 0;
    LoadCodes(board, pCodes);
    const CReplayResult on = ReplayMoves(board, moves);
    bool ok = on.bCompleted;
    // A guard-blocked map must show both halves: the solution stops at a dead square with the
    // guard on, and completes with it off.
    if (IsGuardBlockedMap(nMap)) {
        board.m_bPromptOff = 1;
        // The first replay has already moved the keeper and perhaps boxes, and ReplayMoves starts
        // from the current position, so the map is loaded again.
        LoadCodes(board, pCodes);
        ok = !on.bCompleted && on.nStoppedWith == MOVE_DEAD_SQUARE && ReplayMoves(board, moves).bCompleted;
    }
    board.m_bPromptOff = guard;
    return ok;
}

} // namespace

// Floods outward from the keeper's cell and fails as soon as the flood touches the edge of the
// extent or a cell outside the map.
bool WallsCloseMap(const char* pCodes)
{
    uint8_t cols = 0, rows = 0;
    GetMapExtent(pCodes, cols, rows);
    // -1 means no keeper, as 0 is a real cell index. With several keepers the last one found is
    // the start.
    int start = -1;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if (pCodes[y * GRID_COLS + x] == CELL_KEEPER || pCodes[y * GRID_COLS + x] == CELL_KEEPER_ON_TARGET)
                start = y * GRID_COLS + x;
    if (start < 0)
        return false;
    // Cells are marked when queued, not when visited, so each enters the queue at most once and
    // the loop ends.
    std::vector<bool> seen(MAP_CELLS, false);
    std::vector<int> queue{start};
    seen[start] = true;
    for (size_t i = 0; i < queue.size(); ++i) {
        // Undoes y * GRID_COLS + x: with 20 columns, index 47 is x = 7, y = 2.
        const int x = queue[i] % GRID_COLS, y = queue[i] / GRID_COLS;
        const char c = pCodes[queue[i]];
        // Off the edge of the extent, every neighbour below is inside the grid.
        if (x == 0 || y == 0 || x >= cols - 1 || y >= rows - 1 || c == CELL_OUTSIDE || c == CELL_BEYOND)
            return false;
        for (const CDirection& d : DIRECTIONS) {
            const int next = (y + d.dy) * GRID_COLS + x + d.dx;
            // Only walls stop the flood. Boxes are passed through, since they may be pushed away
            // during play.
            if (!seen[next] && pCodes[next] != CELL_WALL) {
                seen[next] = true;
                queue.push_back(next);
            }
        }
    }
    return true;
}

// Reads all 320 codes, so pCodes must hold that many. The board is left in whatever state the last
// load or replay gave it.
CMapFacts MeasureCatalogueMap(CBoard& board, int nMap, const char* pCodes, const std::string* moves)
{
    CMapFacts f;
    f.nMap = nMap;
    uint8_t cols = 0, rows = 0;
    GetMapExtent(pCodes, cols, rows);
    f.nCols = cols;
    f.nRows = rows;
    // A map of width 0 has every cell beyond its extent, so the loop below would accept it if this
    // started as true.
    f.bCodesValid = cols > 0;
    for (int y = 0; y < GRID_ROWS; ++y)
        for (int x = 0; x < GRID_COLS; ++x) {
            const char c = pCodes[y * GRID_COLS + x];
            if (x >= cols || y >= rows) {
                f.bCodesValid = f.bCodesValid && c == CELL_BEYOND;
                continue;
            }
            f.bCodesValid = f.bCodesValid && IsMapCode(c);
            // Each comparison adds 0 or 1. A combined code counts in every group it belongs to: a
            // box on a target is one box and one target.
            f.nKeepers += c == CELL_KEEPER || c == CELL_KEEPER_ON_TARGET;
            f.nBoxes += c == CELL_BOX || c == CELL_BOX_ON_TARGET;
            f.nTargets += c == CELL_TARGET || c == CELL_BOX_ON_TARGET || c == CELL_KEEPER_ON_TARGET;
            f.nStored += c == CELL_DEAD;
            f.nBoxesOnTargets += c == CELL_BOX_ON_TARGET;
            f.nKeepersOnTarget += c == CELL_KEEPER_ON_TARGET;
        }
    if (!f.bCodesValid)
        return f; // the layers would not mean what the rules say
    f.bClosed = WallsCloseMap(pCodes);

    // After a load, stored marks and the pass's together.
    LoadCodes(board, pCodes);
    // The layers are indexed [x][y], column first, while the codes run row after row.
    int afterLoad = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            afterLoad += board.m_floor[x][y] == CELL_DEAD;
            // The pass looks at the floor layer alone, so it can also mark the floor under a box.
            f.nBoxesOnMarks += board.m_floor[x][y] == CELL_DEAD && board.m_objects[x][y] == CELL_BOX;
        }
    // With 10 stored marks and 14 after loading, the pass added 4.
    f.nAdded = afterLoad - f.nStored;
    // The pass on the map with its marks cleared shows which stored marks it would set itself.
    std::string cleared(pCodes, MAP_CELLS);
    // The pass never removes a mark, so stored ones left in place would look as if it had set
    // them.
    std::replace(cleared.begin(), cleared.end(), CELL_DEAD, CELL_FLOOR);
    LoadCodes(board, cleared.c_str());
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            f.nUnmatched += pCodes[y * GRID_COLS + x] == CELL_DEAD && board.m_floor[x][y] != CELL_DEAD;

    // The solution is played last because it loads the board again and moves the boxes. If any
    // condition fails, nPushes stays -1, which differs from a solution of 0 pushes.
    if (moves && f.bClosed && f.nKeepers == 1 && SolutionCompletes(board, nMap, pCodes, *moves))
        f.nPushes = static_cast<int>(std::count_if(moves->begin(), moves->end(), [](char c) {
            int d = 0;
            bool push = false;
            return ParseMoveLetter(c, d, push) && push;
        }));
    return f;
}

std::vector<CMapFacts> MeasureCatalogue(const std::vector<std::string>& codes,
                                        const std::map<int, std::string>* solutions)
{
    CBoard board;
    std::vector<CMapFacts> facts;
    for (int n = 1; n <= MAP_COUNT; ++n) {
        const std::string* moves = nullptr;
        if (solutions) {
            const auto it = solutions->find(n);
            moves = it == solutions->end() ? nullptr : &it->second;
        }
        // A missing map or one of the wrong length becomes 320 '?' codes. It is then reported as
        // invalid, and the facts still run from 1 to MAP_COUNT without a gap.
        const std::string map = static_cast<size_t>(n) <= codes.size() && codes[n - 1].size() == MAP_CELLS
                                    ? codes[n - 1]
                                    : std::string(MAP_CELLS, CELL_BEYOND);
        facts.push_back(MeasureCatalogueMap(board, n, map.c_str(), moves));
    }
    return facts;
}

std::vector<CCatalogueFigure> CatalogueFigures(const std::vector<CMapFacts>& facts, bool bSolutions)
{
    long valid = 0, sized = 0, oneKeeper = 0, boxesInRange = 0, most = 0, closed = 0, full = 0, fullIsLast = 0,
         widest = 0, widestIsTheOne = 0, over = 0, tallest = 0, marksWhereDue = 0, unmatchedAsDesigned = 0,
         boxesOnMarks = 0, solved = 0, shortDesigned = 0;
    CCatalogueCounts all{}, designed{};
    // Used for both the whole catalogue and the designed maps, so the two sets of counts follow
    // the same rules. Marks and keepers are summed as cells, the other members as maps.
    auto count = [](CCatalogueCounts& c, const CMapFacts& f) {
        c.nStoredMarks += f.nStored;
        c.nUnmatchedMarks += f.nUnmatched;
        c.nMapsWithBoxOnTarget += f.nBoxesOnTargets > 0;
        c.nKeepersOnTarget += f.nKeepersOnTarget;
        c.nNarrow += f.nCols < MIN_VIEW_COLS;
        c.nLow += f.nRows < MIN_VIEW_ROWS;
        // A map that is both narrow and low counts once here: the required 106 narrow and 44 low
        // maps give 112 together, so 38 are both.
        c.nNarrowOrLow += f.nCols < MIN_VIEW_COLS || f.nRows < MIN_VIEW_ROWS;
    };
    for (const CMapFacts& f : facts) {
        valid += f.bCodesValid;
        sized += f.nCols >= MIN_MAP_COLS && f.nCols <= GRID_COLS && f.nRows >= MIN_MAP_ROWS && f.nRows <= GRID_ROWS;
        oneKeeper += f.nKeepers == 1;
        boxesInRange += f.nBoxes == f.nTargets && f.nBoxes >= MIN_BOXES && f.nBoxes <= MAX_BOXES;
        most += f.nBoxes == MAX_BOXES;
        closed += f.bClosed;
        const bool isFull = f.nCols == GRID_COLS && f.nRows == GRID_ROWS;
        full += isFull;
        // Paired with the count above: both must be 1, which shows that there is a single full map
        // and that it is the expected one.
        fullIsLast += isFull && f.nMap == FULL_GRID_MAP;
        widest += f.nCols == WIDEST_OTHER_COLS;
        widestIsTheOne += f.nCols == WIDEST_OTHER_COLS && f.nMap == WIDEST_OTHER_MAP;
        over += f.nMap != FULL_GRID_MAP && (f.nCols > WIDEST_OTHER_COLS || f.nRows > TALLEST_OTHER_ROWS);
        tallest += f.nMap != FULL_GRID_MAP && f.nRows == TALLEST_OTHER_ROWS;
        // Compares two yes-or-no answers, so map 1 counts when it has no marks and every other map
        // when it has some.
        marksWhereDue += (f.nStored > 0) == (f.nMap != MAP_WITHOUT_MARKS);
        // Checked map by map, because the required total of 8 could also come from marks on the
        // wrong maps.
        unmatchedAsDesigned += f.nUnmatched == UnmatchedMarksOf(f.nMap);
        boxesOnMarks += f.nBoxesOnMarks;
        solved += f.nPushes >= 0;
        // Unsolved maps hold -1 and are left out, so they fail only the solved figure and are not
        // also called short.
        shortDesigned += f.nPushes >= 0 && f.nPushes < MIN_DESIGNED_PUSHES && !IsWrittenOutMap(f.nMap);
        count(all, f);
        if (!IsWrittenOutMap(f.nMap))
            count(designed, f);
    }
    // The last member chooses between an exact match (false) and a minimum (true). The numbers
    // inside the names are plain text, so a changed constant needs its name changed too.
    std::vector<CCatalogueFigure> out = {
        {"maps of valid codes, '?' beyond the extent", valid, MAP_COUNT, false},
        {"maps 6 to 20 wide and 6 to 16 high", sized, MAP_COUNT, false},
        {"maps with one keeper", oneKeeper, MAP_COUNT, false},
        {"maps with as many boxes as targets, 3 to 16", boxesInRange, MAP_COUNT, false},
        {"maps with 16 boxes", most, 1, true},
        {"maps closed by walls", closed, MAP_COUNT, false},
        {"maps 20 x 16", full, 1, false},
        {"maps 20 x 16 that are map 134", fullIsLast, 1, false},
        {"maps 19 wide", widest, 1, false},
        {"maps 19 wide that are map 92", widestIsTheOne, 1, false},
        {"other maps wider than 19 or higher than 12", over, 0, false},
        {"other maps 12 high", tallest, 1, true},
        {"stored marks", all.nStoredMarks, CATALOGUE_COUNTS.nStoredMarks, false},
        {"maps with stored marks, all but map 1", marksWhereDue, MAP_COUNT, false},
        {"stored marks the pass would not set", all.nUnmatchedMarks, CATALOGUE_COUNTS.nUnmatchedMarks, false},
        {"maps whose unmatched marks are as designed", unmatchedAsDesigned, MAP_COUNT, false},
        {"boxes that start on a mark", boxesOnMarks, 0, false},
        {"maps with a box on a target", all.nMapsWithBoxOnTarget, CATALOGUE_COUNTS.nMapsWithBoxOnTarget, false},
        {"keepers on a target", all.nKeepersOnTarget, CATALOGUE_COUNTS.nKeepersOnTarget, false},
        {"maps narrower than 10", all.nNarrow, CATALOGUE_COUNTS.nNarrow, false},
        {"maps lower than 8", all.nLow, CATALOGUE_COUNTS.nLow, false},
        {"maps narrower or lower", all.nNarrowOrLow, CATALOGUE_COUNTS.nNarrowOrLow, false},
        {"designed maps: stored marks", designed.nStoredMarks, DESIGNED_COUNTS.nStoredMarks, false},
        {"designed maps: with a box on a target", designed.nMapsWithBoxOnTarget, DESIGNED_COUNTS.nMapsWithBoxOnTarget,
         false},
        {"designed maps: narrower than 10", designed.nNarrow, DESIGNED_COUNTS.nNarrow, false},
        {"designed maps: lower than 8", designed.nLow, DESIGNED_COUNTS.nLow, false},
        {"designed maps: narrower or lower", designed.nNarrowOrLow, DESIGNED_COUNTS.nNarrowOrLow, false},
    };
    // Without solutions every nPushes is -1, and the solved figure would fail for a catalogue that
    // is otherwise right.
    if (bSolutions) {
        out.push_back({"shipped solutions that complete their map", solved, MAP_COUNT, false});
        out.push_back({"designed maps solved in fewer than 8 pushes", shortDesigned, 0, false});
    }
    return out;
}
