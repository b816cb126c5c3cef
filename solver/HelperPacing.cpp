/*
 * Bounds a thread's waits and adds up their time, then weighs its processor time against the wall
 * time left to tell whether it should go on.
 */
#include "solver/HelperPacing.h"

#include <thread>

#if defined(__linux__)
#include <time.h>
#endif

namespace {

// The processor time this thread has had.
std::chrono::nanoseconds ThreadTime()
{
#if defined(__linux__)
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
#endif
    return std::chrono::nanoseconds(0);
}

} // namespace

CWaiter::~CWaiter()
{
    // A wait that ended sooner never set m_since, so it adds nothing.
    if (m_pWaited && m_nSpins >= PAUSES)
        *m_pWaited += std::chrono::steady_clock::now() - m_since;
}

bool CWaiter::Wait()
{
    ++m_nSpins;
    if (m_nSpins < PAUSES) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        return true;
    }
    const auto now = std::chrono::steady_clock::now();
    // The limits of 20 us, 100 us and 50 ms all count from this 64th call.
    if (m_nSpins == PAUSES)
        m_since = now;
    const auto waited = now - m_since;
    if (waited < SPIN_TIME) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    } else if (waited < std::chrono::microseconds(100))
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    return waited < std::chrono::milliseconds(50);
}

bool CHelperWorth::AfterChunk(bool bOvertaken)
{
    m_nOvertaken += bOvertaken;
    if (++m_nChunks < WINDOW_CHUNKS)
        return true;
    const auto now = std::chrono::steady_clock::now();
    // A window can outgrow 64 chunks, so the test below uses the real count.
    if (now - m_start < WINDOW_TIME)
        return true;
    const auto atWork = now - m_start - m_waited;
    const auto ran = ThreadTime() - m_ran;
    // Of 64 chunks, 31 overtaken pass and 32 fail; of 5 ms at work, 4 ms run is just enough.
    const bool bWorth = 2 * m_nOvertaken < m_nChunks && 5 * ran >= 4 * atWork;
    m_nBadWindows = bWorth ? 0 : m_nBadWindows + 1;
    Restart();
    return m_nBadWindows < BAD_WINDOWS;
}

void CHelperWorth::Restart()
{
    m_nChunks = m_nOvertaken = 0;
    m_waited = {};
    m_start = std::chrono::steady_clock::now();
    // This is the calling thread's clock, so the object must be built on the thread it judges.
    m_ran = ThreadTime();
}
