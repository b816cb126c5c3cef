// The workshop's own searches held to the game's: the deeper push search
// finds the built-in search's push counts, the pull search's depths are the
// fewest pushes, and every push list they give replays through Step.
#include "BoundSearch.h"
#include "BuiltinSearch.h"
#include "DeepSearch.h"
#include "MovesFromPushes.h"
#include "PullSearch.h"
#include "RoomGenerator.h"

#include "board/Catalogue.h"
#include "board/CatalogueText.h"
#include "board/MoveNotation.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ld;

TEST(WorkshopTest, DeepSearchFindsTheFewestPushesTheGameFinds)
{
    CBoard board;
    int compared = 0;
    for (int n = 1; n <= MAP_COUNT; ++n) {
        SCOPED_TRACE(n);
        LoadCodes(board, GetCatalogueMap(n));
        const CBuiltinResult builtin = RunBuiltinSearch(board, 20000);
        if (!builtin.Solves())
            continue;
        ++compared;
        const CDeepResult deep = DeepSearch(board, 1000000);
        ASSERT_TRUE(deep.bSolved);
        EXPECT_EQ(static_cast<int>(deep.pushes.size()), builtin.nPushes);

        // Walked out by the route finder, the pushes complete the map with the guard on.
        std::string moves;
        ASSERT_TRUE(MovesFromPushes(board, deep.pushes, moves));
        LoadCodes(board, GetCatalogueMap(n));
        const CReplayResult replay = ReplayMoves(board, moves);
        EXPECT_TRUE(replay.bCompleted);
        EXPECT_EQ(replay.nPushes, builtin.nPushes);
    }
    EXPECT_GT(compared, 40);
}

TEST(WorkshopTest, DeepSearchesTellNoSolutionFromACap)
{
    // The breadth-first search and the best-first one must agree on both.
    const std::function<CDeepResult(const CBoard&, long)> searches[] = {
        DeepSearch, [](const CBoard& b, long cap) -> CDeepResult { return BoundSearch(b, cap); }};
    CBoard board;
    for (const auto& search : searches) {
        LoadCodes(board, GetCatalogueMap(31)); // its stored marks block every solution
        const CDeepResult none = search(board, 1000000);
        EXPECT_FALSE(none.bSolved);
        EXPECT_TRUE(none.bExhausted);

        LoadCodes(board, GetCatalogueMap(2));
        const CDeepResult capped = search(board, 50);
        EXPECT_FALSE(capped.bSolved);
        EXPECT_FALSE(capped.bExhausted);
        EXPECT_EQ(capped.nPositions, 50);
    }
}

TEST(WorkshopTest, PullDepthIsTheFewestPushes)
{
    // A room with three targets, solved; the pull search's positions are the
    // starts a generator would offer.
    const std::vector<std::string> room = {"+++++++", "+     +", "+ + + +", "+     +", "++ +  +", "+     +", "+++++++"};
    const std::vector<int> targets = {CellOf(1, 1), CellOf(3, 3), CellOf(5, 5)};
    CBoard solved;
    LoadCodes(solved, CodesFromRows(Compose(room, targets, targets, CellOf(2, 1))).c_str());
    CPullSearch pulls(solved);
    pulls.Run(2000000);
    ASSERT_TRUE(pulls.Complete());
    ASSERT_GT(pulls.Size(), 100);

    // Sample positions across the depths: the forward search agrees on each.
    CBoard board;
    for (int s = 0; s < pulls.Size(); s += pulls.Size() / 25) {
        SCOPED_TRACE(s);
        const std::vector<int> region = pulls.Region(s);
        const std::vector<std::string> rows = Compose(room, targets, pulls.Boxes(s), region.front());
        const std::string codes = CodesFromRows(rows);
        LoadCodes(board, codes.c_str());
        const CDeepResult deep = DeepSearch(board, 2000000);
        ASSERT_TRUE(deep.bSolved);
        EXPECT_EQ(static_cast<int>(deep.pushes.size()), pulls.Depth(s));

        std::string moves;
        LoadCodes(board, codes.c_str());
        ASSERT_TRUE(MovesFromPushes(board, pulls.SolutionOf(s), moves));
        EXPECT_EQ(std::count_if(moves.begin(), moves.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
                  pulls.Depth(s));
    }
}

TEST(WorkshopTest, ComposeStoresThePassMarks)
{
    const std::vector<std::string> room = {"++++++", "+    +", "+    +", "++++++"};
    const std::vector<std::string> rows = Compose(room, {CellOf(2, 2)}, {CellOf(3, 1)}, CellOf(1, 2));
    // Corners and the top wall run (no target beside it) are dead; the bottom run holds the target.
    const std::vector<std::string> expected = {"++++++", "+**#*+", "+^. *+", "++++++"};
    EXPECT_EQ(rows, expected);
}
