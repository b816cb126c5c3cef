#include "solver/UsableCores.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <thread>

int UsableCores()
{
#if defined(__linux__)
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0)
        return std::max(CPU_COUNT(&cpus), 1);
#endif
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}
