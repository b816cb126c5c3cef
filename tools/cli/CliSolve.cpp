#include "tools/cli/Commands.h"

#include <cstdio>

int CliSolve(int, char**)
{
    std::fprintf(stderr, "voskel-cli: not available yet\n");
    return 1;
}
