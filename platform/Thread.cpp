#include "platform/Thread.h"

#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

void StartBelowNormalThread(std::function<void()> fn)
{
    std::thread([fn = std::move(fn)] {
#if defined(__linux__)
        // On Linux the nice value is per thread: raise ours by a few steps.
        const pid_t tid = static_cast<pid_t>(syscall(SYS_gettid));
        const int current = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
        setpriority(PRIO_PROCESS, static_cast<id_t>(tid), current + 5);
#endif
        fn();
    }).detach();
}
