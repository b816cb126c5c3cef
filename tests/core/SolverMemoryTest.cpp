// A search's memory: its index sized to the keys the map can have, and its
// pool and index handed back to the system when it ends.
#include "SolverTestHelpers.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

using namespace solver_test;

namespace {

// Whether the page at p belongs to any mapping of the process.
bool IsMapped(const void* p)
{
    unsigned char resident = 0;
    errno = 0;
    return mincore(const_cast<void*>(p), static_cast<size_t>(sysconf(_SC_PAGESIZE)), &resident) == 0 || errno != ENOMEM;
}

} // namespace

TEST(SolverMemory, PoolAndIndexGoBackToTheSystemWhenTheSearchEnds)
{
    CFakePlatform platform;
    const void* pPool = nullptr;
    {
        CSolverSearch search(CatalogueInput(6));
        ASSERT_TRUE(search.InitSolver());
        ASSERT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
        pPool = search.Pool();
        ASSERT_TRUE(IsMapped(pPool));
        search.ReleasePool();
        EXPECT_FALSE(IsMapped(pPool)) << "released by hand";
        EXPECT_EQ(search.Pool(), nullptr);
        // A search can begin again after its memory was released.
        ASSERT_TRUE(search.InitSolver());
        pPool = search.Pool();
        ASSERT_TRUE(IsMapped(pPool));
    }
    EXPECT_FALSE(IsMapped(pPool)) << "released with the search";
}

TEST(SolverMemory, TheIndexHoldsEveryKeyAMapCanHaveAtMostHalfFull)
{
    // Whole searches of maps small and large: the table is never more than
    // half full, and a map with few places for its boxes gets a small one.
    CFakePlatform platform;
    uint32_t nSmallest = UINT32_MAX, nLargest = 0;
    for (int nMap : {1, 2, 3, 4, 5, 11, 31, 70, 98, 134, 20}) {
        SCOPED_TRACE(nMap);
        CSolverSearch search(CatalogueInput(nMap));
        ASSERT_TRUE(search.InitSolver());
        search.SearchPushes(RunCommand());
        EXPECT_LE(2 * static_cast<uint64_t>(search.StateCount()), search.IndexSlots());
        nSmallest = std::min(nSmallest, search.IndexSlots());
        nLargest = std::max(nLargest, search.IndexSlots());
    }
    EXPECT_LE(nSmallest, 4096u) << "the smallest maps have a few hundred keys";
    EXPECT_EQ(nLargest, 1u << 19) << "map 20 fills the pool";

    // Keepers on the map's edge reach in at every flood: those maps take the
    // pool's count, and still hold every key.
    CSolverSearch edge(RowsInput({"+^+++++", "^ #  .+", "+  #. +", "+++++++"}));
    ASSERT_TRUE(edge.InitSolver());
    edge.SearchPushes(RunCommand());
    EXPECT_EQ(edge.IndexSlots(), 1u << 19);
    EXPECT_EQ(CReferenceSearch(CatalogueInput(1), CReferenceForm::Plain()).IndexSlots(), 0u) << "no index";
}
