// The map catalogue as a whole: the rules every map keeps, the figures of the
// whole catalogue, the fifteen maps other code relies on, and a shipped solution
// for every map replayed through Step.
#include "BoardFixture.h"

#include "board/Catalogue.h"
#include "board/CatalogueCheck.h"
#include "board/CatalogueFigures.h"
#include "board/CatalogueText.h"
#include "board/MoveNotation.h"

#include <algorithm>
#include <map>

namespace {

// One expected map: its number and its rows in the stored codes, cut to the extent, so that they
// compare directly with what CatalogueRows returns.
struct CFixedMap {
    int map;
    std::vector<std::string> rows;
};

// The fifteen maps the rest of the game and its tests rely on, cell by cell:
// the catalogue must hold each of them unchanged.
const std::vector<CFixedMap>& FixedMaps()
{
    static const std::vector<CFixedMap> maps = {
        {1, {"--+++---", "--+.+---", "--+ ++++", "+++# #.+", "+. #^+++", "++++#+--", "---+.+--", "---+++--"}},
        {2,
         {"+++++----", "+**^+----", "+*##+-+++", "+*# +-+.+", "+++ +++.+", "-++    .+", "-+*  +**+", "-+***++++",
          "-+++++---"}},
        {3, {"-+++++++--", "-+*****+++", "++#+++  *+", "+^  #  #*+", "+*..+ # ++", "++..+***+-", "-++++++++-"}},
        {4, {"-++++-", "++**+-", "+*^#+-", "++# ++", "++ #*+", "+.#  +", "+..@.+", "++++++"}},
        {5, {"-++++---", "-+^*+++-", "-+*# *+-", "+++ + ++", "+.+ +**+", "+.# *+*+", "+.   #*+", "++++++++"}},
        {6,
         {"---+++++++---", "++++*****+---", "+*  .+++ +---", "+*+ +*   ++--", "+*+ # #+.*+--", "+*+* @ *+ +--",
          "+*.+# # + +--", "++   *+ + +++", "-+ +++.    ^+", "-+*****++***+", "-++++++++++++"}},
        {9,
         {"-+++++++++-", "-+**++***+-", "-+   #   +-", "-+#*+++*#+-", "-+ +...+ +-", "++ +...+ ++", "+*#  #  #*+",
          "+*****+^**+", "+++++++++++"}},
        {11, {"-++++--+++++", "++**+--+***+", "+*# ++++# *+", "+* #.... #*+", "++****+*^*++", "-++++++++++-"}},
        {20,
         {"----+++----", "---++^++---", "--++* *++--", "-++*# #*++-", "-+* +.+ *+-", "++ @...@ ++", "+*  + +  *+",
          "+*# @ @ #*+", "++++***++++", "---+++++---"}},
        {31, {"++++++", "+* .*+", "+^+ @+", "+* #*+", "+*+@*+", "+****+", "++++++"}},
        {32, {"++++++", "+* .*+", "+^+ @+", "+* #*+", "+*+@*+", "+****+", "++++++"}},
        {70, {"++++++++", "+******+", "+ + ++@+", "+ +^ #*+", "+.# . *+", "+++++ *+", "----+**+", "----++++"}},
        {92,
         {"+++++++++++++++++++", "+*  ...  ^  ...  *+", "+*### *+++++* ###*+", "++*  +++---+++*  ++",
          "-++**+-------++**+-", "--++++--------++++-"}},
        {98,
         {"--+++++--", "--+***+--", "+++ +#+--", "+* .#.+++", "+*+#$# *+", "+* .# +*+", "+++ +. *+", "--+***+++",
          "--+++++--"}},
        {134,
         {"++++++++++++++++++++", "+^*****************+", "+*                 +", "+*                 +",
          "+*                 +", "+*    #.           +", "+*                 +", "+*                 +",
          "+*                 +", "+*                 +", "+*                 +", "+*                 +",
          "+*                 +", "+*               #.+", "+*               #.+", "++++++++++++++++++++"}},
    };
    return maps;
}

bool IsFixedMap(int n)
{
    // Asks the catalogue's own list, not FixedMaps. The first test ties the two together, so a map
    // added to one must be added to the other.
    return IsWrittenOutMap(n);
}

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
    // The grid is stored row by row with GRID_COLS codes to a row, whatever the map's width. In a
    // grid 20 wide, row 2 of map 4, which has six columns, is codes 40 to 45.
    for (int y = 0; y < e.rows; ++y)
        rows.emplace_back(codes + y * GRID_COLS, codes + y * GRID_COLS + e.cols);
    return rows;
}

bool IsBox(char c)
{
    return c == CELL_BOX || c == CELL_BOX_ON_TARGET;
}
bool IsKeeper(char c)
{
    return c == CELL_KEEPER || c == CELL_KEEPER_ON_TARGET;
}
bool IsTarget(char c)
{
    // A combined code counts here and again in IsBox or IsKeeper, so that boxes can be compared
    // with targets. Map 98 has five boxes and four open targets; its fifth target is the one under
    // the keeper.
    return c == CELL_TARGET || c == CELL_BOX_ON_TARGET || c == CELL_KEEPER_ON_TARGET;
}

// A map's rows with its marks cleared, in the least of its eight rotations
// and mirror images, so that two maps compare equal when one is a turned or
// mirrored copy of the other.
std::string ShapeKey(const std::vector<std::string>& rows)
{
    // The width comes from the first row, so there must be at least one row and all must be
    // equally long.
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    std::string best;
    // The bits of s pick the copy: 4 swaps the axes, 1 mirrors the source's columns and 2 its
    // rows. With w = 8, h = 5 and s = 5 the copy is 5 by 8, and its cell (1, 2) reads sx = 8 - 1 -
    // 2 = 5, sy = 1.
    for (int s = 0; s < 8; ++s) {
        const bool turn = s & 4;
        const int tw = turn ? h : w, th = turn ? w : h;
        // The rows follow one another without a separator; the size in front keeps apart two maps
        // of different shape but the same run of codes.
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

std::map<int, std::string> ShippedSolutions()
{
    std::map<int, std::string> solutions;
    std::string error;
    // EXPECT rather than ASSERT, which needs a function returning void. After a failed read the
    // test counts as failed but goes on, so a caller may get an incomplete map.
    EXPECT_TRUE(ReadSolutionsFile(VD_SOURCE_DIR "/res/solutions.txt", solutions, error)) << error;
    return solutions;
}

} // namespace

TEST(CatalogueTest, FifteenFixedMapsStandAsWritten)
{
    // With equal sizes and no number repeated in FixedMaps, finding each of its maps in
    // WRITTEN_OUT_MAPS shows that both name the same set.
    ASSERT_EQ(FixedMaps().size(), WRITTEN_OUT_MAPS.size());
    for (const CFixedMap& m : FixedMaps()) {
        EXPECT_TRUE(IsWrittenOutMap(m.map)) << m.map;
        SCOPED_TRACE(m.map);
        EXPECT_EQ(CatalogueRows(m.map), m.rows);
    }
    EXPECT_EQ(CatalogueRows(32), CatalogueRows(31));
    // The rows above leave out what lies beyond the extent; this compares the two grids whole, '?'
    // filling included.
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

    // One '?' in the corner of a grid otherwise full of walls: the first row and the first column
    // both begin there, so both sizes are 0, though no other cell holds '?'.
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
        EXPECT_EQ(count, n == KEEPER_ON_TARGET_MAP ? 1 : 0) << "map " << n;
    }
    EXPECT_EQ(GetCatalogueMap(98)[4 * GRID_COLS + 4], CELL_KEEPER_ON_TARGET);
}

TEST_F(BoardTest, EveryMapKeepsTheCatalogueRules)
{
    // Each figure is summed over the whole catalogue and, in the designed counters, over the maps
    // that are not written out; the sums are compared after the loop.
    int marks = 0, mapsWithBoxOnTarget = 0, narrow = 0, low = 0, narrowOrLow = 0;
    int with16Boxes = 0, high12 = 0, wide19 = 0, full = 0;
    int designedMarks = 0, designedWithBoxOnTarget = 0, designedNarrow = 0, designedLow = 0, designedEither = 0;
    const std::string codesAllowed = "+- *.#@^$";
    for (int n = 1; n <= MAP_COUNT; ++n) {
        SCOPED_TRACE(n);
        const char* codes = GetCatalogueMap(n);
        const CExtent e = ExtentOf(codes);
        // The extent is asserted because loops below use it to index the codes and the board's
        // arrays; an extent outside the grid ends the test here.
        ASSERT_GE(e.cols, MIN_MAP_COLS);
        ASSERT_LE(e.cols, GRID_COLS);
        ASSERT_GE(e.rows, MIN_MAP_ROWS);
        ASSERT_LE(e.rows, GRID_ROWS);
        if (n != FULL_GRID_MAP) {
            EXPECT_LE(e.cols, WIDEST_OTHER_COLS);
            EXPECT_LE(e.rows, TALLEST_OTHER_ROWS);
        }
        full += e.cols == GRID_COLS && e.rows == GRID_ROWS;
        wide19 += e.cols == WIDEST_OTHER_COLS;
        high12 += n != FULL_GRID_MAP && e.rows == TALLEST_OTHER_ROWS;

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
        EXPECT_GE(boxes, MIN_BOXES);
        EXPECT_LE(boxes, MAX_BOXES);
        with16Boxes += boxes == MAX_BOXES;
        EXPECT_TRUE(WallsCloseMap(codes));
        EXPECT_EQ(stored > 0, n != MAP_WITHOUT_MARKS);

        // The pass on the map with its marks cleared shows which stored marks
        // it would have found itself.
        std::string cleared(codes, MAP_CELLS);
        std::replace(cleared.begin(), cleared.end(), CELL_DEAD, CELL_FLOOR);
        m_board.FillLayers(cleared.c_str());
        m_board.MarkDeadSquares();
        // Counts stored marks the pass misses; marks it sets beyond the stored ones are not looked
        // at. The board's arrays take the column first, while the codes run row by row.
        int unmatched = 0;
        for (int y = 0; y < e.rows; ++y)
            for (int x = 0; x < e.cols; ++x)
                if (codes[y * GRID_COLS + x] == CELL_DEAD && m_board.m_floor[x][y] != CELL_DEAD)
                    ++unmatched;
        EXPECT_EQ(unmatched, UnmatchedMarksOf(n));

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
        // Narrow and low overlap, so their union has its own counter: map 1, 8 by 8, is only
        // narrow; map 92, 19 by 6, is only low; map 31, 6 by 7, is both but adds just one to
        // narrowOrLow.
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
    EXPECT_EQ(ExtentOf(GetCatalogueMap(FULL_GRID_MAP)).cols, GRID_COLS);
    EXPECT_EQ(wide19, 1);
    EXPECT_EQ(ExtentOf(GetCatalogueMap(WIDEST_OTHER_MAP)).cols, WIDEST_OTHER_COLS);
    EXPECT_GE(high12, 1);
    EXPECT_GE(with16Boxes, 1);
    EXPECT_EQ(marks, CATALOGUE_COUNTS.nStoredMarks);
    EXPECT_EQ(mapsWithBoxOnTarget, CATALOGUE_COUNTS.nMapsWithBoxOnTarget);
    EXPECT_EQ(narrow, CATALOGUE_COUNTS.nNarrow);
    EXPECT_EQ(low, CATALOGUE_COUNTS.nLow);
    EXPECT_EQ(narrowOrLow, CATALOGUE_COUNTS.nNarrowOrLow);
    EXPECT_EQ(designedMarks, DESIGNED_COUNTS.nStoredMarks);
    EXPECT_EQ(designedWithBoxOnTarget, DESIGNED_COUNTS.nMapsWithBoxOnTarget);
    EXPECT_EQ(designedNarrow, DESIGNED_COUNTS.nNarrow);
    EXPECT_EQ(designedLow, DESIGNED_COUNTS.nLow);
    EXPECT_EQ(designedEither, DESIGNED_COUNTS.nNarrowOrLow);
}

TEST(CatalogueTest, NoMapRepeatsAnotherTurnedOrMirrored)
{
    std::map<std::string, int> seen;
    for (int n = 1; n <= MAP_COUNT; ++n) {
        const std::string key = ShapeKey(CatalogueRows(n));
        // emplace keeps an entry that is already there, so it->second is the first map with this
        // shape and a failure names it.
        const auto [it, fresh] = seen.emplace(key, n);
        if (!fresh) {
            // The one pair allowed is 32 repeating 31. A further copy of that shape fails, as n
            // must be 32.
            EXPECT_TRUE(n == 32 && it->second == 31) << "map " << n << " repeats map " << it->second;
        }
    }
}

TEST_F(BoardTest, EveryShippedSolutionCompletesItsMap)
{
    const std::map<int, std::string> solutions = ShippedSolutions();
    // With this size, and a solution found for each n below, the file holds the maps 1 to
    // MAP_COUNT and nothing else.
    ASSERT_EQ(solutions.size(), static_cast<size_t>(MAP_COUNT));
    for (int n = 1; n <= MAP_COUNT; ++n) {
        SCOPED_TRACE(n);
        const auto it = solutions.find(n);
        ASSERT_NE(it, solutions.end());
        const std::string& moves = it->second;

        // Each replay sets the guard flag and loads the map again, so that a second replay does
        // not go on from where the first stopped, and a guard left off by one map does not reach
        // the next.
        auto replay = [&](bool guardOff) {
            m_board.m_bPromptOff = guardOff ? 1 : 0;
            LoadCatalogueMap(n);
            return ReplayMoves(m_board, moves);
        };
        const CReplayResult on = replay(false);
        EXPECT_FALSE(on.bBadLetter);
        if (IsGuardBlockedMap(n)) {
            // The guard refuses a push on the way; without it the same moves complete the map.
            EXPECT_FALSE(on.bCompleted);
            // Not completing the map is not enough: the replay must have been stopped by a dead
            // square, not by some other refused move.
            EXPECT_EQ(on.nStoppedWith, MOVE_DEAD_SQUARE);
            EXPECT_TRUE(replay(true).bCompleted);
        } else {
            EXPECT_TRUE(on.bCompleted) << "move " << on.nMade << " gave " << int(on.nStoppedWith);
        }
        if (!IsFixedMap(n)) {
            // A designed map takes at least eight pushes.
            EXPECT_GE(std::count_if(moves.begin(), moves.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
                      MIN_DESIGNED_PUSHES);
        }
    }
    m_board.m_bPromptOff = 0;
}

TEST(CatalogueTest, WallsCloseAMapOnlyWhenTheKeeperCannotLeaveIt)
{
    // In the second and third cases the keeper can get out only across the box's cell, so the
    // expected false shows that a box does not close a map; only walls do. A map without a keeper
    // counts as not closed.
    struct {
        const char* name;
        std::vector<std::string> rows;
        bool closed;
    } const cases[] = {
        {"closed room", {"+++++", "+^#.+", "+++++"}, true},
        {"a gap in the wall", {"+++++", "+^#. ", "+++++"}, false},
        {"keeper reaches an outside cell", {"+++++", "+^#.+", "++-++", "+++++"}, false},
        {"keeper on the edge", {"^++++", "+ #.+", "+++++"}, false},
        {"no keeper", {"+++++", "+ #.+", "+++++"}, false},
        {"floor beyond the walls is not reached", {"+++++ ", "+^#.+ ", "+++++ "}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WallsCloseMap(MapCodes(c.rows).c_str()), c.closed);
    }
}

namespace {

std::vector<std::string> CompiledCodes()
{
    // The vector starts at map 1, so map n is codes[n - 1]. Each string is a copy of a whole grid,
    // which a test may alter without touching the catalogue.
    std::vector<std::string> codes;
    for (int n = 1; n <= MAP_COUNT; ++n)
        codes.emplace_back(GetCatalogueMap(n), MAP_CELLS);
    return codes;
}

// The names of the figures that fail.
std::vector<std::string> FailingFigures(const std::vector<std::string>& codes,
                                        const std::map<int, std::string>* solutions)
{
    std::vector<std::string> failing;
    // Names come out in the order CatalogueFigures gives them, and callers compare whole lists, so
    // expected names must stand in that order too. The flag says whether solutions were handed to
    // the measure.
    for (const CCatalogueFigure& f : CatalogueFigures(MeasureCatalogue(codes, solutions), solutions != nullptr))
        if (!f.Ok())
            failing.push_back(f.name);
    return failing;
}

} // namespace

TEST(CatalogueTest, CheckPassesTheCompiledCatalogue)
{
    const std::map<int, std::string> solutions = ShippedSolutions();
    EXPECT_EQ(FailingFigures(CompiledCodes(), &solutions), std::vector<std::string>{});
    EXPECT_EQ(FailingFigures(CompiledCodes(), nullptr), std::vector<std::string>{});
}

TEST(CatalogueTest, CheckNamesTheFigureAFaultBreaks)
{
    const std::map<int, std::string> solutions = ShippedSolutions();
    struct {
        const char* name;
        // A plain function pointer: the lambdas below capture nothing and work on the two copies
        // they are given.
        void (*change)(std::vector<std::string>&, std::map<int, std::string>&);
        std::vector<std::string> failing;
    } const cases[] = {
        {"a stored mark cleared in a designed map",
         [](std::vector<std::string>& c, std::map<int, std::string>&) { c[6][c[6].find(CELL_DEAD)] = CELL_FLOOR; },
         {"stored marks", "designed maps: stored marks"}},
        {"a second keeper",
         [](std::vector<std::string>& c, std::map<int, std::string>&) {
             // Breaks two rules at once: map 1 is left with two keepers, and with three boxes for
             // its four targets.
             c[0][4 * GRID_COLS + 3] = CELL_KEEPER; // in place of map 1's box at (3, 4)
         },
         {"maps with one keeper", "maps with as many boxes as targets, 3 to 16",
          "shipped solutions that complete their map"}},
        {"a gap in the outer wall",
         [](std::vector<std::string>& c, std::map<int, std::string>&) { c[0][3 * GRID_COLS + 7] = CELL_FLOOR; },
         {"maps closed by walls", "shipped solutions that complete their map"}},
        {"a code that is none of the nine",
         [](std::vector<std::string>& c, std::map<int, std::string>&) { c[133][5 * GRID_COLS + 10] = 'x'; },
         {"maps of valid codes, '?' beyond the extent", "maps closed by walls",
          "shipped solutions that complete their map"}},
        {"a guard-blocked map's solution that avoids the marks",
         [](std::vector<std::string>& c, std::map<int, std::string>& s) {
             // Codes are indexed from 0 but solutions by map number, hence c[31] beside s[32]. Map
             // 1 is 8 by 8, with no marks and no box on a target; it replaces a 6 by 7 map that
             // has both, so those figures and the count of low maps change. Both maps are narrower
             // than 10, so the narrow count holds and is not listed.
             c[31] = c[0]; // map 32 becomes map 1, and takes map 1's solution
             s[32] = s[1];
         },
         {"stored marks", "maps with stored marks, all but map 1", "stored marks the pass would not set",
          "maps whose unmatched marks are as designed", "maps with a box on a target", "maps lower than 8",
          "shipped solutions that complete their map"}},
        {"a solution one push short",
         [](std::vector<std::string>&, std::map<int, std::string>& s) { s[7].pop_back(); },
         {"shipped solutions that complete their map"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> codes = CompiledCodes();
        std::map<int, std::string> changed = solutions;
        c.change(codes, changed);
        // The whole list must match, so a figure that fails without being named breaks the case as
        // much as a named one that passes.
        EXPECT_EQ(FailingFigures(codes, &changed), c.failing);
    }
}
