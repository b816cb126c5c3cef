// The map catalogue as a whole: the rules every map keeps, the figures of the
// whole catalogue, the fifteen maps other code relies on, and a shipped solution
// for every map replayed through Step.
#include "BoardFixture.h"

#include "board/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

struct CFixedMap {
    int map;
    std::vector<std::string> rows;
};

// The fifteen maps the rest of the game and its tests rely on, cell by cell:
// the catalogue must hold each of them unchanged.
const std::vector<CFixedMap>& FixedMaps()
{
    static const std::vector<CFixedMap> maps = {
        {1,
         {"--+++---",
          "--+.+---",
          "--+ ++++",
          "+++# #.+",
          "+. #^+++",
          "++++#+--",
          "---+.+--",
          "---+++--"}},
        {2,
         {"+++++----",
          "+**^+----",
          "+*##+-+++",
          "+*# +-+.+",
          "+++ +++.+",
          "-++    .+",
          "-+*  +**+",
          "-+***++++",
          "-+++++---"}},
        {3,
         {"-+++++++--",
          "-+*****+++",
          "++#+++  *+",
          "+^  #  #*+",
          "+*..+ # ++",
          "++..+***+-",
          "-++++++++-"}},
        {4,
         {"-++++-",
          "++**+-",
          "+*^#+-",
          "++# ++",
          "++ #*+",
          "+.#  +",
          "+..@.+",
          "++++++"}},
        {5,
         {"-++++---",
          "-+^*+++-",
          "-+*# *+-",
          "+++ + ++",
          "+.+ +**+",
          "+.# *+*+",
          "+.   #*+",
          "++++++++"}},
        {6,
         {"---+++++++---",
          "++++*****+---",
          "+*  .+++ +---",
          "+*+ +*   ++--",
          "+*+ # #+.*+--",
          "+*+* @ *+ +--",
          "+*.+# # + +--",
          "++   *+ + +++",
          "-+ +++.    ^+",
          "-+*****++***+",
          "-++++++++++++"}},
        {9,
         {"-+++++++++-",
          "-+**++***+-",
          "-+   #   +-",
          "-+#*+++*#+-",
          "-+ +...+ +-",
          "++ +...+ ++",
          "+*#  #  #*+",
          "+*****+^**+",
          "+++++++++++"}},
        {11,
         {"-++++--+++++",
          "++**+--+***+",
          "+*# ++++# *+",
          "+* #.... #*+",
          "++****+*^*++",
          "-++++++++++-"}},
        {20,
         {"----+++----",
          "---++^++---",
          "--++* *++--",
          "-++*# #*++-",
          "-+* +.+ *+-",
          "++ @...@ ++",
          "+*  + +  *+",
          "+*# @ @ #*+",
          "++++***++++",
          "---+++++---"}},
        {31,
         {"++++++",
          "+* .*+",
          "+^+ @+",
          "+* #*+",
          "+*+@*+",
          "+****+",
          "++++++"}},
        {32,
         {"++++++",
          "+* .*+",
          "+^+ @+",
          "+* #*+",
          "+*+@*+",
          "+****+",
          "++++++"}},
        {70,
         {"++++++++",
          "+******+",
          "+ + ++@+",
          "+ +^ #*+",
          "+.# . *+",
          "+++++ *+",
          "----+**+",
          "----++++"}},
        {92,
         {"+++++++++++++++++++",
          "+*  ...  ^  ...  *+",
          "+*### *+++++* ###*+",
          "++*  +++---+++*  ++",
          "-++**+-------++**+-",
          "--++++--------++++-"}},
        {98,
         {"--+++++--",
          "--+***+--",
          "+++ +#+--",
          "+* .#.+++",
          "+*+#$# *+",
          "+* .# +*+",
          "+++ +. *+",
          "--+***+++",
          "--+++++--"}},
        {134,
         {"++++++++++++++++++++",
          "+^*****************+",
          "+*                 +",
          "+*                 +",
          "+*                 +",
          "+*    #.           +",
          "+*                 +",
          "+*                 +",
          "+*                 +",
          "+*                 +",
          "+*                 +",
          "+*                 +",
          "+*                 +",
          "+*               #.+",
          "+*               #.+",
          "++++++++++++++++++++"}},
    };
    return maps;
}

bool IsFixedMap(int n)
{
    for (const CFixedMap& m : FixedMaps())
        if (m.map == n)
            return true;
    return false;
}

// The maps whose stored marks block every solution; the guard makes them unsolvable.
bool IsGuardBlocked(int n) { return n == 31 || n == 32 || n == 70; }

struct CExtent {
    int cols = 0, rows = 0;
};

CExtent ExtentOf(const char* pCodes)
{
    uint8_t cols = 0, rows = 0;
    GetMapExtent(pCodes, cols, rows);
    return {cols, rows};
}

// Map n as stored, one string per row, trimmed to its extent.
std::vector<std::string> CatalogueRows(int n)
{
    const char* codes = GetCatalogueMap(n);
    const CExtent e = ExtentOf(codes);
    std::vector<std::string> rows;
    for (int y = 0; y < e.rows; ++y)
        rows.emplace_back(codes + y * GRID_COLS, codes + y * GRID_COLS + e.cols);
    return rows;
}

bool IsBox(char c) { return c == CELL_BOX || c == CELL_BOX_ON_TARGET; }
bool IsKeeper(char c) { return c == CELL_KEEPER || c == CELL_KEEPER_ON_TARGET; }
bool IsTarget(char c) { return c == CELL_TARGET || c == CELL_BOX_ON_TARGET || c == CELL_KEEPER_ON_TARGET; }

// Every cell the keeper can reach from its start without entering a wall lies
// inside the map, off its edge, and is neither outside nor beyond the map.
bool WallsCloseMap(const char* codes, CExtent e)
{
    int start = -1;
    for (int i = 0; i < MAP_CELLS; ++i)
        if (IsKeeper(codes[i]))
            start = i;
    if (start < 0)
        return false;
    std::vector<bool> seen(MAP_CELLS, false);
    std::vector<int> queue{start};
    seen[start] = true;
    for (size_t i = 0; i < queue.size(); ++i) {
        const int x = queue[i] % GRID_COLS, y = queue[i] / GRID_COLS;
        const char c = codes[queue[i]];
        if (x == 0 || y == 0 || x >= e.cols - 1 || y >= e.rows - 1 || c == CELL_OUTSIDE || c == CELL_BEYOND)
            return false;
        for (const CDirection& d : DIRECTIONS) {
            const int next = (y + d.dy) * GRID_COLS + x + d.dx;
            if (!seen[next] && codes[next] != CELL_WALL) {
                seen[next] = true;
                queue.push_back(next);
            }
        }
    }
    return true;
}

// A map's rows with its marks cleared, in the least of its eight rotations
// and mirror images, so that two maps compare equal when one is a turned or
// mirrored copy of the other.
std::string ShapeKey(const std::vector<std::string>& rows)
{
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    std::string best;
    for (int s = 0; s < 8; ++s) {
        const bool turn = s & 4;
        const int tw = turn ? h : w, th = turn ? w : h;
        std::string key = std::to_string(tw) + "x" + std::to_string(th) + ":";
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                int sx = turn ? y : x, sy = turn ? x : y;
                if (s & 1)
                    sx = w - 1 - sx;
                if (s & 2)
                    sy = h - 1 - sy;
                const char c = rows[sy][sx];
                key += c == CELL_DEAD ? CELL_FLOOR : c;
            }
        if (best.empty() || key < best)
            best = key;
    }
    return best;
}

std::map<int, std::string> ReadSolutions()
{
    std::map<int, std::string> solutions;
    std::ifstream in(VD_SOURCE_DIR "/res/solutions.txt");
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

struct CMove {
    CDirection dir;
    bool push;
};

bool ParseMove(char c, CMove& move)
{
    static const char walks[] = "ruld", pushes[] = "RULD";
    for (int d = 0; d < 4; ++d) {
        if (c == walks[d] || c == pushes[d]) {
            move = {DIRECTIONS[d], c == pushes[d]};
            return true;
        }
    }
    return false;
}

} // namespace

TEST(CatalogueTest, FifteenFixedMapsStandAsWritten)
{
    ASSERT_EQ(FixedMaps().size(), 15u);
    for (const CFixedMap& m : FixedMaps()) {
        SCOPED_TRACE(m.map);
        EXPECT_EQ(CatalogueRows(m.map), m.rows);
    }
    EXPECT_EQ(CatalogueRows(32), CatalogueRows(31));
    EXPECT_EQ(std::string(GetCatalogueMap(32), MAP_CELLS), std::string(GetCatalogueMap(31), MAP_CELLS));
}

TEST(CatalogueTest, ExtentComesFromFirstRowAndColumn)
{
    struct {
        int map, cols, rows;
    } const cases[] = {{1, 8, 8}, {4, 6, 8}, {92, 19, 6}, {134, 20, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        const CExtent e = ExtentOf(GetCatalogueMap(c.map));
        EXPECT_EQ(e.cols, c.cols);
        EXPECT_EQ(e.rows, c.rows);
    }
    // Map 134 has no '?' at all: the scans stop at the grid's caps.
    const std::string last(GetCatalogueMap(134), MAP_CELLS);
    EXPECT_EQ(last.find(CELL_BEYOND), std::string::npos);

    std::string empty(MAP_CELLS, CELL_WALL);
    empty[0] = CELL_BEYOND;
    const CExtent e = ExtentOf(empty.c_str());
    EXPECT_EQ(e.cols, 0);
    EXPECT_EQ(e.rows, 0);
}

TEST(CatalogueTest, OnlyMap98StartsTheKeeperOnATarget)
{
    for (int n = 1; n <= MAP_COUNT; ++n) {
        const std::string codes(GetCatalogueMap(n), MAP_CELLS);
        const auto count = std::count(codes.begin(), codes.end(), CELL_KEEPER_ON_TARGET);
        EXPECT_EQ(count, n == 98 ? 1 : 0) << "map " << n;
    }
    EXPECT_EQ(GetCatalogueMap(98)[4 * GRID_COLS + 4], CELL_KEEPER_ON_TARGET);
}

TEST_F(BoardTest, EveryMapKeepsTheCatalogueRules)
{
    // Stored marks that the marking pass would not set itself.
    const std::map<int, int> unmatchedMarks = {{31, 2}, {32, 2}, {70, 3}, {133, 1}};
    int marks = 0, mapsWithBoxOnTarget = 0, narrow = 0, low = 0, narrowOrLow = 0;
    int with16Boxes = 0, high12 = 0, wide19 = 0, full = 0;
    int designedMarks = 0, designedWithBoxOnTarget = 0, designedNarrow = 0, designedLow = 0, designedEither = 0;
    const std::string codesAllowed = "+- *.#@^$";
    for (int n = 1; n <= MAP_COUNT; ++n) {
        SCOPED_TRACE(n);
        const char* codes = GetCatalogueMap(n);
        const CExtent e = ExtentOf(codes);
        ASSERT_GE(e.cols, 6);
        ASSERT_LE(e.cols, 20);
        ASSERT_GE(e.rows, 6);
        ASSERT_LE(e.rows, 16);
        if (n != 134) {
            EXPECT_LE(e.cols, 19);
            EXPECT_LE(e.rows, 12);
        }
        full += e.cols == 20 && e.rows == 16;
        wide19 += e.cols == 19;
        high12 += e.rows == 12;

        int keepers = 0, boxes = 0, targets = 0, stored = 0, onTarget = 0;
        for (int y = 0; y < GRID_ROWS; ++y)
            for (int x = 0; x < GRID_COLS; ++x) {
                const char c = codes[y * GRID_COLS + x];
                if (x >= e.cols || y >= e.rows) {
                    EXPECT_EQ(c, CELL_BEYOND) << x << "," << y;
                    continue;
                }
                EXPECT_NE(codesAllowed.find(c), std::string::npos) << x << "," << y;
                keepers += IsKeeper(c);
                boxes += IsBox(c);
                targets += IsTarget(c);
                stored += c == CELL_DEAD;
                onTarget += c == CELL_BOX_ON_TARGET;
            }
        EXPECT_EQ(keepers, 1);
        EXPECT_EQ(boxes, targets);
        EXPECT_GE(boxes, 3);
        EXPECT_LE(boxes, 16);
        with16Boxes += boxes == 16;
        EXPECT_TRUE(WallsCloseMap(codes, e));
        EXPECT_EQ(stored > 0, n != 1);

        // The pass on the map with its marks cleared shows which stored marks
        // it would have found itself.
        std::string cleared(codes, MAP_CELLS);
        std::replace(cleared.begin(), cleared.end(), CELL_DEAD, CELL_FLOOR);
        m_board.FillLayers(cleared.c_str());
        m_board.MarkDeadSquares();
        int unmatched = 0;
        for (int y = 0; y < e.rows; ++y)
            for (int x = 0; x < e.cols; ++x)
                if (codes[y * GRID_COLS + x] == CELL_DEAD && m_board.m_floor[x][y] != CELL_DEAD)
                    ++unmatched;
        const auto it = unmatchedMarks.find(n);
        EXPECT_EQ(unmatched, it == unmatchedMarks.end() ? 0 : it->second);

        // After a load, stored marks and the pass's together: no box may start on one.
        ASSERT_EQ(m_board.LoadMap(n), 1);
        for (int y = 0; y < e.rows; ++y)
            for (int x = 0; x < e.cols; ++x) {
                if (m_board.m_objects[x][y] == CELL_BOX) {
                    EXPECT_NE(m_board.m_floor[x][y], CELL_DEAD) << "box on a dead square at " << x << "," << y;
                }
            }

        marks += stored;
        mapsWithBoxOnTarget += onTarget > 0;
        narrow += e.cols < 10;
        low += e.rows < 8;
        narrowOrLow += e.cols < 10 || e.rows < 8;
        if (!IsFixedMap(n)) {
            designedMarks += stored;
            designedWithBoxOnTarget += onTarget > 0;
            designedNarrow += e.cols < 10;
            designedLow += e.rows < 8;
            designedEither += e.cols < 10 || e.rows < 8;
        }
    }
    EXPECT_EQ(full, 1);
    EXPECT_EQ(ExtentOf(GetCatalogueMap(134)).cols, 20);
    EXPECT_EQ(wide19, 1);
    EXPECT_EQ(ExtentOf(GetCatalogueMap(92)).cols, 19);
    EXPECT_GE(high12, 1);
    EXPECT_GE(with16Boxes, 1);
    EXPECT_EQ(marks, 1377);
    EXPECT_EQ(mapsWithBoxOnTarget, 59);
    EXPECT_EQ(narrow, 106);
    EXPECT_EQ(low, 44);
    EXPECT_EQ(narrowOrLow, 112);
    EXPECT_EQ(designedMarks, 1192);
    EXPECT_EQ(designedWithBoxOnTarget, 53);
    EXPECT_EQ(designedNarrow, 98);
    EXPECT_EQ(designedLow, 39);
    EXPECT_EQ(designedEither, 101);
}

TEST(CatalogueTest, NoMapRepeatsAnotherTurnedOrMirrored)
{
    std::map<std::string, int> seen;
    for (int n = 1; n <= MAP_COUNT; ++n) {
        const std::string key = ShapeKey(CatalogueRows(n));
        const auto [it, fresh] = seen.emplace(key, n);
        if (!fresh) {
            EXPECT_TRUE(n == 32 && it->second == 31) << "map " << n << " repeats map " << it->second;
        }
    }
}

TEST_F(BoardTest, EveryShippedSolutionCompletesItsMap)
{
    const std::map<int, std::string> solutions = ReadSolutions();
    ASSERT_EQ(solutions.size(), static_cast<size_t>(MAP_COUNT));
    for (int n = 1; n <= MAP_COUNT; ++n) {
        SCOPED_TRACE(n);
        const auto it = solutions.find(n);
        ASSERT_NE(it, solutions.end());
        const std::string& moves = it->second;
        ASSERT_FALSE(moves.empty());

        // Replays the moves; returns how many were made before the first result
        // other than the expected walk, push or (for the last move) completion.
        auto replay = [&](bool guardOff, uint8_t& stoppedWith) {
            m_board.m_bPromptOff = guardOff ? 1 : 0;
            LoadCatalogueMap(n);
            for (size_t i = 0; i < moves.size(); ++i) {
                CMove move{};
                EXPECT_TRUE(ParseMove(moves[i], move)) << "letter " << moves[i];
                const uint8_t result = m_board.Step(move.dir.dx, move.dir.dy);
                const bool last = i + 1 == moves.size();
                const uint8_t expected = last ? MOVE_SOLVED : move.push ? MOVE_PUSHED : MOVE_WALKED;
                if (result != expected) {
                    stoppedWith = result;
                    return i;
                }
            }
            stoppedWith = MOVE_SOLVED;
            return moves.size();
        };

        uint8_t stoppedWith = 0;
        const size_t made = replay(false, stoppedWith);
        if (IsGuardBlocked(n)) {
            // The guard refuses a push on the way; without it the same moves complete the map.
            EXPECT_LT(made, moves.size());
            EXPECT_EQ(stoppedWith, MOVE_DEAD_SQUARE);
            EXPECT_EQ(replay(true, stoppedWith), moves.size());
            EXPECT_EQ(stoppedWith, MOVE_SOLVED);
        } else {
            EXPECT_EQ(made, moves.size()) << "move " << made << " gave " << int(stoppedWith);
        }
        if (!IsFixedMap(n)) {
            // A designed map takes at least eight pushes.
            EXPECT_GE(std::count_if(moves.begin(), moves.end(), [](char c) { return c >= 'A' && c <= 'Z'; }), 8);
        }
    }
    m_board.m_bPromptOff = 0;
}
