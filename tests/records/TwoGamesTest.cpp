// Two games in one folder, each the real loading and write-back in a process
// of its own (the probe): both read the file at start, record, and exit one
// after the other in both orders or at the same moment. The file then holds
// the records of both, by the policy that a solver record is final and a
// player record gives way to a shorter one, and no other record changed.

#include "ProbeProcess.h"
#include "RecordsTestHelpers.h"
#include "SolutionFileTestHelpers.h"
#include "SolutionFolderTest.h"
#include "WholeRecords.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>

using namespace records_test;

namespace {

// Records no game of the test touches.
const CBytes kRecord3 = RecordBytes(3, false, 5, 1);
const CBytes kRecord50 = RecordBytes(50, true, 4, 2);
const CBytes kRecord12 = RecordBytes(12, false, 6, 3);

enum class Order { AThenB, BThenA, AtOnce };

const char* OrderName(Order order)
{
    switch (order) {
    case Order::AThenB: return "A exits first";
    case Order::BThenA: return "B exits first";
    case Order::AtOnce: return "both exit at once";
    }
    return "?";
}

class TwoGamesTest : public CSolutionFolderTest {
protected:
    // A game that has read the file and recorded, held before its exit.
    struct CGame {
        std::unique_ptr<CProbeProcess> pProcess;
        std::string gate;
    };
    CGame Start(const std::string& name, const std::vector<std::string>& actions)
    {
        CGame game;
        game.gate = m_dir.Path(name + ".gate");
        EXPECT_EQ(mkfifo(game.gate.c_str(), 0600), 0);
        std::vector<std::string> args = actions;
        args.insert(args.begin(), m_dir.Path());
        args.push_back("wait:" + game.gate);
        game.pProcess = std::make_unique<CProbeProcess>(VD_RECORDS_PROBE, args);
        EXPECT_TRUE(game.pProcess->WaitForLine("waiting|" + game.gate));
        return game;
    }
    static void Release(const std::vector<CGame*>& games)
    {
        std::vector<int> fds;
        for (CGame* g : games)
            fds.push_back(open(g->gate.c_str(), O_WRONLY)); // waits until the game has its end open
        for (int fd : fds)
            close(fd);
    }
    static void ExpectCleanEnd(CGame& game)
    {
        const CProbeRun run = game.pProcess->Finish();
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.lines.empty() ? "" : run.lines.back(), "done");
        unlink(game.gate.c_str());
    }
    // Runs A and B to their ends in the given order; both read the file
    // before either writes it back.
    void RunBoth(const std::vector<std::string>& a, const std::vector<std::string>& b, Order order)
    {
        CGame gameA = Start("a", a);
        CGame gameB = Start("b", b);
        if (order == Order::AtOnce) {
            Release({&gameA, &gameB});
            ExpectCleanEnd(gameA);
            ExpectCleanEnd(gameB);
            return;
        }
        CGame& first = order == Order::AThenB ? gameA : gameB;
        CGame& second = order == Order::AThenB ? gameB : gameA;
        Release({&first});
        ExpectCleanEnd(first);
        Release({&second});
        ExpectCleanEnd(second);
    }
    std::map<int, CParsed> Records()
    {
        std::map<int, CParsed> records;
        const auto bytes = ReadBytes(m_file);
        EXPECT_TRUE(bytes.has_value());
        EXPECT_TRUE(bytes && ParseWholeRecords(*bytes, records)) << "the file is no sequence of whole records";
        return records;
    }
    void ExpectUntouchedRecords(const std::map<int, CParsed>& records)
    {
        for (const auto& [map, bytes] : {std::pair{3, kRecord3}, std::pair{50, kRecord50}, std::pair{12, kRecord12}}) {
            ASSERT_TRUE(records.count(map)) << "map " << map << "'s record is gone";
            EXPECT_EQ(records.at(map).bytes, bytes) << "map " << map;
            EXPECT_EQ(records.at(map).nCount, 1) << "map " << map;
        }
    }
};

} // namespace

TEST_F(TwoGamesTest, RecordsOfDifferentMapsAreAllKeptInEveryOrder)
{
    // Exiting at once is a race: run it often enough to meet it.
    const std::pair<Order, int> rounds[] = {{Order::AThenB, 1}, {Order::BThenA, 1}, {Order::AtOnce, 25}};
    for (const auto& [order, count] : rounds) {
        for (int round = 0; round < count; ++round) {
            SCOPED_TRACE(std::string(OrderName(order)) + ", round " + std::to_string(round));
            ASSERT_TRUE(WriteBytes(m_file, Concat({kRecord3, kRecord50, kRecord12})));
            RunBoth({"player:6:5"}, {"solver:9:4", "player:44:7"}, order);
            const auto records = Records();
            ExpectUntouchedRecords(records);
            ASSERT_EQ(records.size(), 6u);
            for (const auto& [map, solver, pushes] :
                 {std::tuple{6, false, 5u}, std::tuple{9, true, 4u}, std::tuple{44, false, 7u}}) {
                ASSERT_TRUE(records.count(map)) << "map " << map << "'s new record is lost";
                EXPECT_EQ(records.at(map).bSolver, solver) << "map " << map;
                EXPECT_EQ(records.at(map).nPushes, pushes) << "map " << map;
                EXPECT_EQ(records.at(map).nCount, 1) << "map " << map;
            }
        }
    }
}

// Both games record map 7, which holds a player record of 9 pushes when
// they start: whichever writes back second applies its recording to what the
// first one left, by the same policy as within one game.
TEST_F(TwoGamesTest, RecordsOfTheSameMapFollowThePolicyAcrossGames)
{
    struct CCase {
        const char* a;
        const char* b;
        Order order;
        bool bSolver;
        size_t nPushes;
    };
    const CCase cases[] = {
        {"player:7:5", "player:7:3", Order::AThenB, false, 3}, // the shorter one stays
        {"player:7:5", "player:7:3", Order::BThenA, false, 3}, // and never gives way to a longer one
        {"player:7:3", "player:7:5", Order::AThenB, false, 3},
        {"solver:7:12", "player:7:2", Order::AThenB, true, 12}, // a solver record is final
        {"solver:7:12", "player:7:2", Order::BThenA, true, 12}, // and replaces any player record
        {"solver:7:12", "solver:7:8", Order::AThenB, true, 12}, // the first solver record to reach the file stays
        {"solver:7:12", "solver:7:8", Order::BThenA, true, 8},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b + ", " + OrderName(c.order));
        ASSERT_TRUE(WriteBytes(m_file, Concat({kRecord3, RecordBytes(7, false, 9, 5), kRecord50, kRecord12})));
        RunBoth({c.a}, {c.b}, c.order);
        const auto records = Records();
        ExpectUntouchedRecords(records);
        ASSERT_TRUE(records.count(7));
        EXPECT_EQ(records.at(7).nCount, 1);
        EXPECT_EQ(records.at(7).bSolver, c.bSolver);
        EXPECT_EQ(records.at(7).nPushes, c.nPushes);
    }
}
