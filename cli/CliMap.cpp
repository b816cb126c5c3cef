// voskel-cli map N: map N as the catalogue stores it, one row per line,
// trimmed to its extent.
#include "cli/Commands.h"

#include "board/Catalogue.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int CliMap(int argc, char** argv)
{
    if (argc != 1) {
        std::fprintf(stderr, "usage: voskel-cli map N\n");
        return 2;
    }
    char* end = nullptr;
    const long n = std::strtol(argv[0], &end, 10);
    if (end == argv[0] || *end != '\0' || n < 1 || n > MAP_COUNT) {
        std::fprintf(stderr, "voskel-cli: no map %s (maps are 1 to %d)\n", argv[0], MAP_COUNT);
        return 2;
    }
    const char* codes = GetCatalogueMap(static_cast<int>(n));
    uint8_t cols = 0, rows = 0;
    GetMapExtent(codes, cols, rows);
    for (int y = 0; y < rows; ++y)
        std::printf("%s\n", std::string(codes + y * GRID_COLS, cols).c_str());
    return 0;
}
