// The game's search with helper threads expanding states ahead of it: the
// same pool, cursor, ending and solution as the search alone, however many
// helpers, however the threads are scheduled, and wherever a stop comes.
#include "SolverTestHelpers.h"

#include <cstring>
#include <string>
#include <vector>

using namespace solver_test;

namespace {

struct CFinishedSearch {
    ESearchEnd end;
    uint32_t nStates;
    uint32_t nCursor;
    std::vector<uint8_t> pool;
    std::vector<uint8_t> pushes;
};

CFinishedSearch Finish(CSolverSearch& search, ESearchEnd end)
{
    CFinishedSearch f{end,
                      search.StateCount(),
                      search.CursorSlot(),
                      std::vector<uint8_t>(search.State(0), search.State(0) + search.StateCount() * search.StateSize()),
                      {}};
    if (end == ESearchEnd::SOLVED)
        for (const auto& p : search.ExtractSolution())
            f.pushes.insert(f.pushes.end(), {uint8_t(p->x0), uint8_t(p->y0), uint8_t(p->x1), uint8_t(p->y1)});
    return f;
}

CFinishedSearch SearchWhole(const CSolverInput& input, CSolverVariant variant)
{
    CSolverSearch search(input, variant);
    EXPECT_TRUE(search.InitSolver());
    return Finish(search, search.SearchPushes(RunCommand()));
}

void ExpectSame(const CFinishedSearch& got, const CFinishedSearch& want)
{
    EXPECT_EQ(got.end, want.end);
    EXPECT_EQ(got.nStates, want.nStates);
    EXPECT_EQ(got.nCursor, want.nCursor);
    ASSERT_EQ(got.pool.size(), want.pool.size());
    EXPECT_TRUE(got.pool == want.pool) << "the pools differ";
    EXPECT_EQ(got.pushes, want.pushes);
}

// A room with more boxes than targets: never solved, so the search runs
// until the queue is empty, past the point where helpers start.
CSolverInput RoomWithABoxTooMany()
{
    return RowsInput(
        {
            // clang-format off
            "+++++++++",
            "+  .    +",
            "+ # # # +",
            "+   ^   +",
            "+ # .  .+",
            "+       +",
            // clang-format on
            "+++++++++",
        },
        true);
}

} // namespace

TEST(SolverHelpers, SameSearchesAsWithoutHelpers)
{
    // Maps that are solved far into the search, one whose pool fills, and one
    // whose queue runs empty; one helper, two, and the most there are.
    CFakePlatform platform;
    const std::vector<std::pair<std::string, CSolverInput>> cases = {
        {"map 6", CatalogueInput(6)},
        {"map 9", CatalogueInput(9)},
        {"map 20", CatalogueInput(20)},
        {"a box too many", RoomWithABoxTooMany()},
    };
    for (const auto& [name, input] : cases) {
        SCOPED_TRACE(name);
        const CFinishedSearch alone = SearchWhole(input, CSolverVariant::Fast());
        ASSERT_GT(alone.nStates, 2 * CSolverSearch::HELPERS_FROM) << "too short for helpers";
        for (int nHelpers : {1, 2, CSolverVariant::MAX_HELPERS}) {
            SCOPED_TRACE(std::to_string(nHelpers) + " helpers");
            ExpectSame(SearchWhole(input, CSolverVariant::Fast().WithHelpers(nHelpers)), alone);
        }
    }
}

TEST(SolverHelpers, AStopAtAnyMomentLeavesAPrefixThatTheSearchGoesOnFrom)
{
    // Stopped from another thread after a while, the search has the whole
    // search's first states and a cursor no further than them; run again, it
    // ends as the whole search did.
    CFakePlatform platform;
    const CSolverInput input = CatalogueInput(20);
    const CSolverVariant helped = CSolverVariant::Fast().WithHelpers(CSolverVariant::MAX_HELPERS);
    const CFinishedSearch whole = SearchWhole(input, CSolverVariant::Fast());
    int nStoppedMidway = 0;
    for (int nMicroseconds = 0; nMicroseconds <= 30000; nMicroseconds += 3000) {
        SCOPED_TRACE(std::to_string(nMicroseconds) + " us");
        CSolverSearch search(input, helped);
        ASSERT_TRUE(search.InitSolver());
        const ESearchEnd end = SearchStoppedAfter(search, nMicroseconds);
        if (end != ESearchEnd::STOPPED) {
            ASSERT_EQ(end, whole.end);
            continue;
        }
        ++nStoppedMidway;
        ASSERT_LE(search.CursorSlot(), search.StateCount());
        ASSERT_LE(search.StateCount() * search.StateSize(), whole.pool.size());
        ASSERT_EQ(std::memcmp(search.State(0), whole.pool.data(), search.StateCount() * search.StateSize()), 0)
            << "stopped after " << search.StateCount() << " states";
        ExpectSame(Finish(search, search.SearchPushes(RunCommand())), whole);
    }
    EXPECT_GT(nStoppedMidway, 0);
}
