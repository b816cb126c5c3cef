// Turns res/maps.txt into the constant catalogue table compiled into the game.
// Usage: catalogue-gen maps.txt output.cpp
//
// The text form is read by the same reader the tools and tests use
// (board/CatalogueText.h); each map is padded with '?' to 20 x 16. Every map
// from 1 to 134 must be there: a catalogue with a gap does not build.
#include "board/CatalogueText.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: catalogue-gen maps.txt output.cpp\n";
        return 2;
    }
    CMapsText maps;
    std::string error;
    if (!ReadMapsFile(argv[1], maps, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    for (int n = 1; n <= MAP_COUNT; ++n) {
        if (maps.rows[n - 1].empty()) {
            std::cerr << argv[1] << ": map " << n << " is missing\n";
            return 1;
        }
    }
    std::ostringstream out;
    out << "// Generated from res/maps.txt by catalogue-gen. Do not edit.\n"
        << "#include \"board/BoardTypes.h\"\n\n"
        << "extern const char g_catalogue[MAP_COUNT * MAP_CELLS];\n"
        << "const char g_catalogue[MAP_COUNT * MAP_CELLS] = {\n";
    for (int n = 1; n <= MAP_COUNT; ++n) {
        const std::string codes = CodesFromRows(maps.rows[n - 1]);
        out << "    // map " << n << "\n";
        for (int y = 0; y < GRID_ROWS; ++y) {
            out << "    ";
            for (int x = 0; x < GRID_COLS; ++x) {
                const char c = codes[y * GRID_COLS + x];
                out << "'" << (c == '\'' ? "\\'" : std::string(1, c)) << "',";
            }
            out << "\n";
        }
    }
    out << "};\n";
    // Write only when the text changed, so an untouched catalogue does not rebuild.
    const std::string text = out.str();
    {
        std::ifstream old(argv[2], std::ios::binary);
        std::stringstream ss;
        ss << old.rdbuf();
        if (old && ss.str() == text)
            return 0;
    }
    std::ofstream file(argv[2], std::ios::binary);
    file << text;
    return file ? 0 : 1;
}
