#pragma once
// What a board shares with its solver threads. A thread holds on to this
// block, never only to the board: a thread that starts after the board has
// closed finds it closed and leaves the board alone, and the board's closing
// waits for every thread that is still inside.

#include "board/BoardTypes.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// The solver command, SOLVER_CMD_RUN or SOLVER_CMD_STOP, which also counts the
// stops it was ever given. A change of map stops the search and lets the next
// one run straight after; a search that was slow to look (a thread below
// normal priority may wait its turn for long) would miss the stop between
// the two, but never a change of the count. The count also tells one visit of
// a map from the next: loading the loaded map again gives no stop.
class CSolverCommand {
public:
    void store(int32_t nCommand)
    {
        if (nCommand == SOLVER_CMD_STOP)
            m_nStops.fetch_add(1);
        m_nCommand.store(nCommand);
    }
    int32_t load() const { return m_nCommand.load(); }
    uint32_t Stops() const { return m_nStops.load(); }
    // Whether a search that began when the count was nStops must stop now.
    bool StoppedSince(uint32_t nStops) const
    {
        return m_nCommand.load(std::memory_order_relaxed) == SOLVER_CMD_STOP ||
               m_nStops.load(std::memory_order_relaxed) != nStops;
    }

private:
    std::atomic<int32_t> m_nCommand{0};
    std::atomic<uint32_t> m_nStops{0};
};

struct CSolverControl {
    // Held for the whole of a thread's run on the board, so that a search never
    // starts while the previous one still uses the work area.
    std::mutex m_searchMutex;
    // Under m_searchMutex: the stop count of the map visit being searched, or
    // searched last (-1: none yet).
    int64_t m_nSearchedVisit = -1;

    // Which visit of a map has had its search handed out, and whether that
    // search has ended. A thread started by loading the loaded map again looks
    // here before it would wait for the search lock: while the visit's search
    // is still to come or under way it leaves at once, and the search's own
    // final status stands. The lock also orders that thread's status with the
    // search's final one.
    std::mutex m_visitMutex;
    int64_t m_nClaimedVisit = -1;       // under m_visitMutex
    bool m_bClaimedSearchEnded = false; // under m_visitMutex

    // A thread's way in: false once the board has closed.
    bool Enter()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bClosed)
            return false;
        ++m_nInside;
        return true;
    }
    void Leave()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_nInside;
        m_cvLeft.notify_all();
    }
    // Bars every later thread and waits for those inside. The board has set the
    // stop command first, so a search among them ends within one flood or scan.
    void CloseAndWait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bClosed = true;
        m_cvLeft.wait(lock, [this] { return m_nInside == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cvLeft;
    bool m_bClosed = false;
    int m_nInside = 0;
};
