// The breadth-first push search: its outcomes, its figures on the catalogue,
// and the order it commits states in.
#include "SolverTestHelpers.h"

#include "solver/SolverStatus.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace solver_test;

namespace {

struct CSearchFigures {
    int nMap;
    ESearchEnd end;
    uint32_t nStates; // committed, the first included; 0: see nPoolShare
    size_t nPushes;
};

// What every search must keep, whatever its outcome: keys are unique, every
// link designates a state committed before it, and states come in order of
// their push count.
void ExpectPoolInvariants(const CSolverSearch& search)
{
    // Keys as strings of bytes: a set of byte vectors draws a false
    // -Wstringop-overread from gcc 12 in an optimised build.
    std::set<std::string> keys;
    std::vector<int> depth(search.StateCount(), 0);
    for (uint32_t s = 0; s < search.StateCount(); ++s) {
        const uint8_t* p = search.State(s);
        ASSERT_TRUE(keys.insert(std::string(p, p + search.KeySize())).second) << "state " << s << " committed twice";
        for (int k = 1; k < search.BoxCount(); ++k)
            ASSERT_LT(p[k - 1], p[k]) << "boxes out of order in state " << s;
        const int64_t nParent = search.LinkOf(p);
        if (s == 0) {
            ASSERT_EQ(nParent, -1);
            continue;
        }
        ASSERT_GE(nParent, 0);
        ASSERT_LT(nParent, s);
        depth[s] = depth[nParent] + 1;
        ASSERT_GE(depth[s], depth[s - 1]) << "state " << s << " out of breadth-first order";
    }
}

} // namespace

TEST(SolverSearch, CatalogueFigures)
{
    CFakePlatform platform;
    const CSearchFigures figures[] = {
        {1, ESearchEnd::SOLVED, 28, 6},         {2, ESearchEnd::SOLVED, 0, 31},
        {3, ESearchEnd::SOLVED, 0, 27},         {4, ESearchEnd::SOLVED, 0, 13},
        {5, ESearchEnd::SOLVED, 0, 11},         {31, ESearchEnd::NO_SOLUTION, 9, 0},
        {32, ESearchEnd::NO_SOLUTION, 9, 0},    {70, ESearchEnd::NO_SOLUTION, 17, 0},
        {20, ESearchEnd::POOL_FULL, 262144, 0}, {92, ESearchEnd::POOL_FULL, 262144, 0},
    };
    for (const CSearchFigures& f : figures) {
        SCOPED_TRACE(f.nMap);
        CSolverSearch search(CatalogueInput(f.nMap));
        ASSERT_TRUE(search.InitSolver());
        EXPECT_EQ(search.SearchPushes(RunCommand()), f.end);
        if (f.nStates) {
            EXPECT_EQ(search.StateCount(), f.nStates);
        }
        ExpectPoolInvariants(search);
        if (f.end == ESearchEnd::SOLVED) {
            EXPECT_EQ(search.ExtractSolution().size(), f.nPushes);
        }
        if (f.end == ESearchEnd::NO_SOLUTION) {
            EXPECT_EQ(search.CursorSlot(), search.StateCount()) << "every state expanded";
        }
    }
}

TEST(SolverSearch, Maps6And9NeedNearlyNineTenthsOfThePool)
{
    CFakePlatform platform;
    for (const auto& [nMap, nPushes] : {std::pair{6, 22u}, std::pair{9, 39u}}) {
        SCOPED_TRACE(nMap);
        CSolverSearch search(CatalogueInput(nMap));
        ASSERT_TRUE(search.InitSolver());
        ASSERT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
        EXPECT_GT(search.StateCount(), SOLVER_MAX_STATES * 85u / 100);
        EXPECT_LT(search.StateCount(), SOLVER_MAX_STATES * 95u / 100);
        EXPECT_EQ(search.ExtractSolution().size(), nPushes);
    }
}

TEST(SolverSearch, Map1FirstSuccessorsInTheOrderOfBoxesAndDirections)
{
    CFakePlatform platform;
    CSolverSearch search(CatalogueInput(1));
    ASSERT_TRUE(search.InitSolver());
    ASSERT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
    // The box at (3,3) has no push from the first position; (5,3) goes right,
    // (3,4) left, (4,5) down; nothing else comes from the first state.
    EXPECT_EQ(BoxCells(search, search.State(1)), (CCellSet{{3, 3}, {6, 3}, {3, 4}, {4, 5}}));
    EXPECT_EQ(BoxCells(search, search.State(2)), (CCellSet{{3, 3}, {5, 3}, {2, 4}, {4, 5}}));
    EXPECT_EQ(BoxCells(search, search.State(3)), (CCellSet{{3, 3}, {5, 3}, {3, 4}, {4, 6}}));
    for (uint32_t s = 1; s <= 3; ++s)
        EXPECT_EQ(search.LinkOf(search.State(s)), 0);
    EXPECT_NE(search.LinkOf(search.State(4)), 0);
}

TEST(SolverSearch, Map3StoresItsFirstPositionAgainUnderTheLargestIndex)
{
    CFakePlatform platform;
    CSolverSearch search(CatalogueInput(3));
    ASSERT_TRUE(search.InitSolver());
    ASSERT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
    const uint8_t* pFirst = search.State(0);
    const int nBoxes = search.BoxCount();
    uint32_t nAgain = 0;
    for (uint32_t s = 1; s < search.StateCount() && !nAgain; ++s)
        if (std::memcmp(search.State(s), pFirst, nBoxes) == 0)
            nAgain = s;
    ASSERT_NE(nAgain, 0u) << "the first box layout comes back";
    EXPECT_GT(search.State(nAgain)[nBoxes], pFirst[nBoxes]);
    // Both decode to the same position.
    search.RebuildSolverGrid(pFirst);
    const CCellSet region = MarkedCells(search, GRID_REGION);
    search.RebuildSolverGrid(search.State(nAgain));
    EXPECT_EQ(MarkedCells(search, GRID_REGION), region);
    EXPECT_EQ(search.ExtractSolution().size(), 27u);
}

TEST(SolverSearch, PushesThatAreNeverTried)
{
    CFakePlatform platform;
    // The box at (5,1) stands against the wall, and the cell right of it is out
    // of the keeper's reach; the box at (3,1) can go right once, then stands
    // against the other box; nothing can go left. No targets: no goal.
    CSolverSearch search(RowsInput({"+++++++", "+^ # #+", "+++++++"}));
    ASSERT_TRUE(search.InitSolver());
    EXPECT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::NO_SOLUTION);
    ASSERT_EQ(search.StateCount(), 2u);
    EXPECT_EQ(BoxCells(search, search.State(1)), (CCellSet{{4, 1}, {5, 1}}));
}

TEST(SolverSearch, NeverPushesABoxOntoADeadSquare)
{
    CFakePlatform platform;
    // The target lies beyond a dead square: the box may not cross it, although
    // with plain floor there the map takes two pushes.
    CSolverSearch dead(RowsInput({"+++++++", "+^#*. +", "+++++++"}));
    ASSERT_TRUE(dead.InitSolver());
    EXPECT_EQ(dead.SearchPushes(RunCommand()), ESearchEnd::NO_SOLUTION);
    EXPECT_EQ(dead.StateCount(), 1u);

    CSolverSearch open(RowsInput({"+++++++", "+^# . +", "+++++++"}));
    ASSERT_TRUE(open.InitSolver());
    EXPECT_EQ(open.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
    EXPECT_EQ(open.ExtractSolution().size(), 2u);
}

TEST(SolverSearch, PushesABoxOffItsTargetWhenTheSolutionNeedsIt)
{
    CFakePlatform platform;
    // Map 4's box on the target at (3,6) has to move on to (1,6) so that the
    // box behind it can take its place.
    CSolverSearch search(CatalogueInput(4));
    ASSERT_TRUE(search.InitSolver());
    ASSERT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
    const CPushList pushes = search.ExtractSolution();
    bool bOffTarget = false;
    for (const auto& p : pushes)
        bOffTarget |= p->x1 == 3 && p->y1 == 6;
    EXPECT_TRUE(bOffTarget);
}

TEST(SolverSearch, SolvedPositionEndsAtOnce)
{
    CFakePlatform platform;
    CSolverSearch search(RowsInput({"++++++", "+^ @ +", "++++++"}));
    ASSERT_TRUE(search.InitSolver());
    EXPECT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::ALREADY_SOLVED);
    EXPECT_EQ(search.StateCount(), 1u);
    EXPECT_EQ(search.CursorSlot(), 0u);
    EXPECT_EQ(SolverStatusFor(ESearchEnd::ALREADY_SOLVED), SOLVER_FINISHED);
}

TEST(SolverSearch, AFullPoolIsGivingUpEvenWhenItsLastStateIsAGoal)
{
    CFakePlatform platform;
    // Map 1's goal is the 28th state committed.
    for (const CReferenceForm& variant : AllVariants()) {
        SCOPED_TRACE(VariantName(variant));
        CReferenceSearch full(CatalogueInput(1), variant, 28);
        ASSERT_TRUE(full.InitSolver());
        EXPECT_EQ(full.SearchPushes(RunCommand()), ESearchEnd::POOL_FULL);
        EXPECT_EQ(full.StateCount(), 28u);
        CReferenceSearch roomy(CatalogueInput(1), variant, 29);
        ASSERT_TRUE(roomy.InitSolver());
        EXPECT_EQ(roomy.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
        EXPECT_EQ(roomy.StateCount(), 28u);
    }
    EXPECT_EQ(SolverStatusFor(ESearchEnd::POOL_FULL), SOLVER_GAVE_UP);
}

TEST(SolverSearch, AStopEndsTheSearchBeforeTheNextState)
{
    CFakePlatform platform;
    CSolverCommand stop;
    stop.store(SOLVER_CMD_STOP);
    for (const CReferenceForm& variant : AllVariants()) {
        SCOPED_TRACE(VariantName(variant));
        CReferenceSearch search(CatalogueInput(20), variant);
        ASSERT_TRUE(search.InitSolver());
        EXPECT_EQ(search.SearchPushes(stop), ESearchEnd::STOPPED);
        EXPECT_EQ(search.StateCount(), 1u);
    }
    EXPECT_EQ(SolverStatusFor(ESearchEnd::STOPPED), SOLVER_STOPPED);
}

TEST(SolverSearch, AStopMidwayLeavesTheStatesOfTheWholeSearchUpToSomePoint)
{
    // The indexed variants expand states ahead of committing the ones before
    // them: a stop that comes at any moment must still leave the whole
    // search's first states, each with its link, and a cursor no further
    // than them.
    CFakePlatform platform;
    for (const CReferenceForm& variant : {CReferenceForm{true, ERegionForm::ROW_BITS}, CReferenceForm::RegionTree()}) {
        SCOPED_TRACE(VariantName(variant));
        CReferenceSearch whole(CatalogueInput(20), variant);
        ASSERT_TRUE(whole.InitSolver());
        ASSERT_EQ(whole.SearchPushes(RunCommand()), ESearchEnd::POOL_FULL);
        int nStoppedMidway = 0;
        for (int nMicroseconds = 0; nMicroseconds <= 20000; nMicroseconds += 2500) {
            CReferenceSearch search(CatalogueInput(20), variant);
            ASSERT_TRUE(search.InitSolver());
            const ESearchEnd end = SearchStoppedAfter(search, nMicroseconds);
            if (end != ESearchEnd::STOPPED) {
                ASSERT_EQ(end, ESearchEnd::POOL_FULL);
                continue;
            }
            ++nStoppedMidway;
            ASSERT_LE(search.CursorSlot(), search.StateCount());
            ASSERT_EQ(std::memcmp(search.State(0), whole.State(0), search.StateCount() * search.StateSize()), 0)
                << "stopped after " << search.StateCount() << " states";
        }
        EXPECT_GT(nStoppedMidway, 0);
    }
}
