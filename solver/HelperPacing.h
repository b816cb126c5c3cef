#pragma once
// How a helper thread paces itself: how it waits for the search, and whether
// it is worth the core it runs on.

#include <chrono>

// How a helper waits for the search: pauses for the processor for the first
// 20 us (a slot of the ring comes free within that when the search is at
// full speed, and a helper that gives its turn away that soon comes back
// only after a time slice of whatever else runs on its core), then its turn
// handed to the system, then short sleeps, so that a helper with nothing to
// do leaves its core to others; and never for ever.
class CWaiter {
public:
    // pWaited: where the time spent past the first pauses is added up (none
    // for null).
    explicit CWaiter(std::chrono::steady_clock::duration* pWaited = nullptr) : m_pWaited(pWaited) {}
    ~CWaiter();
    CWaiter(const CWaiter&) = delete;
    CWaiter& operator=(const CWaiter&) = delete;
    // False once the wait has lasted longer than any the search can need.
    bool Wait();

private:
    static constexpr int PAUSES = 64;
    static constexpr std::chrono::microseconds SPIN_TIME{20};
    std::chrono::steady_clock::duration* m_pWaited;
    int m_nSpins = 0;
    std::chrono::steady_clock::time_point m_since;
};

// Whether a helper is worth its core, judged over windows of the chunks it
// takes: one that the search overtook in half of them (in the first half of
// the chunk) cannot keep up, and
// one that ran less than four fifths of the time it was at work (not
// waiting for the search) shares its core with another thread, perhaps the
// search's own, which it then slows down. (The search judges its own share
// the same way, never overtaken.) A window spans a few of the
// system's time slices, so that sharing shows in it; and it takes two bad
// windows in a row, so that the system's taking the core once in a while
// does not count as sharing it.
class CHelperWorth {
public:
    static constexpr int WINDOW_CHUNKS = 64;
    static constexpr std::chrono::milliseconds WINDOW_TIME{5};
    static constexpr int BAD_WINDOWS = 2;

    CHelperWorth() { Restart(); }
    // Where the helper's waits add up their time.
    std::chrono::steady_clock::duration* Waited() { return &m_waited; }
    // After each chunk; false once the helper should stop.
    bool AfterChunk(bool bOvertaken);

private:
    void Restart();

    int m_nChunks = 0, m_nOvertaken = 0, m_nBadWindows = 0;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::duration m_waited{};
    std::chrono::nanoseconds m_ran{};
};
