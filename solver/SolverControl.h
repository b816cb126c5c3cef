#pragma once
// What a board shares with its solver threads. A thread holds on to this
// block, never only to the board: a thread that starts after the board has
// closed finds it closed and leaves the board alone, and the board's closing
// waits for every thread that is still inside.

#include <condition_variable>
#include <mutex>

struct CSolverControl {
    // Held for the whole of a thread's run on the board, so that a search never
    // starts while the previous one still uses the work area.
    std::mutex m_searchMutex;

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
