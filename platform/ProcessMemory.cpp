/*
 * Takes the second field of /proc/self/statm, the resident pages, and scales it to KiB; failed
 * reads give 0.
 */
#include "platform/ProcessMemory.h"

#include <cstdio>
#include <unistd.h>

long ResidentKiB()
{
    long nPages = 0, nResident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &nPages, &nResident) != 2)
            nResident = 0;
        std::fclose(f);
    }
    return nResident * (sysconf(_SC_PAGESIZE) / 1024);
}
