#include "tools/cli/Commands.h"

#include <cstdio>

int CliCatalogue(int, char**)
{
    std::fprintf(stderr, "voskel-cli: not available yet\n");
    return 1;
}
