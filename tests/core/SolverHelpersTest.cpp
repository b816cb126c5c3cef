// The game's search with helper threads expanding states ahead of it: the
// same pool, cursor, ending and solution as the search alone, however many
// helpers, however the threads are scheduled, and wherever a stop comes.
#include "SolverTestHelpers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>
#endif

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

// While it lasts, keeps the calling thread and the threads it starts on the
// core it is on, and puts every other thread of the process that appears
// meanwhile (the search's helpers) at the lowest priority, so that a helper
// is often stopped for long in the middle of its chunk. Where the system
// does not tell, nothing changes.
class CHelpersStarved {
public:
    CHelpersStarved()
    {
#if defined(__linux__)
        const int nCore = sched_getcpu();
        m_bPinned = nCore >= 0 && sched_getaffinity(0, sizeof m_before, &m_before) == 0;
        if (m_bPinned) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(nCore, &one);
            m_bPinned = sched_setaffinity(0, sizeof one, &one) == 0;
        }
        const pid_t nSearch = static_cast<pid_t>(syscall(SYS_gettid));
        m_lowerer = std::thread([this, nSearch] {
            const pid_t nSelf = static_cast<pid_t>(syscall(SYS_gettid));
            std::set<pid_t> lowered;
            while (!m_bDone.load()) {
                for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
                    const pid_t nTid = static_cast<pid_t>(std::stol(entry.path().filename().string()));
                    if (nTid != nSearch && nTid != nSelf && lowered.insert(nTid).second)
                        setpriority(PRIO_PROCESS, static_cast<id_t>(nTid), 19);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });
#endif
    }
    ~CHelpersStarved()
    {
#if defined(__linux__)
        m_bDone.store(true);
        m_lowerer.join();
        if (m_bPinned)
            sched_setaffinity(0, sizeof m_before, &m_before);
#endif
    }
    CHelpersStarved(const CHelpersStarved&) = delete;
    CHelpersStarved& operator=(const CHelpersStarved&) = delete;

private:
#if defined(__linux__)
    cpu_set_t m_before;
    bool m_bPinned = false;
    std::atomic<bool> m_bDone{false};
    std::thread m_lowerer;
#endif
};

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
        const CFinishedSearch alone = SearchWhole(input, CSolverVariant::OneCore());
        ASSERT_GT(alone.nStates, 2 * CSolverSearch::HELPERS_FROM) << "too short for helpers";
        for (int nHelpers : {1, 2, CSolverVariant::MAX_HELPERS}) {
            SCOPED_TRACE(std::to_string(nHelpers) + " helpers");
            ExpectSame(SearchWhole(input, CSolverVariant::OneCore().WithHelpers(nHelpers)), alone);
        }
    }
}

namespace {

// Holds helper 0 at the first state of the first chunk it takes until the
// search has gone two rings of chunks past it and the other helper has
// claimed the chunk that comes next in its slot. The search meanwhile takes
// a little longer per chunk than it would, so that the other helper keeps
// ahead of it. Every wait is bounded.
class CStalledHelper : public CHelperHook {
public:
    static constexpr uint32_t RING = 8; // the helpers' ring of chunks ahead

    void HelperClaimed(int nHelper, uint32_t nChunk) override
    {
        if (nHelper == 0)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nOtherClaimed = std::max(m_nOtherClaimed, nChunk);
        m_cv.notify_all();
    }
    void HelperExpands(int nHelper, uint32_t nChunk, uint32_t i) override
    {
        if (nHelper != 0 || i != 0)
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_bStalled)
            return;
        m_cv.wait_for(lock, std::chrono::seconds(10),
                      [&] { return m_nSearchAt > nChunk + 2 * RING && m_nOtherClaimed > nChunk + RING; });
        m_bStalled = true;
    }
    void SearchBegins(uint32_t nChunk) override
    {
        bool bSlow = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_nSearchAt = nChunk;
            bSlow = !m_bStalled;
            m_cv.notify_all();
        }
        if (bSlow)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    bool Stalled()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bStalled;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bStalled = false;
    uint32_t m_nSearchAt = 0;
    uint32_t m_nOtherClaimed = 0;
};

// Helper 0 as if its core were busy with another process: off it for a
// while before every 16 states it expands, as the system would take the
// core (as often whatever the length of a chunk). The while is short beside
// a search, so that the helper takes the two windows of chunks it needs to
// judge its core before any search ends, however loaded the machine (a long
// one let the search end first now and then).
class CHelperOnABusyCore : public CHelperHook {
public:
    void HelperExpands(int nHelper, uint32_t /*nChunk*/, uint32_t i) override
    {
        if (nHelper == 0 && i % 16 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(40));
    }
};

// The search as if its own core were busy with another thread: off it for
// a while before each of its first chunks.
class CSearchOnABusyCore : public CHelperHook {
public:
    void SearchBegins(uint32_t /*nChunk*/) override
    {
        if (m_nChunks++ < 400)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

private:
    int m_nChunks = 0;
};

CFinishedSearch SearchWithHook(const CSolverInput& input, int nHelpers, CHelperHook& hook, CHelperCounts& counts)
{
    CSolverVariant variant = CSolverVariant::OneCore().WithHelpers(nHelpers);
    variant.pHook = &hook;
    CSolverSearch search(input, variant);
    EXPECT_TRUE(search.InitSolver());
    const ESearchEnd end = search.SearchPushes(RunCommand());
    counts = search.HelperCounts();
    return Finish(search, end);
}

} // namespace

TEST(SolverHelpers, AStalledHelperIsOvertakenAndPassedOver)
{
    // The search expands the stalled helper's chunk itself rather than wait,
    // and the next chunk of its slot without a slot; the other helper passes
    // over that chunk rather than wait for the slot. The search is the
    // one-core search byte for byte.
    CFakePlatform platform;
    const CSolverInput input = CatalogueInput(20);
    const CFinishedSearch alone = SearchWhole(input, CSolverVariant::OneCore());
    // The hook holds the helpers where it wants them, but on a machine loaded
    // beyond its cores the other helper may not run at all while its fellow
    // is held, and then the search takes that chunk itself: up to three
    // searches, each the one-core search byte for byte, until every path was
    // taken.
    CHelperCounts counts;
    bool bStalled = false;
    for (int nTry = 0; nTry < 3; ++nTry) {
        CStalledHelper hook;
        ExpectSame(SearchWithHook(input, 2, hook, counts), alone);
        bStalled = hook.Stalled();
        if (bStalled && counts.nOvertaken >= 1 && counts.nNoSlot >= 1 && counts.nSkipped >= 1 && counts.nHelped > 0)
            break;
    }
    EXPECT_TRUE(bStalled);
    EXPECT_GE(counts.nOvertaken, 1u);
    EXPECT_GE(counts.nNoSlot, 1u);
    EXPECT_GE(counts.nSkipped, 1u);
    EXPECT_GT(counts.nHelped, 0u) << "the other helper helped";
}

TEST(SolverHelpers, AHelperStopsTakingChunksWhenItsCoreOrTheSearchsIsBusy)
{
    // A helper kept off its core stops by itself; with the search kept off
    // its own, the search asks a helper to stop. The search is the one-core
    // search byte for byte.
    CFakePlatform platform;
    const CSolverInput input = CatalogueInput(20);
    const CFinishedSearch alone = SearchWhole(input, CSolverVariant::OneCore());
    for (const bool bHelperOffItsCore : {true, false}) {
        SCOPED_TRACE(bHelperOffItsCore ? "the helper off its core" : "the search off its core");
        CHelperCounts counts;
        for (int nTry = 0; nTry < 3 && counts.nRetired == 0; ++nTry) { // as above, for a machine loaded past its cores
            CHelperOnABusyCore helperOffItsCore;
            CSearchOnABusyCore searchOffItsCore;
            CHelperHook& hook = bHelperOffItsCore ? static_cast<CHelperHook&>(helperOffItsCore) : searchOffItsCore;
            ExpectSame(SearchWithHook(input, 2, hook, counts), alone);
        }
        EXPECT_GE(counts.nRetired, 1u);
    }
}

TEST(SolverHelpers, SameSearchesWithTheHelpersStarvedOfTime)
{
    // The helpers at the lowest priority on the search's own core: they are
    // stopped for long in the middle of their chunks, at moments the
    // scheduler picks, and the search goes on without them.
    CFakePlatform platform;
    for (int nMap : {6, 20}) {
        SCOPED_TRACE("map " + std::to_string(nMap));
        const CSolverInput input = CatalogueInput(nMap);
        const CFinishedSearch alone = SearchWhole(input, CSolverVariant::OneCore());
        for (int nRound = 0; nRound < 3; ++nRound) {
            CSolverSearch search(input, CSolverVariant::OneCore().WithHelpers(CSolverVariant::MAX_HELPERS));
            ASSERT_TRUE(search.InitSolver());
            ESearchEnd end;
            {
                const CHelpersStarved starved;
                end = search.SearchPushes(RunCommand());
            }
            ExpectSame(Finish(search, end), alone);
        }
    }
}

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(SolverHelpers, SameSearchWhenMemoryForHelpersRunsOut)
{
    // The address space capped once the pool is mapped: with too little for
    // the helpers' ring the search goes on alone, with room for the ring but
    // not for a thread's stack it goes on with the helpers it could start.
    // (The sanitizers' own mappings would not fit under such a cap.)
    CFakePlatform platform;
    const CSolverInput input = CatalogueInput(20);
    const CFinishedSearch alone = SearchWhole(input, CSolverVariant::OneCore());
    for (long nRoomKiB : {16L, 4096L}) {
        SCOPED_TRACE(std::to_string(nRoomKiB) + " KiB to spare");
        CSolverSearch search(input, CSolverVariant::OneCore().WithHelpers(CSolverVariant::MAX_HELPERS));
        ASSERT_TRUE(search.InitSolver());
        long nPages = 0;
        FILE* f = std::fopen("/proc/self/statm", "r");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fscanf(f, "%ld", &nPages), 1);
        std::fclose(f);
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
        rlimit capped = before;
        capped.rlim_cur = static_cast<rlim_t>(nPages) * sysconf(_SC_PAGESIZE) + nRoomKiB * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_AS, &capped), 0);
        const ESearchEnd end = search.SearchPushes(RunCommand());
        ASSERT_EQ(setrlimit(RLIMIT_AS, &before), 0);
        ExpectSame(Finish(search, end), alone);
    }
}
#endif

TEST(SolverHelpers, AStopAtAnyMomentLeavesAPrefixThatTheSearchGoesOnFrom)
{
    // Stopped from another thread after a while, the search has the whole
    // search's first states and a cursor no further than them; run again, it
    // ends as the whole search did.
    CFakePlatform platform;
    const CSolverInput input = CatalogueInput(20);
    const CSolverVariant helped = CSolverVariant::OneCore().WithHelpers(CSolverVariant::MAX_HELPERS);
    const CFinishedSearch whole = SearchWhole(input, CSolverVariant::OneCore());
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
