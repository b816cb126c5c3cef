#pragma once
// The text forms of the catalogue and of the shipped solutions, as kept in
// res/maps.txt and res/solutions.txt. The catalogue generator compiles the
// maps from this form; the command-line tool, the design tools and the tests
// read both with these same readers.
//
// Maps: "map N" on a line of its own, then the map's rows trimmed to its
// extent, then a blank line. Lines starting with "#" outside a map are
// comments. Solutions: "N MOVES" per line, in the move notation.

#include "board/BoardTypes.h"

#include <istream>
#include <map>
#include <string>
#include <vector>

struct CMapsText {
    // Rows of map n at index n - 1, as written; empty for a map the text lacks.
    std::vector<std::vector<std::string>> rows = std::vector<std::vector<std::string>>(MAP_COUNT);
};

// Reads the maps text. False with a message "NAME:LINE: what" on the first
// fault: a number outside 1..MAP_COUNT, a map given twice, a row outside a
// map, rows of unequal length, a map larger than the grid, a code that is
// none of the nine map codes.
bool ParseMapsText(std::istream& in, const std::string& name, CMapsText& maps, std::string& error);
bool ReadMapsFile(const std::string& path, CMapsText& maps, std::string& error);

// The 320 codes of a map given by its rows, padded with '?' beyond them.
// Rows beyond the grid are cut.
std::string CodesFromRows(const std::vector<std::string>& rows);

// Reads "N MOVES" lines; blank lines and lines starting with "#" are skipped.
// False with a message on a line that is neither, on a number outside
// 1..MAP_COUNT, or on a map given twice.
bool ParseSolutionsText(std::istream& in, const std::string& name, std::map<int, std::string>& solutions,
                        std::string& error);
bool ReadSolutionsFile(const std::string& path, std::map<int, std::string>& solutions, std::string& error);
