// How a helper keeps off the search's core: its own affinity mask loses that
// one core, gets it back when the search moves on, and is never left empty.
#include "solver/UsableCores.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> CoresOf(const cpu_set_t& cpus)
{
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &cpus))
            cores.push_back(c);
    return cores;
}

std::vector<int> ThreadCores()
{
    cpu_set_t cpus;
    EXPECT_EQ(pthread_getaffinity_np(pthread_self(), sizeof cpus, &cpus), 0);
    return CoresOf(cpus);
}

std::vector<int> Without(std::vector<int> cores, int nCore)
{
    std::erase(cores, nCore);
    return cores;
}

// Runs the checks on a thread of their own, whose mask they may change.
template <typename F> void OnOwnThread(F f)
{
    std::thread t(f);
    t.join();
}

} // namespace

TEST(CoreAvoider, LeavesOneCoreAndTakesItBackWhenTheSearchMoves)
{
    if (ThreadCores().size() < 2)
        GTEST_SKIP() << "needs two usable cores";
    OnOwnThread([] {
        const std::vector<int> given = ThreadCores();
        CCoreAvoider avoider;
        const int a = given.front(), b = given.back();
        // Table of moves of the search: the mask the helper has after each.
        const struct {
            int nSearchCore;
            std::vector<int> want;
        } moves[] = {
            {a, Without(given, a)},   {a, Without(given, a)}, {b, Without(given, b)}, {-1, given},
            {CPU_SETSIZE + 5, given}, {a, Without(given, a)},
        };
        for (const auto& move : moves) {
            avoider.Avoid(move.nSearchCore);
            EXPECT_EQ(ThreadCores(), move.want) << "search on core " << move.nSearchCore;
        }
    });
}

TEST(CoreAvoider, NeverTakesAThreadOffItsOnlyCore)
{
    OnOwnThread([] {
        const std::vector<int> given = ThreadCores();
        ASSERT_FALSE(given.empty());
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(given.front(), &one);
        ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof one, &one), 0);
        CCoreAvoider avoider;
        avoider.Avoid(given.front());
        EXPECT_EQ(ThreadCores(), std::vector<int>{given.front()});
        EXPECT_EQ(CurrentCore(), given.front());
    });
}

#endif
