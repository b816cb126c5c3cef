// The solver thread and its handshake with map loading: which searches run,
// which stop, what gets recorded and what is heard. The fake platform keeps
// started threads; a test runs them in turn (RunThreads) or, to have a search
// really run beside the loads, takes one and runs it on a thread of its own.
#include "RecordsTestHelpers.h"
#include "SolverTestHelpers.h"

#include "solver/SolverThread.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

using namespace solver_test;

namespace {

class SolverThreadTest : public BoardTest {
protected:
    // The solver thread started last, taken from the fake platform.
    std::function<void()> TakeThread()
    {
        std::lock_guard<std::mutex> lock(m_platform.m_mutex);
        EXPECT_FALSE(m_platform.m_threads.empty());
        if (m_platform.m_threads.empty())
            return [] {};
        auto fn = std::move(m_platform.m_threads.back());
        m_platform.m_threads.pop_back();
        return fn;
    }

    // Starts the solver for the loaded map on a real thread.
    std::thread StartRealThread(CBoard& board)
    {
        StartSolverThread(board);
        return std::thread(TakeThread());
    }

    // Waits (without sleeping) until a search has begun on the board.
    static void AwaitRunning(const CBoard& board)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (board.m_nSolverStatus.load() != SOLVER_RUNNING && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_EQ(board.m_nSolverStatus.load(), SOLVER_RUNNING);
    }

    std::vector<BeepTone> Beeps()
    {
        std::lock_guard<std::mutex> lock(m_platform.m_mutex);
        return m_platform.m_beeps;
    }

    size_t Sleeps()
    {
        std::lock_guard<std::mutex> lock(m_platform.m_mutex);
        return m_platform.m_sleeps.size();
    }

    std::string Records()
    {
        std::lock_guard<std::mutex> lock(m_board.m_recordsLock);
        return std::string(m_board.m_hRecords.begin(), m_board.m_hRecords.end());
    }

    static std::string SolverRecordStart(int nMap) { return records_test::RecordHead(nMap) + "["; }
};

} // namespace

TEST_F(SolverThreadTest, StartUpSearchRecordsMap1AndBeeps)
{
    LoadCatalogueMap(1);
    EXPECT_EQ(m_board.m_nSolverCommand.load(), SOLVER_CMD_RUN);
    StartSolverThread(m_board);
    m_platform.RunThreads();

    EXPECT_EQ(m_board.m_nSolverStatus.load(), SOLVER_FINISHED);
    EXPECT_EQ(Beeps(), (std::vector<BeepTone>{BEEP_OK}));
    EXPECT_EQ(Sleeps(), 0u) << "the start-up load does not change the map";
    EXPECT_EQ(m_board.m_nSolverMap, 1);
    // One Step Solution has its record.
    EXPECT_EQ(m_board.m_bNoRecord, 0);
    EXPECT_EQ(m_board.m_bSolverRecord, 1);
    EXPECT_EQ(m_board.m_nRecordPushes, 6u);
    std::vector<CPushEntry> entries;
    ASSERT_TRUE(m_board.CopyCurrentRecordEntries(entries));
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].x0, 4);
    EXPECT_EQ(entries[0].y0, 3);
    EXPECT_EQ(entries[5].x1, 4);
    EXPECT_EQ(entries[5].y1, 5);
    EXPECT_EQ(m_board.m_pStatePool, nullptr) << "the pool goes with the search";
}

TEST_F(SolverThreadTest, MapWithASolverRecordIsNeverSearchedAgain)
{
    LoadCatalogueMap(1);
    StartSolverThread(m_board);
    m_platform.RunThreads();
    LoadCatalogueMap(2);
    StartSolverThread(m_board);
    m_platform.RunThreads();
    ASSERT_EQ(Beeps(), (std::vector<BeepTone>{BEEP_OK, BEEP_OK}));
    ASSERT_EQ(m_board.m_nSolverMap, 2);

    // Back on map 1, which has its solver record: the command stays at stop
    // and the thread ends at once, silently.
    LoadCatalogueMap(1);
    EXPECT_EQ(m_board.m_nSolverCommand.load(), SOLVER_CMD_STOP);
    StartSolverThread(m_board);
    m_platform.RunThreads();
    EXPECT_EQ(m_board.m_nSolverStatus.load(), SOLVER_FINISHED);
    EXPECT_EQ(m_board.m_nSolverMap, 2) << "no search began";
    EXPECT_EQ(Beeps().size(), 2u);
}

TEST_F(SolverThreadTest, ASolutionFoundReplacesThePlayersRecord)
{
    LoadCatalogueMap(1);
    CSolverSearch search(CatalogueInput(1));
    ASSERT_TRUE(search.InitSolver());
    ASSERT_EQ(search.SearchPushes(RunCommand()), ESearchEnd::SOLVED);
    ASSERT_EQ(ReplayPushes(m_board, search.ExtractSolution()), MOVE_SOLVED);
    ASSERT_EQ(m_board.m_bNoRecord, 0);
    ASSERT_EQ(m_board.m_bSolverRecord, 0);

    LoadCatalogueMap(2);
    LoadCatalogueMap(1);
    EXPECT_EQ(m_board.m_nSolverCommand.load(), SOLVER_CMD_RUN) << "a player record lets the solver run";
    StartSolverThread(m_board);
    m_platform.RunThreads();
    EXPECT_EQ(Beeps(), (std::vector<BeepTone>{BEEP_OK}));
    EXPECT_EQ(m_board.m_bSolverRecord, 1);
    EXPECT_EQ(Records().find("M1\r\n{"), std::string::npos);
    EXPECT_NE(Records().find(SolverRecordStart(1)), std::string::npos);
}

TEST_F(SolverThreadTest, QuickMapChangesSearchOnlyTheLastMap)
{
    // Four loads before any of their threads gets going: the threads of the
    // maps already left do nothing at all.
    for (int nMap : {1, 2, 3, 4}) {
        LoadCatalogueMap(nMap);
        StartSolverThread(m_board);
    }
    m_platform.RunThreads();
    EXPECT_EQ(Beeps(), (std::vector<BeepTone>{BEEP_OK}));
    EXPECT_EQ(m_board.m_nSolverMap, 4);
    EXPECT_EQ(m_board.m_nSolverStatus.load(), SOLVER_FINISHED);
    EXPECT_EQ(m_board.m_nRecordPushes, 13u);
    const std::string records = Records();
    EXPECT_EQ(records.find("M1\r\n"), std::string::npos);
    EXPECT_EQ(records.find("M2\r\n"), std::string::npos);
    EXPECT_EQ(records.find("M3\r\n"), std::string::npos);
    EXPECT_NE(records.find(SolverRecordStart(4)), std::string::npos);
}

TEST_F(SolverThreadTest, QuickMapChangesStopARunningSearchSilently)
{
    // Map 20's search runs for a while; the fake platform's pauses end at
    // once, so the loads below do not really wait for it to stop.
    LoadCatalogueMap(20);
    std::thread search20 = StartRealThread(m_board);
    AwaitRunning(m_board);
    LoadCatalogueMap(2);
    StartSolverThread(m_board);
    auto thread2 = TakeThread();
    LoadCatalogueMap(3);
    std::thread search2(thread2);
    std::thread search3 = StartRealThread(m_board);
    search20.join();
    search2.join();
    search3.join();

    EXPECT_EQ(Beeps(), (std::vector<BeepTone>{BEEP_OK})) << "only map 3 was searched to its end";
    EXPECT_EQ(m_board.m_nSolverMap, 3);
    EXPECT_EQ(m_board.m_nSolverStatus.load(), SOLVER_FINISHED);
    EXPECT_EQ(m_board.m_nRecordPushes, 27u);
    const std::string records = Records();
    EXPECT_EQ(records.find("M20\r\n"), std::string::npos);
    EXPECT_EQ(records.find("M2\r\n"), std::string::npos);
    EXPECT_NE(records.find(SolverRecordStart(3)), std::string::npos);
}

TEST_F(SolverThreadTest, LoadingTheLoadedMapAgainNeitherStopsNorRestarts)
{
    LoadCatalogueMap(31);
    StartSolverThread(m_board);
    m_platform.RunThreads();
    ASSERT_EQ(Beeps(), (std::vector<BeepTone>{BEEP_QUESTION}));
    ASSERT_EQ(m_board.m_nSolverStatus.load(), SOLVER_NO_SOLUTION);
    const size_t nSleeps = Sleeps();

    LoadCatalogueMap(31);
    EXPECT_EQ(m_board.m_nSolverCommand.load(), SOLVER_CMD_RUN);
    EXPECT_EQ(Sleeps(), nSleeps);
    StartSolverThread(m_board);
    m_platform.RunThreads();
    EXPECT_EQ(Beeps().size(), 1u);
    EXPECT_EQ(m_board.m_nSolverStatus.load(), SOLVER_RUNNING) << "left standing by a thread with nothing to do";

    // So the next change of map waits its full hundred pauses.
    LoadCatalogueMap(1);
    EXPECT_EQ(Sleeps(), nSleeps + 100);
}

TEST_F(SolverThreadTest, LoadingTheMapUnderARunningSearchLeavesItAlone)
{
    LoadCatalogueMap(20);
    std::thread first = StartRealThread(m_board);
    AwaitRunning(m_board);
    const size_t nSleeps = Sleeps();
    LoadCatalogueMap(20);
    EXPECT_EQ(m_board.m_nSolverCommand.load(), SOLVER_CMD_RUN);
    EXPECT_EQ(Sleeps(), nSleeps);
    std::thread second = StartRealThread(m_board);
    first.join();
    second.join();
    // The first search ran to its end and gave up; the second made none.
    EXPECT_EQ(Beeps(), (std::vector<BeepTone>{BEEP_ERROR}));
    EXPECT_EQ(m_board.m_nSolverMap, 20);
}

TEST_F(SolverThreadTest, ReloadingTheMapUnderItsSearchLeavesTheSearchsOwnStatus)
{
    // Map 6 is loaded and then loaded again before its search has ended. The
    // records lock, held here, keeps the search from ending: it waits at the
    // recording of its solution, still running.
    LoadCatalogueMap(6);
    StartSolverThread(m_board);
    auto firstThread = TakeThread();
    LoadCatalogueMap(6);
    StartSolverThread(m_board);
    auto secondThread = TakeThread();
    const size_t nSleeps = Sleeps();

    std::unique_lock<std::mutex> holdRecording(m_board.m_recordsLock);
    std::thread first(firstThread);
    AwaitRunning(m_board);
    // The thread of the second load sees that this visit of the map has its
    // search, and ends without waiting for it.
    std::atomic<bool> bSecondEnded{false};
    std::thread second([&] {
        secondThread();
        bSecondEnded = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!bSecondEnded && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_TRUE(bSecondEnded) << "the second thread waited for the running search";
    EXPECT_EQ(m_board.m_nSolverStatus.load(), SOLVER_RUNNING);
    holdRecording.unlock();
    first.join();
    second.join();

    // Both threads are over: the status is the search's own, and the next
    // change of map has nothing to wait for.
    EXPECT_EQ(m_board.m_nSolverStatus.load(), SOLVER_FINISHED);
    EXPECT_EQ(Beeps(), (std::vector<BeepTone>{BEEP_OK}));
    EXPECT_EQ(m_board.m_nRecordPushes, 22u);
    LoadCatalogueMap(1);
    EXPECT_EQ(Sleeps(), nSleeps);
}

TEST_F(SolverThreadTest, ComingBackToAMapWithoutASolutionSearchesItAgain)
{
    LoadCatalogueMap(31);
    StartSolverThread(m_board);
    m_platform.RunThreads();
    // Away and back before the thread of the map in between got going.
    LoadCatalogueMap(1);
    StartSolverThread(m_board);
    LoadCatalogueMap(31);
    StartSolverThread(m_board);
    m_platform.RunThreads();
    EXPECT_EQ(Beeps(), (std::vector<BeepTone>{BEEP_QUESTION, BEEP_QUESTION}));
    EXPECT_EQ(m_board.m_nSolverStatus.load(), SOLVER_NO_SOLUTION);
    EXPECT_EQ(Records(), "");
}

TEST_F(SolverThreadTest, ExitingDuringASearchRecordsNothing)
{
    const std::string path = std::string(VD_BINARY_DIR) + "/solver-exit-" + std::to_string(getpid()) + ".sol";
    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
    {
        auto pBoard = std::make_unique<CBoard>(path.c_str());
        pBoard->LoadMap(6); // solved only after most of the pool
        std::thread running = StartRealThread(*pBoard);
        AwaitRunning(*pBoard);
        std::thread waiting = StartRealThread(*pBoard);
        StartSolverThread(*pBoard); // left to start after the board is gone
        pBoard.reset();
        running.join();
        waiting.join();
        m_platform.RunThreads();
    }
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    EXPECT_EQ(file.tellg(), 0) << "no record was written";
    std::remove(path.c_str());
    EXPECT_TRUE(Beeps().empty());
}
