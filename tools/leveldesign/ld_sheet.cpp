// ld_sheet MAPS TILES OUT.png [--shrink N] [--width PX]: every map of the
// maps file on one picture, drawn from the game's tile strip (res/tiles.xpm)
// by the game's own renderer, each with its number. --shrink 1 keeps the
// tiles at their 30 pixels; the default 2 halves them. --width caps the
// picture's width (default 2400).
#include "CatalogueSheet.h"
#include "PngWriter.h"
#include "XpmPicture.h"

#include "board/CBoard.h"
#include "board/CatalogueText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace ld;

int main(int argc, char** argv)
{
    std::vector<std::string> files;
    int shrink = 2, width = 2400;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--shrink") && i + 1 < argc)
            shrink = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--width") && i + 1 < argc)
            width = std::atoi(argv[++i]);
        else
            files.push_back(argv[i]);
    }
    if (files.size() != 3 || shrink < 1 || shrink > 3 || width < 100) {
        std::fprintf(stderr, "usage: ld_sheet MAPS TILES OUT.png [--shrink 1|2|3] [--width PX]\n");
        return 2;
    }
    CMapsText maps;
    CXpmPicture tiles;
    std::string error;
    if (!ReadMapsFile(files[0], maps, error) || !ReadXpm(files[1], tiles, error)) {
        std::fprintf(stderr, "ld_sheet: %s\n", error.c_str());
        return 1;
    }
    if (tiles.nWidth != TILE_COUNT * TILE_SIZE || tiles.nHeight != TILE_SIZE) {
        std::fprintf(stderr, "ld_sheet: %s is not a strip of %d tiles of %d pixels\n", files[1].c_str(), TILE_COUNT,
                     TILE_SIZE);
        return 1;
    }
    std::vector<std::string> codes(MAP_COUNT);
    for (int n = 1; n <= MAP_COUNT; ++n)
        if (!maps.rows[n - 1].empty())
            codes[n - 1] = CodesFromRows(maps.rows[n - 1]);
    const CSheet sheet = DrawCatalogueSheet(codes, tiles.pixels, shrink, width);
    if (!WritePng(files[2], sheet.nWidth, sheet.nHeight, sheet.pixels, error)) {
        std::fprintf(stderr, "ld_sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d x %d pixels\n", files[2].c_str(), sheet.nWidth, sheet.nHeight);
    return 0;
}
