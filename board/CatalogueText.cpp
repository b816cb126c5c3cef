/*
 * Turns the line-based texts of maps and solutions into rows and move strings, and rows into the
 * fixed-size code string of a map. The two file readers only open the stream and hand it to the
 * matching parser, which clears its output first and counts lines for the message. Parsing stops
 * at the first fault, so after a false return the output may hold the entries read before it.
 */
#include "board/CatalogueText.h"

#include <fstream>
#include <sstream>

namespace {

bool IsMapCode(char c)
{
    switch (c) {
    case CELL_WALL:
    case CELL_OUTSIDE:
    case CELL_FLOOR:
    case CELL_DEAD:
    case CELL_TARGET:
    case CELL_BOX:
    case CELL_BOX_ON_TARGET:
    case CELL_KEEPER:
    case CELL_KEEPER_ON_TARGET: return true;
    default: return false;
    }
}

bool Fail(std::string& error, const std::string& name, int line, const std::string& what)
{
    error = name + ":" + std::to_string(line) + ": " + what;
    return false;
}

// A whole decimal number in 1..MAP_COUNT, else 0.
int MapNumber(const std::string& text)
{
    // Four digits at most keep n below 10000, so the sum cannot overflow. Leading zeros pass:
    // "0007" gives 7, while "00007" is refused for its length.
    if (text.empty() || text.size() > 4)
        return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= MAP_COUNT ? n : 0;
}

} // namespace

bool ParseMapsText(std::istream& in, const std::string& name, CMapsText& maps, std::string& error)
{
    maps = CMapsText{};
    std::string line;
    int lineNo = 0;
    // Number of the map whose rows are being read, 0 between maps; its rows go to index current -
    // 1.
    int current = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Text with CRLF line ends leaves a '\r' here, which would make a blank line look like a
        // row and each row one cell too long.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("map ", 0) == 0) {
            current = MapNumber(line.substr(4));
            if (current == 0)
                return Fail(error, name, lineNo, "map number out of range");
            if (!maps.rows[current - 1].empty())
                return Fail(error, name, lineNo, "map given twice");
            continue;
        }
        if (line.empty()) {
            current = 0;
            continue;
        }
        // Only between maps is "#" a comment; inside one the line goes on to be checked as a row.
        if (line[0] == '#' && current == 0)
            continue;
        if (current == 0)
            return Fail(error, name, lineNo, "row outside a map");
        std::vector<std::string>& rows = maps.rows[current - 1];
        // The row count is tested before the new row is added, so the 16th row still fits and the
        // 17th is refused.
        if (line.size() > static_cast<size_t>(GRID_COLS) || rows.size() >= static_cast<size_t>(GRID_ROWS))
            return Fail(error, name, lineNo, "map larger than 20 x 16");
        if (!rows.empty() && line.size() != rows[0].size())
            return Fail(error, name, lineNo, "rows of unequal length");
        for (char c : line)
            if (!IsMapCode(c))
                return Fail(error, name, lineNo, std::string("bad cell code '") + c + "'");
        rows.push_back(line);
    }
    return true;
}

bool ReadMapsFile(const std::string& path, CMapsText& maps, std::string& error)
{
    std::ifstream in(path);
    if (!in)
        return Fail(error, path, 0, "cannot open");
    return ParseMapsText(in, path, maps, error);
}

std::string CodesFromRows(const std::vector<std::string>& rows)
{
    std::string codes(MAP_CELLS, CELL_BEYOND);
    // Cells are stored row by row: x = 2, y = 1 lands at 1 * 20 + 2 = 22. Cells no row covers keep
    // CELL_BEYOND.
    for (size_t y = 0; y < rows.size() && y < static_cast<size_t>(GRID_ROWS); ++y)
        for (size_t x = 0; x < rows[y].size() && x < static_cast<size_t>(GRID_COLS); ++x)
            codes[y * GRID_COLS + x] = rows[y][x];
    return codes;
}

bool ParseSolutionsText(std::istream& in, const std::string& name, std::map<int, std::string>& solutions,
                        std::string& error)
{
    solutions.clear();
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string number, moves, rest;
        // A missing field stays empty and a third word lands in rest, so both "5" and "5 rU x" are
        // refused. The letters themselves are not checked here.
        fields >> number >> moves >> rest;
        const int n = MapNumber(number);
        if (n == 0 || moves.empty() || !rest.empty())
            return Fail(error, name, lineNo, "not a line \"N MOVES\" for a map from 1 to 134");
        if (!solutions.emplace(n, moves).second)
            return Fail(error, name, lineNo, "map given twice");
    }
    return true;
}

bool ReadSolutionsFile(const std::string& path, std::map<int, std::string>& solutions, std::string& error)
{
    std::ifstream in(path);
    if (!in)
        return Fail(error, path, 0, "cannot open");
    return ParseSolutionsText(in, path, solutions, error);
}
