// voskel-cli catalogue: the figures of every map (size, boxes, stored marks,
// marks the marking pass adds at load, pushes of the shipped solution), then
// every figure the whole catalogue must show, each against its required value.
#include "tools/cli/Commands.h"

#include "board/CBoard.h"
#include "board/Catalogue.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// The fifteen fixed maps the rest of the game relies on; the others were made for the catalogue.
const std::set<int> kWrittenOutMaps = {1, 2, 3, 4, 5, 6, 9, 11, 20, 31, 32, 70, 92, 98, 134};
// The maps whose stored marks block every solution while the guard is on.
const std::set<int> kGuardBlockedMaps = {31, 32, 70};
// Stored marks that the marking pass would not set itself, by map.
const std::map<int, int> kUnmatchedMarks = {{31, 2}, {32, 2}, {70, 3}, {133, 1}};

// Each line gives a map number and its moves, split at white space; a line where either is absent
// is skipped, and a later line for the same map replaces the earlier one. A file that does not
// open gives an empty result, so every map then counts as unsolved.
std::map<int, std::string> ReadSolutions(const std::string& path)
{
    std::map<int, std::string> solutions;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int n = 0;
        std::string moves;
        if (fields >> n >> moves)
            solutions[n] = moves;
    }
    return solutions;
}

// Plays the moves through Step. Returns the pushes made when the last move,
// and no earlier one, completes the map; -1 otherwise. refused tells whether
// the guard refused a push on the way.
int PlaySolution(CBoard& board, int n, const std::string& moves, bool guardOff, bool& refused)
{
    // A letter's place in either string is also its index into DIRECTIONS, so both strings must
    // keep that table's order. Lower case walks, upper case pushes.
    static const char walks[] = "ruld", pushes[] = "RULD";
    board.m_bPromptOff = guardOff ? 1 : 0;
    board.LoadMap(n);
    board.DrawAll();
    refused = false;
    int pushCount = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
        int d = 0;
        while (d < 4 && moves[i] != walks[d] && moves[i] != pushes[d])
            ++d;
        // A character found in neither string ends the play as a failure.
        if (d == 4)
            return -1;
        const bool push = moves[i] == pushes[d];
        const uint8_t result = board.Step(DIRECTIONS[d].dx, DIRECTIONS[d].dy);
        pushCount += push;
        const bool last = i + 1 == moves.size();
        // Noted before the check below, which returns at once on a refused push; the caller needs
        // it to tell a guard refusal from any other failure.
        if (result == MOVE_DEAD_SQUARE)
            refused = true;
        // Each step must give exactly the result its letter promises: for "rrU" that is walked,
        // walked, solved. A map completed too early gives MOVE_SOLVED before the last move and
        // fails here as well.
        if (result != (last ? MOVE_SOLVED : push ? MOVE_PUSHED : MOVE_WALKED))
            return -1;
    }
    return pushCount;
}

// Floods from the keeper through everything but walls, boxes included. The map is open as soon as
// the flood meets its outermost rows or columns, or a cell outside it.
bool WallsCloseMap(const char* codes, int cols, int rows)
{
    int start = -1;
    for (int i = 0; i < MAP_CELLS; ++i)
        if (codes[i] == CELL_KEEPER || codes[i] == CELL_KEEPER_ON_TARGET)
            start = i;
    if (start < 0)
        return false;
    std::vector<bool> seen(MAP_CELLS, false);
    std::vector<int> queue{start};
    seen[start] = true;
    for (size_t i = 0; i < queue.size(); ++i) {
        const int x = queue[i] % GRID_COLS, y = queue[i] / GRID_COLS;
        const char c = codes[queue[i]];
        // This test must come before the neighbours are looked at: past it, x and y are at least
        // one cell away from every edge, so the index computed below stays inside the grid.
        if (x == 0 || y == 0 || x >= cols - 1 || y >= rows - 1 || c == CELL_OUTSIDE || c == CELL_BEYOND)
            return false;
        for (const CDirection& d : DIRECTIONS) {
            const int next = (y + d.dy) * GRID_COLS + x + d.dx;
            if (!seen[next] && codes[next] != CELL_WALL) {
                // Marked when queued, not when visited, so no cell enters the queue twice.
                seen[next] = true;
                queue.push_back(next);
            }
        }
    }
    return true;
}

// One line of the closing table: a counted value and what it must be.
struct CFigure {
    const char* name;
    long value;
    long required;
    bool atLeast; // the value must reach the required one, not equal it
};

} // namespace

// argv[0] is the first argument after the command, an optional solutions file, and not the program
// name. Returns 0 when all figures hold, otherwise 1.
int CliCatalogue(int argc, char** argv)
{
    const std::string path = argc > 0 ? argv[0] : VD_SOURCE_DIR "/res/solutions.txt";
    const std::map<int, std::string> solutions = ReadSolutions(path);
    CBoard board;
    long marks = 0, unmatched = 0, noMarks = 0, withBoxOnTarget = 0, keeperOnTarget = 0, narrow = 0, low = 0,
         either = 0, full = 0, wide19 = 0, over12 = 0, high12 = 0, with16 = 0, boxesInRange = 0, oneKeeper = 0,
         closed = 0, solved = 0, unmatchedMaps = 0;
    // The same counts again, leaving out the maps in kWrittenOutMaps.
    long designedMarks = 0, designedAt = 0, designedNarrow = 0, designedLow = 0, designedEither = 0;
    std::printf("map  cols rows boxes stored added pushes\n");
    for (int n = 1; n <= MAP_COUNT; ++n) {
        const char* codes = GetCatalogueMap(n);
        uint8_t cols = 0, rows = 0;
        GetMapExtent(codes, cols, rows);
        int boxes = 0, targets = 0, keepers = 0, stored = 0, onTarget = 0, dollars = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                const char c = codes[y * GRID_COLS + x];
                // The comparisons add 0 or 1. A box on a target counts as a box and as a target, a
                // keeper on a target as a keeper and as a target.
                boxes += c == CELL_BOX || c == CELL_BOX_ON_TARGET;
                targets += c == CELL_TARGET || c == CELL_BOX_ON_TARGET || c == CELL_KEEPER_ON_TARGET;
                keepers += c == CELL_KEEPER || c == CELL_KEEPER_ON_TARGET;
                stored += c == CELL_DEAD;
                onTarget += c == CELL_BOX_ON_TARGET;
                dollars += c == CELL_KEEPER_ON_TARGET;
            }
        // Marks the pass adds at load, and stored marks it would not have set itself.
        board.LoadMap(n);
        // Counts stored and added marks together; the table prints the difference from the stored
        // ones as "added".
        int afterLoad = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x)
                afterLoad += board.m_floor[x][y] == CELL_DEAD;
        // A second round with the stored marks turned into plain floor, so that the pass decides
        // alone. Whatever was stored but is not set again is unmatched.
        std::string cleared(codes, MAP_CELLS);
        std::replace(cleared.begin(), cleared.end(), CELL_DEAD, CELL_FLOOR);
        board.FillLayers(cleared.c_str());
        board.MarkDeadSquares();
        int mapUnmatched = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x)
                mapUnmatched += codes[y * GRID_COLS + x] == CELL_DEAD && board.m_floor[x][y] != CELL_DEAD;
        const auto expectUnmatched = kUnmatchedMarks.find(n);
        // A map missing from kUnmatchedMarks must have none, map 31 exactly 2. The listed numbers
        // add up to 2 + 2 + 3 + 1 = 8, the total required below; this count also catches marks
        // that moved from one map to another.
        unmatchedMaps += mapUnmatched == (expectUnmatched == kUnmatchedMarks.end() ? 0 : expectUnmatched->second);

        // Stays -1 for a map without a shipped solution, which keeps it out of the solved count.
        int pushes = -1;
        const auto sol = solutions.find(n);
        if (sol != solutions.end()) {
            bool refused = false;
            if (kGuardBlockedMaps.count(n)) {
                // These maps must pass two plays: with the guard on the solution has to fail
                // through a refused push, with it off it has to complete the map. The first
                // outcome is saved at once because the second play resets refused.
                const bool blocked = PlaySolution(board, n, sol->second, false, refused) < 0 && refused;
                pushes = PlaySolution(board, n, sol->second, true, refused);
                if (!blocked)
                    pushes = -1;
            } else {
                pushes = PlaySolution(board, n, sol->second, false, refused);
            }
        }
        // The play with the guard off leaves this flag at 1; it is cleared so that the next map is
        // loaded and marked with the guard on.
        board.m_bPromptOff = 0;
        std::printf("%3d  %4d %4d %5d %6d %5d %6d\n", n, cols, rows, boxes, stored, afterLoad - stored, pushes);

        marks += stored;
        unmatched += mapUnmatched;
        noMarks += stored == 0;
        withBoxOnTarget += onTarget > 0;
        keeperOnTarget += dollars;
        narrow += cols < 10;
        low += rows < 8;
        // Counted on its own, as a map can be both narrow and low: the required 106 narrow and 44
        // low maps make 112, not 150, so 38 are both.
        either += cols < 10 || rows < 8;
        full += cols == 20 && rows == 16;
        wide19 += cols == 19;
        // Map 134 is exempt from this limit.
        over12 += n != 134 && (rows > 12 || cols > 19);
        high12 += rows == 12;
        with16 += boxes == 16;
        boxesInRange += boxes == targets && boxes >= 3 && boxes <= 16;
        oneKeeper += keepers == 1;
        closed += WallsCloseMap(codes, cols, rows);
        solved += pushes >= 0;
        if (!kWrittenOutMaps.count(n)) {
            designedMarks += stored;
            designedAt += onTarget > 0;
            designedNarrow += cols < 10;
            designedLow += rows < 8;
            designedEither += cols < 10 || rows < 8;
        }
    }
    // The required values are tied to one another: 1377 stored marks in all and 1192 on the
    // designed maps leave 185 for the fifteen fixed ones. A change to a map's marks or size may
    // therefore need several rows updated.
    const CFigure figures[] = {
        {"maps with one keeper", oneKeeper, MAP_COUNT, false},
        {"maps with as many boxes as targets, 3 to 16", boxesInRange, MAP_COUNT, false},
        {"maps with 16 boxes", with16, 1, true},
        {"maps closed by walls", closed, MAP_COUNT, false},
        {"maps 20 x 16", full, 1, false},
        {"maps 19 wide", wide19, 1, false},
        {"other maps wider than 19 or higher than 12", over12, 0, false},
        {"maps 12 high", high12, 1, true},
        {"stored marks", marks, 1377, false},
        {"maps without stored marks", noMarks, 1, false},
        {"stored marks the pass would not set", unmatched, 8, false},
        {"maps whose unmatched marks are as designed", unmatchedMaps, MAP_COUNT, false},
        {"maps with a box on a target", withBoxOnTarget, 59, false},
        {"keepers on a target", keeperOnTarget, 1, false},
        {"maps narrower than 10", narrow, 106, false},
        {"maps lower than 8", low, 44, false},
        {"maps narrower or lower", either, 112, false},
        {"designed maps: stored marks", designedMarks, 1192, false},
        {"designed maps: with a box on a target", designedAt, 53, false},
        {"designed maps: narrower than 10", designedNarrow, 98, false},
        {"designed maps: lower than 8", designedLow, 39, false},
        {"designed maps: narrower or lower", designedEither, 101, false},
        {"shipped solutions that complete their map", solved, MAP_COUNT, false},
    };
    bool allOk = true;
    std::printf("\n");
    for (const CFigure& f : figures) {
        // A figure that fails does not stop the loop, so the table always shows every row.
        const bool ok = f.atLeast ? f.value >= f.required : f.value == f.required;
        allOk = allOk && ok;
        const std::string required = (f.atLeast ? "at least " : "") + std::to_string(f.required);
        std::printf("%-46s %6ld  required %-12s %s\n", f.name, f.value, required.c_str(), ok ? "ok" : "FAIL");
    }
    return allOk ? 0 : 1;
}
