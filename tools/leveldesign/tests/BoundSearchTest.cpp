// The best-first search's lower bound held to the truth: on catalogue maps
// whose whole push graph fits, the bound never exceeds the fewest pushes that
// solve a position, and it calls no position hopeless that has a solution;
// the search itself finds the breadth-first search's fewest pushes, and its
// pushes replay through Step.
#include "BoundSearch.h"
#include "MovesFromPushes.h"
#include "PushGraph.h"
#include "PushLowerBound.h"

#include "board/Catalogue.h"
#include "board/MoveNotation.h"

#include <gtest/gtest.h>

using namespace ld;

namespace {

// Maps of three to six boxes whose push graphs stay small: goal rooms,
// corridors, boxes starting on targets, and maps where the obvious matching
// is not the answer.
constexpr int SMALL_MAPS[] = {1, 2, 4, 5, 7, 8, 10, 13, 16, 22, 25, 33, 38, 40, 72, 109};

} // namespace

TEST(BoundSearchTest, BoundNeverExceedsTheFewestPushesOfAnyPosition)
{
    CBoard board;
    for (int n : SMALL_MAPS) {
        SCOPED_TRACE(n);
        LoadCodes(board, GetCatalogueMap(n));
        CPushGraph graph(board, 400000);
        ASSERT_TRUE(graph.Complete());
        const CPushLowerBound lower(graph.Terrain());
        int tight = 0, hopeless = 0;
        for (int s = 0; s < graph.Size(); ++s) {
            const int bound = lower.Bound(graph.Boxes(s), graph.KeeperCell(s));
            if (graph.Solvable(s)) {
                ASSERT_NE(bound, CPushLowerBound::NO_SOLUTION) << "position " << s;
                ASSERT_LE(bound, graph.ToGoal(s)) << "position " << s;
                tight += bound == graph.ToGoal(s);
                // One push changes the bound by at most one (consistency),
                // which lets the search close a position on first expansion.
                for (const int* e = graph.SuccessorsBegin(s); e != graph.SuccessorsEnd(s); ++e) {
                    const int next = lower.Bound(graph.Boxes(*e), graph.KeeperCell(*e));
                    if (next != CPushLowerBound::NO_SOLUTION) {
                        ASSERT_LE(bound, next + 1) << "position " << s;
                    }
                }
            } else {
                hopeless += bound == CPushLowerBound::NO_SOLUTION;
            }
        }
        // A bound of zero everywhere would pass the checks above: it must be
        // exact somewhere beyond the solved positions.
        EXPECT_GT(tight, 1);
        (void)hopeless;
    }
}

TEST(BoundSearchTest, FindsTheBreadthFirstFewestAndReplays)
{
    CBoard board;
    // Small maps, and the large ones beyond the game's pool that the
    // breadth-first search still finishes.
    for (int n : {2, 9, 20, 33, 40, 68, 69, 106}) {
        SCOPED_TRACE(n);
        LoadCodes(board, GetCatalogueMap(n));
        const CDeepResult deep = DeepSearch(board, 30000000);
        ASSERT_TRUE(deep.bSolved);
        const CBoundResult bounded = BoundSearch(board, 30000000);
        ASSERT_TRUE(bounded.bSolved);
        EXPECT_EQ(bounded.pushes.size(), deep.pushes.size());
        EXPECT_LE(bounded.nStartBound, static_cast<int>(deep.pushes.size()));
        EXPECT_LE(bounded.nPositions, deep.nPositions);

        // Told of a solution as short as the fewest, it finds none shorter;
        // told of one a push longer, it finds the fewest.
        const int fewest = static_cast<int>(deep.pushes.size());
        const CBoundResult asShort = BoundSearch(board, 30000000, fewest);
        EXPECT_FALSE(asShort.bSolved);
        EXPECT_TRUE(asShort.bNoneShorter);
        const CBoundResult longer = BoundSearch(board, 30000000, fewest + 1);
        EXPECT_TRUE(longer.bSolved);
        EXPECT_FALSE(longer.bNoneShorter);
        EXPECT_EQ(static_cast<int>(longer.pushes.size()), fewest);

        std::string moves;
        ASSERT_TRUE(MovesFromPushes(board, bounded.pushes, moves));
        LoadCodes(board, GetCatalogueMap(n));
        const CReplayResult replay = ReplayMoves(board, moves);
        EXPECT_TRUE(replay.bCompleted);
        EXPECT_EQ(replay.nPushes, static_cast<int>(deep.pushes.size()));
    }
}
