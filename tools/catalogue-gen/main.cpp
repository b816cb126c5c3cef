// Turns res/maps.txt into the constant catalogue table compiled into the game.
// Usage: catalogue-gen maps.txt output.cpp
//
// The text form holds each map as "map N" followed by its rows, trimmed to the
// map's extent, and a blank line. Each map is padded with '?' to 20 x 16.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kCols = 20;
constexpr int kRows = 16;
constexpr int kMaps = 134;

bool Fail(const std::string& file, int line, const std::string& what)
{
    std::cerr << file << ":" << line << ": " << what << "\n";
    return false;
}

bool ValidCode(char c)
{
    const std::string codes = "+- *.#@^$";
    return codes.find(c) != std::string::npos;
}

bool Parse(const std::string& file, std::vector<std::vector<std::string>>& maps)
{
    std::ifstream in(file);
    if (!in)
        return Fail(file, 0, "cannot open");
    std::string line;
    int lineNo = 0;
    int current = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("map ", 0) == 0) {
            current = std::atoi(line.c_str() + 4);
            if (current < 1 || current > kMaps)
                return Fail(file, lineNo, "map number out of range");
            if (!maps[current - 1].empty())
                return Fail(file, lineNo, "map given twice");
            continue;
        }
        if (line.empty()) {
            current = 0;
            continue;
        }
        if (line[0] == '#' && current == 0)
            continue;
        if (current == 0)
            return Fail(file, lineNo, "row outside a map");
        auto& rows = maps[current - 1];
        if (static_cast<int>(line.size()) > kCols || static_cast<int>(rows.size()) >= kRows)
            return Fail(file, lineNo, "map larger than 20 x 16");
        if (!rows.empty() && line.size() != rows[0].size())
            return Fail(file, lineNo, "rows of unequal length");
        for (char c : line)
            if (!ValidCode(c))
                return Fail(file, lineNo, std::string("bad cell code '") + c + "'");
        rows.push_back(line);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: catalogue-gen maps.txt output.cpp\n";
        return 2;
    }
    std::vector<std::vector<std::string>> maps(kMaps);
    if (!Parse(argv[1], maps))
        return 1;
    if (maps[0].empty()) {
        std::cerr << argv[1] << ": map 1 is missing\n";
        return 1;
    }
    std::ostringstream out;
    out << "// Generated from res/maps.txt by catalogue-gen. Do not edit.\n"
        << "#include \"board/BoardTypes.h\"\n\n"
        << "extern const char g_catalogue[MAP_COUNT * MAP_CELLS];\n"
        << "const char g_catalogue[MAP_COUNT * MAP_CELLS] = {\n";
    int missing = 0;
    for (int n = 0; n < kMaps; ++n) {
        // A map not designed yet stands in as a copy of map 1, so the table is whole.
        const auto& rows = maps[n].empty() ? maps[0] : maps[n];
        if (maps[n].empty())
            ++missing;
        out << "    // map " << (n + 1) << "\n";
        for (int y = 0; y < kRows; ++y) {
            out << "    ";
            for (int x = 0; x < kCols; ++x) {
                char c = '?';
                if (y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size()))
                    c = rows[y][x];
                out << "'" << (c == '\'' ? "\\'" : std::string(1, c)) << "',";
            }
            out << "\n";
        }
    }
    out << "};\n";
    if (missing)
        std::cerr << "catalogue-gen: " << missing << " maps not in " << argv[1]
                  << " yet; they stand in as copies of map 1\n";
    // Write only when the text changed, so an untouched catalogue does not rebuild.
    std::string text = out.str();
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
