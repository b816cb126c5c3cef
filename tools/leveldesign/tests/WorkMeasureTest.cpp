// The measure of a person's work: the push graph held to the game's search
// and to the workshop's deeper search, the frozen-box test on small boards,
// and the figures along a solution on a hand-drawn room.
#include "WorkMeasure.h"
#include "BuiltinSearch.h"
#include "DeepSearch.h"
#include "FloorSymmetry.h"
#include "LoneBoxDistance.h"
#include "PushGraph.h"
#include "WorkTargets.h"

#include "board/Catalogue.h"
#include "board/CatalogueText.h"
#include "board/MoveNotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ld;

namespace {

// The codes of a map with its boxes and keeper moved to the given cells.
std::string CodesWith(const char* pCodes, const std::vector<int>& boxes, int keeper)
{
    std::string codes(pCodes, MAP_CELLS);
    for (char& c : codes)
        c = c == '#' || c == '^' ? ' ' : c == '@' || c == '$' ? '.' : c;
    for (int b : boxes)
        codes[b] = codes[b] == '.' ? '@' : '#';
    codes[keeper] = codes[keeper] == '.' ? '$' : '^';
    return codes;
}

// An open room, the target three cells right of the box.
const std::vector<std::string> ROOM = {
    "+++++++++++++", "+           +", "+     ^#  . +", "+           +", "+++++++++++++",
};

} // namespace

TEST(WorkMeasureTest, PushGraphAgreesWithTheGameSearchAndTheDeepSearch)
{
    for (int n : {1, 2, 4, 5, 7, 8, 11, 98}) {
        SCOPED_TRACE(n);
        CBoard board;
        LoadCodes(board, GetCatalogueMap(n));
        CPushGraph graph(board, 1000000);
        ASSERT_TRUE(graph.Complete());
        const CBuiltinResult builtin = RunBuiltinSearch(board);
        ASSERT_TRUE(builtin.Solves());
        EXPECT_EQ(graph.ToGoal(0), builtin.nPushes);
        EXPECT_EQ(graph.LegalPushes(0), graph.SuccessorsEnd(0) - graph.SuccessorsBegin(0));

        // Every position one or two pushes from the start, solvable or not,
        // as the deeper search finds it searched on its own.
        std::vector<int> near(graph.SuccessorsBegin(0), graph.SuccessorsEnd(0));
        for (size_t i = 0, first = near.size(); i < first; ++i)
            near.insert(near.end(), graph.SuccessorsBegin(near[i]), graph.SuccessorsEnd(near[i]));
        int lost = 0;
        for (int s : near) {
            const std::string codes = CodesWith(GetCatalogueMap(n), graph.Boxes(s), graph.KeeperCell(s));
            CBoard at;
            LoadCodes(at, codes.c_str());
            const CDeepResult deep = DeepSearch(at, 2000000);
            ASSERT_TRUE(deep.bSolved || deep.bExhausted);
            EXPECT_EQ(graph.Solvable(s), deep.bSolved);
            if (deep.bSolved) {
                EXPECT_EQ(graph.ToGoal(s), static_cast<int>(deep.pushes.size()));
            }
            lost += !deep.bSolved;
            EXPECT_EQ(graph.Find(graph.Boxes(s), graph.KeeperCell(s)), s);
        }
        if (n == 2) {
            EXPECT_GT(lost, 0); // the comparison sees losing positions too
        }
    }
}

TEST(WorkMeasureTest, GraphOverTheCapSaysSo)
{
    CBoard board;
    LoadCodes(board, GetCatalogueMap(9));
    const CPushGraph graph(board, 1000);
    EXPECT_FALSE(graph.Complete());
    const CWorkFigures f = MeasureWork(GetCatalogueMap(9), "", 1000);
    EXPECT_FALSE(f.bGraphComplete);
    EXPECT_FALSE(f.bGraph);
}

TEST(WorkMeasureTest, FrozenBoxesOffTargets)
{
    struct CCase {
        const char* what;
        std::vector<std::string> rows;
        bool frozen;
    };
    const CCase cases[] = {
        {"lone box in the open", {"+++++++", "+^    +", "+  #  +", "+    .+", "+++++++"}, false},
        {"square of boxes in the open", {"++++++++", "+^     +", "+  ##  +", "+  ##  +", "+ .... +", "++++++++"}, true},
        {"square of boxes on targets", {"+++++++", "+^    +", "+ @@  +", "+ @@  +", "+++++++"}, false},
        {"two boxes side by side on a wall", {"++++++++", "+ ##  ^+", "+      +", "+ ..   +", "++++++++"}, true},
        {"two boxes on a wall, one on its target", {"++++++++", "+ @#  ^+", "+      +", "+  .   +", "++++++++"}, true},
        {"two boxes on a wall, both on targets", {"++++++++", "+ @@  ^+", "+      +", "+      +", "++++++++"}, false},
        {"box beside a box that can still leave",
         {"++++++++", "+     ^+", "+ #    +", "+ #    +", "+ ..   +", "++++++++"},
         false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CBoard board;
        const std::string codes = CodesFromRows(c.rows);
        LoadCodes(board, codes.c_str());
        const CSearchTerrain t(board);
        EXPECT_EQ(FrozenOffTarget(t, t.boxes), c.frozen);
    }
}

TEST(WorkMeasureTest, LoneBoxPushesCountTheWayRound)
{
    // The box below the target must go round the pillar: up is walled.
    const std::vector<std::string> rows = {
        "+++++++", "+  .  +", "+ +++ +", "+  #  +", "+ ^   +", "+++++++",
    };
    CBoard board;
    const std::string codes = CodesFromRows(rows);
    LoadCodes(board, codes.c_str());
    const CSearchTerrain t(board);
    const auto pushes = LoneBoxPushesTo(t, 1 * GRID_COLS + 3);
    EXPECT_EQ(pushes[1 * GRID_COLS + 3], 0);
    EXPECT_EQ(pushes[1 * GRID_COLS + 2], 1);
    EXPECT_EQ(pushes[3 * GRID_COLS + 3], NO_ROUTE); // every way round runs along a wall
    EXPECT_EQ(pushes[2 * GRID_COLS + 2], NO_ROUTE); // a wall
}

TEST(WorkMeasureTest, FiguresAlongASolution)
{
    struct CCase {
        const char* what;
        const char* moves;
        int pushes, parks, haul, wait;
        bool obvious;
    };
    const CCase cases[] = {
        {"straight there", "RRR", 3, 0, 0, -1, true},
        {"one push back", "RurrdLulldRRR", 5, 1, 1, -1, true},
        {"four cells out and back", "urrdLLLLulldRRRRRRR", 11, 4, 4, 0, true},
    };
    const std::string codes = CodesFromRows(ROOM);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CWorkFigures f = MeasureWork(codes.c_str(), c.moves);
        ASSERT_TRUE(f.bReplays);
        EXPECT_EQ(f.nPushes, c.pushes);
        EXPECT_EQ(f.nParks, c.parks);
        EXPECT_EQ(f.nLongestHaul, c.haul);
        EXPECT_EQ(f.nLeastHaulWait, c.wait);
        EXPECT_EQ(f.bObviousMatching, c.obvious);
        EXPECT_TRUE(f.bGraph);
        EXPECT_EQ(f.nFewest, 3);
        EXPECT_EQ(f.nOpenings, 2); // right, or left from the far side
    }
    const CWorkFigures straight = MeasureWork(codes.c_str(), "RRR");
    EXPECT_NEAR(straight.untouchedShare, 28.0 / 33, 1e-9); // 5 of the room's 33 cells are entered
    // Up or down puts the box on a marked cell: the guard refuses those, so
    // nothing along the way loses.
    EXPECT_EQ(straight.nDeepLosing, 0);
}

TEST(WorkMeasureTest, AHaulCountsThePushesItsBoxWaitsThroughAtTheFarEnd)
{
    // The room with a second box below, whose target lies on the first box's way home.
    std::vector<std::string> rows = ROOM;
    rows.insert(rows.begin() + 3, "+ #   .     +");
    const std::string codes = CodesFromRows(rows);
    struct CCase {
        const char* what;
        const char* moves;
        int wait;
    };
    const CCase cases[] = {
        // Out four cells, the lower box pushed home meanwhile, then back past the start.
        {"parked while the other box goes home", "urrdLLLLulllddRRRRllluRRRRRRR", 4},
        // The lower box first: the upper one goes out and turns straight back.
        {"out and straight back", "llllldRRRRuurrrdLLLLulldRRRRRRR", 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CWorkFigures f = MeasureWork(codes.c_str(), c.moves);
        ASSERT_TRUE(f.bReplays);
        EXPECT_EQ(f.nPushes, 15);
        EXPECT_EQ(f.nLongestHaul, 4);
        EXPECT_EQ(f.nLeastHaulWait, c.wait);
    }
}

TEST(WorkMeasureTest, TargetsSeeLullsTiersAndEarlyWalls)
{
    // Scores by pushes alone: 10 pushes score 1.
    auto mapOf = [](int n, int pushes, int boxes) {
        CDesignedWork d;
        d.nMap = n;
        d.work.nPushes = pushes;
        d.work.nBoxes = boxes;
        d.work.nOpenings = 2;
        d.work.bGraph = true;
        return d;
    };
    std::vector<CDesignedWork> set;
    for (int n = 7; n <= 60; ++n)
        set.push_back(mapOf(n, 60 + n, 10));
    set[20].work.nPushes = 40 + set[20].nMap; // 2.0 below its neighbours: a lull
    set[30].work.nPushes = 50 + set[30].nMap; // 1.0 below: none
    // Long hauls: one over the limit, one over it whose park is the puzzle,
    // one at the limit.
    set[0].work.nLongestHaul = 5;
    set[1].work.nLongestHaul = 4;
    set[1].work.nLeastHaulWait = MIN_PARK_WAIT;
    set[1].parking = "the box waits in the niche";
    set[2].work.nLongestHaul = MAX_HAUL_CELLS;
    set[3].parking = "a reason without a long haul is not listed";
    set[4].work.nLongestHaul = 4;
    set[4].work.nLeastHaulWait = MIN_PARK_WAIT - 1;
    set[4].parking = "a box that turns back too soon is no park";
    CWorkFigures reference;
    reference.nPushes = 85; // as hard as maps 25 and up
    const auto lines = WorkTargets(set, reference, {{7, 8}, {9, 40}}, {{7, 8, 9, 10}});
    auto line = [&](const std::string& what) {
        for (const CTargetLine& l : lines)
            if (l.what.rfind(what, 0) == 0)
                return l;
        ADD_FAILURE() << what;
        return CTargetLine{};
    };
    EXPECT_EQ(line("lulls").maps, " " + std::to_string(set[20].nMap));
    EXPECT_EQ(line("out-and-back").value, 2);
    EXPECT_EQ(line("out-and-back").maps, " 7 11 (11 is given as a park, but its box waits there 2 pushes)");
    EXPECT_EQ(line("out-and-back").exempt,
              std::vector<std::string>{"8 (4 cells, waits 3 pushes): the box waits in the niche"});
    // A map without a whole graph scores too low to judge, and is no neighbour.
    set[10].work.bGraph = false;
    set[10].work.nPushes = 0;
    EXPECT_EQ(WorkTargets(set, reference, {}, {}).end()[-1].maps, " " + std::to_string(set[20].nMap));
    EXPECT_EQ(line("maps 7-30 as hard").value, 5); // 25..30 but the lull, 27
    EXPECT_FALSE(line("maps 7-30 as hard").ok);
    EXPECT_DOUBLE_EQ(line("median pushes per box in 33-55").value, 10.4); // map 44 in the middle
    EXPECT_EQ(line("frame families").maps, " (9 40)");
    EXPECT_EQ(line("maps with 10 or more boxes").value, set.size());
}
