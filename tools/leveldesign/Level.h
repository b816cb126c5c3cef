// A map as the catalogue file writes it, plus the derived cell flags that the
// searches need. Cells are indexed y * w + x; for cells inside the walls this
// order is the same as the game's interior index order.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ld {

struct Level {
    int number = 0;
    int w = 0, h = 0;
    std::vector<std::string> rows;   // exactly as stored

    char At(int x, int y) const { return rows[y][x]; }
};

// Terrain and start position decoded from a Level.
struct Board {
    int w = 0, h = 0;
    std::vector<uint8_t> wall, outside, target, stored, passMark;   // per cell
    std::vector<uint8_t> dead;       // stored || passMark: where a box may not go
    std::vector<int> boxes;          // ascending cell indexes
    int keeper = -1;

    int Cell(int x, int y) const { return y * w + x; }
    int Interior(int c) const { return (c % w - 1) + (w - 2) * (c / w - 1); }
};

// The four unit steps in the game's order: right, up, left, down.
extern const int kDx[4];
extern const int kDy[4];
extern const char kWalkLetter[4];   // r u l d
extern const char kPushLetter[4];   // R U L D

bool IsFloorCode(char c);

// Reads a catalogue file. Returns false with a message on a malformed file.
bool ReadCatalogue(const std::string& path, std::map<int, Level>& out, std::string& err);
bool ReadSolutions(const std::string& path, std::map<int, std::string>& out, std::string& err);

// The marking pass (corner rule and closed-wall-run rule) on walls and targets.
std::vector<uint8_t> PassMarks(const Level& lv);

// Decode a level. With useStored false the stored marks do not restrict boxes
// (the guard-off view used for the maps whose stored marks block every solution).
Board MakeBoard(const Level& lv, bool useStored = true);

std::string FormatLevel(const Level& lv);

}  // namespace ld
