// The text forms of the maps and the shipped solutions, and the move
// notation every tool replays them with.
#include "BoardFixture.h"

#include "board/Catalogue.h"
#include "board/CatalogueText.h"
#include "board/MoveNotation.h"

#include <sstream>

namespace {

// The text comes from memory, so "maps.txt" opens no file; it is only the prefix the expected
// messages carry.
bool ParseMaps(const std::string& text, CMapsText& maps, std::string& error)
{
    std::istringstream in(text);
    return ParseMapsText(in, "maps.txt", maps, error);
}

} // namespace

TEST(CatalogueTextTest, MapsTextReadsMapsCommentsAndCarriageReturns)
{
    CMapsText maps;
    std::string error;
    ASSERT_TRUE(ParseMaps("# a comment\nmap 2\r\n+++\r\n+^+\r\n\nmap 134\n++\n##\n", maps, error)) << error;
    // Map n is stored at index n - 1, so map 2 fills rows[1] and map 134 fills rows[133].
    EXPECT_EQ(maps.rows[1], (std::vector<std::string>{"+++", "+^+"}));
    EXPECT_TRUE(maps.rows[0].empty());
    // Inside a map a line starting with "#" is a row (of boxes), not a comment.
    EXPECT_EQ(maps.rows[133], (std::vector<std::string>{"++", "##"}));
}

TEST(CatalogueTextTest, MapsTextRefusesEveryFaultWithItsLine)
{
    struct {
        const char* text;
        const char* error;
    } const cases[] = {
        {"map 0\n+\n", "maps.txt:1: map number out of range"},
        {"map 135\n+\n", "maps.txt:1: map number out of range"},
        {"map 7x\n+\n", "maps.txt:1: map number out of range"},
        {"map 3\n+\n\nmap 3\n+\n", "maps.txt:4: map given twice"},
        {"+++\n", "maps.txt:1: row outside a map"},
        {"map 1\n+++\n++\n", "maps.txt:3: rows of unequal length"},
        {"map 1\n+++++++++++++++++++++\n", "maps.txt:2: map larger than 20 x 16"},
        {"map 1\n+?+\n", "maps.txt:2: bad cell code '?'"},
        {"map 1\n+\n+\n+\n+\n+\n+\n+\n+\n+\n+\n+\n+\n+\n+\n+\n+\n+\n", "maps.txt:18: map larger than 20 x 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CMapsText maps;
        std::string error;
        EXPECT_FALSE(ParseMaps(c.text, maps, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(CatalogueTextTest, CodesFromRowsPadsWithBeyondAndCutsAtTheGrid)
{
    const std::string codes = CodesFromRows({"+^", "++"});
    ASSERT_EQ(codes.size(), static_cast<size_t>(MAP_CELLS));
    // Row r starts at r * GRID_COLS however narrow the map is, so the second row is read at
    // GRID_COLS and everything from 2 * GRID_COLS on must be padding.
    EXPECT_EQ(codes.substr(0, 3), "+^?");
    EXPECT_EQ(codes.substr(GRID_COLS, 3), "++?");
    EXPECT_EQ(codes.find_first_not_of(CELL_BEYOND, 2 * GRID_COLS), std::string::npos);
    EXPECT_EQ(RowsFromCodes(codes.c_str()), (std::vector<std::string>{"+^", "++"}));

    // Twenty rows of 25 walls exceed the 20 x 16 grid both ways. The surplus is cut without an
    // error, whereas ParseMapsText refuses a map of that size.
    const std::string wide = CodesFromRows(std::vector<std::string>(20, std::string(25, CELL_WALL)));
    EXPECT_EQ(wide, std::string(MAP_CELLS, CELL_WALL));
}

TEST(CatalogueTextTest, SolutionsTextReadsLinesAndRefusesFaults)
{
    std::map<int, std::string> solutions;
    std::string error;
    std::istringstream good("# comment\n1 uRl\r\n\n134 D\n");
    ASSERT_TRUE(ParseSolutionsText(good, "s.txt", solutions, error)) << error;
    EXPECT_EQ(solutions, (std::map<int, std::string>{{1, "uRl"}, {134, "D"}}));

    // In order: a number below and one above 1 to 134, no number, no moves, a third word, and a
    // map given twice.
    const char* bad[] = {"0 R\n", "135 R\n", "x R\n", "5\n", "5 R extra\n", "5 R\n5 L\n"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::istringstream in(text);
        EXPECT_FALSE(ParseSolutionsText(in, "s.txt", solutions, error));
        EXPECT_EQ(error.rfind("s.txt:", 0), 0u);
    }
    EXPECT_FALSE(ReadSolutionsFile("/nonexistent/solutions.txt", solutions, error));
    EXPECT_EQ(error, "/nonexistent/solutions.txt:0: cannot open");
}

TEST(MoveNotationTest, LettersNameTheFourDirectionsTwice)
{
    const std::string letters = "ruldRULD";
    for (size_t i = 0; i < letters.size(); ++i) {
        // -1 is no direction, so a parse that succeeds without setting d fails the check. The
        // letter 'R' at index 4 must give direction 4 % 4 = 0 with push set.
        int d = -1;
        bool push = false;
        ASSERT_TRUE(ParseMoveLetter(letters[i], d, push));
        EXPECT_EQ(d, static_cast<int>(i % 4));
        EXPECT_EQ(push, i >= 4);
        EXPECT_EQ(MoveLetter(d, push), letters[i]);
    }
    int d = 0;
    bool push = false;
    for (char c : std::string("xX 0?"))
        EXPECT_FALSE(ParseMoveLetter(c, d, push)) << c;
}

TEST_F(BoardTest, ReplayStopsAtTheFirstMoveThatGoesOtherwise)
{
    // A box right of the keeper, its target two cells on.
    const std::vector<std::string> room = {"++++++", "+^# .+", "+    +", "++++++"};
    // A move counts as made only if it goes as its letter says and completes the map exactly when
    // it is the last. In "RRr" the second push completes the map too early, so it counts in pushes
    // (2) but not in made (1). The empty list reports MOVE_SOLVED without a move, so only the
    // completed flag tells success.
    struct {
        const char* moves;
        size_t made;
        uint8_t stoppedWith;
        int pushes;
        bool completed;
    } const cases[] = {
        {"RR", 2, MOVE_SOLVED, 2, true},
        {"dRruL", 1, MOVE_WALKED, 0, false}, // "d" walks, then "R" meets no box: a
                                             // walk
        {"d", 0, MOVE_WALKED, 0, false},     // the last move does not complete the map
        {"rR", 0, MOVE_PUSHED, 0, false},    // a walk letter that pushes
        {"RRr", 1, MOVE_SOLVED, 2, false},   // completed before the last move
        {"Ru", 1, MOVE_BLOCKED, 1, false},
        {"R?", 1, MOVE_BLOCKED, 1, false},
        {"", 0, MOVE_SOLVED, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        // A replay moves the pieces on the board, so each case needs the room set up afresh.
        LoadRows(room);
        const CReplayResult r = ReplayMoves(m_board, c.moves);
        EXPECT_EQ(r.nMade, c.made);
        EXPECT_EQ(r.nStoppedWith, c.stoppedWith);
        EXPECT_EQ(r.nPushes, c.pushes);
        EXPECT_EQ(r.bCompleted, c.completed);
    }
}
