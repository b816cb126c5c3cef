// Turning a goal state's chain into pushes.
#include "SolverTestHelpers.h"

#include <array>
#include <cstdlib>
#include <vector>

using namespace solver_test;

namespace {

using CEntry = std::array<int, 4>; // x0, y0, x1, y1

std::vector<CEntry> Entries(const CPushList& list)
{
    std::vector<CEntry> entries;
    for (const auto& p : list)
        entries.push_back({p->x0, p->y0, p->x1, p->y1});
    return entries;
}

} // namespace

TEST(SolverExtract, Map1YieldsItsSixPushes)
{
    CFakePlatform platform;
    CSolverSearch search(CatalogueInput(1));
    ASSERT_TRUE(search.InitSolver());
    ASSERT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
    const std::vector<CEntry> expected = {
        {4, 3, 5, 3}, {4, 4, 3, 4}, {3, 4, 3, 3}, {3, 3, 3, 2}, {3, 4, 2, 4}, {4, 4, 4, 5},
    };
    EXPECT_EQ(Entries(search.ExtractSolution()), expected);

    // The path's links now lead forward from the first state to the goal.
    int nSteps = 0;
    int64_t s = 0;
    for (int64_t next = search.LinkOf(search.State(0)); next >= 0; next = search.LinkOf(search.State(s))) {
        ASSERT_GT(next, s);
        s = next;
        ++nSteps;
    }
    EXPECT_EQ(nSteps, 6);
    EXPECT_EQ(s, 27);
}

TEST(SolverExtract, OnePushGivesOneEntry)
{
    CFakePlatform platform;
    CSolverSearch search(RowsInput({"+++++", "+^#.+", "+++++"}));
    ASSERT_TRUE(search.InitSolver());
    ASSERT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
    EXPECT_EQ(Entries(search.ExtractSolution()), (std::vector<CEntry>{{1, 1, 2, 1}}));
}

TEST_F(BoardTest, SolverSolutionsPlayOutOnTheBoard)
{
    // Each solution, pushed one by one with the player's own rules (the guard
    // on), solves its map with its last push and none before.
    for (int nMap : {1, 2, 3, 4, 5, 9, 11, 98, 134}) {
        SCOPED_TRACE(nMap);
        CSolverSearch search(CatalogueInput(nMap));
        ASSERT_TRUE(search.InitSolver());
        ASSERT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
        const CPushList pushes = search.ExtractSolution();
        ASSERT_FALSE(pushes.empty());
        for (const auto& p : pushes)
            ASSERT_EQ(std::abs(p->x1 - p->x0) + std::abs(p->y1 - p->y0), 1) << "before and after cells touch";

        LoadCatalogueMap(nMap);
        for (size_t i = 0; i < pushes.size(); ++i) {
            CPushList one;
            one.push_back(std::make_unique<CPushEntry>(*pushes[i]));
            ASSERT_EQ(m_board.m_objects[pushes[i]->x1][pushes[i]->y1], CELL_BOX) << "push " << i;
            ASSERT_EQ(ReplayPushes(m_board, one), i + 1 < pushes.size() ? MOVE_PUSHED : MOVE_SOLVED) << "push " << i;
        }
    }
}
