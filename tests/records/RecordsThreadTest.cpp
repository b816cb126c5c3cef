// The records state shared with the solver thread: recordings, lookups,
// copies and the write-back from two threads at once leave the buffer whole,
// with at most one record per map. Runs under ThreadSanitizer too.

#include "RecordsTestHelpers.h"
#include "SolutionFileTestHelpers.h"
#include "WholeRecords.h"

#include "board/CBoard.h"
#include "records/RecordsWriter.h"
#include "records/SolutionFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

namespace {

// Splits a buffer into records the strict way. Returns false when anything
// is left over or a record is malformed; counts records per map.
bool ParseWholeRecords(const std::vector<uint8_t>& b, std::map<int, int>& perMap)
{
    std::map<int, CParsed> records;
    if (!ParseWholeRecords(b, records))
        return false;
    for (const auto& [map, record] : records)
        perMap[map] = record.nCount;
    return true;
}

CPushList MakeList(size_t n, int seed)
{
    CPushList list;
    for (size_t i = 0; i < n; ++i)
        list.push_back(
            std::make_unique<CPushEntry>(CPushEntry{int8_t((seed + i) % 20), int8_t((seed + 2 * i) % 16),
                                                    int8_t((seed + i + 1) % 20), int8_t((seed + 2 * i) % 16)}));
    return list;
}

// What LoadMap does to the records state: the map number under the lock,
// then the lookup.
void SwitchMap(CBoard& board, int nMap)
{
    {
        std::lock_guard<std::mutex> lock(board.m_recordsLock);
        board.m_nMap = nMap;
    }
    board.FindRecord(nMap);
}

} // namespace

TEST(RecordsThreadTest, SolverAndPlayerRecordingAtOnceKeepOneWholeRecordPerMap)
{
    CBoard board;
    board.m_nSolverCommand.store(SOLVER_CMD_RUN);
    SwitchMap(board, 1);
    std::atomic<bool> bDone{false};
    std::atomic<int> nFiled{0};

    std::thread solver([&] {
        for (int i = 0; !bDone.load() || i < 200; ++i) {
            const CPushList list = MakeList(1 + (i * 7) % 30, i);
            if (board.RecordSolverSolution(list, 1 + i % 4))
                ++nFiled;
            if (i > 100000)
                break;
        }
    });
    for (int j = 0; j < 2000; ++j) {
        SwitchMap(board, 1 + j % 4);
        std::vector<CPushEntry> entries;
        board.CopyCurrentRecordEntries(entries);
        records_test::SetPlayerPushes(board, MakeList(1 + (j * 13) % 40, j));
        board.RecordSolution(board.m_pushHistory);
    }
    bDone.store(true);
    solver.join();

    std::map<int, int> perMap;
    ASSERT_TRUE(ParseWholeRecords(board.m_hRecords, perMap));
    EXPECT_GT(nFiled.load(), 0);
    for (const auto& [map, count] : perMap)
        EXPECT_EQ(count, 1) << "map " << map;
}

TEST(RecordsThreadTest, TheWriteBackNeverCatchesARecordingHalfWay)
{
    CTempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const std::string file = dir.Path("voskel.sol");
    ASSERT_TRUE(WriteBytes(file, {}));
    CBoard board(file.c_str());
    board.m_nSolverCommand.store(SOLVER_CMD_RUN);
    std::atomic<bool> bDone{false};

    std::thread recorder([&] {
        for (int i = 0; i < 3000 && !bDone.load(); ++i) {
            const int nMap = 1 + i % MAP_COUNT;
            SwitchMap(board, nMap);
            // Ever shorter lists, so every round replaces a record and moves the tail.
            records_test::SetPlayerPushes(board, MakeList(200 - static_cast<size_t>(i / MAP_COUNT) % 200, i));
            board.RecordSolution(board.m_pushHistory);
        }
    });
    for (int k = 0; k < 300; ++k) {
        WriteBackSolutionFile(board);
        const auto bytes = ReadBytes(file);
        ASSERT_TRUE(bytes.has_value());
        std::map<int, int> perMap;
        ASSERT_TRUE(ParseWholeRecords(*bytes, perMap)) << "after " << bytes->size() << " bytes, write-back " << k;
    }
    bDone.store(true);
    recorder.join();
}

// The writer writes at once while the player's completions and the solver's
// lists come from two threads: each write is whole, and once the writer has
// caught up the file holds exactly what the buffer holds.
TEST(RecordsThreadTest, TheWriterKeepsUpWithRecordingsFromTwoThreads)
{
    CTempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const std::string file = dir.Path("voskel.sol");
    ASSERT_TRUE(WriteBytes(file, {}));
    CBoard board(file.c_str());
    board.m_nSolverCommand.store(SOLVER_CMD_RUN);
    CRecordsWriter writer(board);
    std::atomic<bool> bDone{false};

    std::thread solver([&] {
        for (int i = 0; i < 400 && !bDone.load(); ++i) {
            const CPushList list = MakeList(1 + i % 30, i);
            board.RecordSolverSolution(list, 1 + i % 8);
        }
    });
    for (int j = 0; j < 400; ++j) {
        SwitchMap(board, 1 + j % 8);
        records_test::SetPlayerPushes(board, MakeList(1 + (400 - j) % 40, j));
        board.RecordSolution(board.m_pushHistory);
        if (j % 50 == 0) {
            const auto bytes = ReadBytes(file);
            ASSERT_TRUE(bytes.has_value());
            std::map<int, int> perMap;
            ASSERT_TRUE(ParseWholeRecords(*bytes, perMap)) << "a write caught half-way, " << bytes->size() << " bytes";
        }
    }
    bDone.store(true);
    solver.join();
    writer.WaitUntilIdle();

    std::vector<uint8_t> buffer;
    {
        std::lock_guard<std::mutex> lock(board.m_recordsLock);
        buffer = board.m_hRecords;
        EXPECT_EQ(board.m_bRecordsDirty, 0) << "everything was written";
    }
    std::map<int, CParsed> inFile, inBuffer;
    ASSERT_TRUE(ParseWholeRecords(*ReadBytes(file), inFile));
    ASSERT_TRUE(ParseWholeRecords(buffer, inBuffer));
    ASSERT_EQ(inFile.size(), inBuffer.size());
    for (const auto& [map, record] : inBuffer)
        EXPECT_TRUE(inFile.count(map) && inFile.at(map).bytes == record.bytes) << "map " << map;
}
