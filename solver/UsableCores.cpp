/*
 * Counts usable cores and narrows a thread's affinity mask; Avoid must run on the thread that
 * constructed the object, since both act on pthread_self().
 */
#include "solver/UsableCores.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#include <algorithm>
#include <cstring>
#include <thread>

int UsableCores()
{
#if defined(__linux__)
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0)
        return std::max(CPU_COUNT(&cpus), 1);
#endif
    // hardware_concurrency() may return 0 when the count is unknown.
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

int CurrentCore()
{
#if defined(__linux__)
    return sched_getcpu();
#else
    return -1;
#endif
}

CCoreAvoider::CCoreAvoider()
{
#if defined(__linux__)
    static_assert(sizeof(cpu_set_t) <= sizeof m_given, "the mask fits its bytes");
    cpu_set_t cpus;
    m_bKnown = pthread_getaffinity_np(pthread_self(), sizeof cpus, &cpus) == 0;
    if (m_bKnown)
        std::memcpy(m_given, &cpus, sizeof cpus);
#endif
}

void CCoreAvoider::Avoid(int nCore)
{
    if (!m_bKnown || nCore == m_nAvoided)
        return;
#if defined(__linux__)
    cpu_set_t cpus;
    // Starting from the given mask brings back the core avoided before: given 0 and 1, Avoid(0)
    // then Avoid(1) leaves 0.
    std::memcpy(&cpus, m_given, sizeof cpus);
    if (nCore >= 0 && nCore < CPU_SETSIZE && CPU_ISSET(nCore, &cpus) && CPU_COUNT(&cpus) >= 2)
        CPU_CLR(nCore, &cpus);
    else
        nCore = -1;
    // m_nAvoided changes only on success, so a failed call is retried next time.
    if (nCore != m_nAvoided && pthread_setaffinity_np(pthread_self(), sizeof cpus, &cpus) == 0)
        m_nAvoided = nCore;
#endif
}
