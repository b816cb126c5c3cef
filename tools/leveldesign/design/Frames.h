// Frames: the walls of a map before boxes are placed. Some are drawn by hand
// around an idea (frames.txt); the rest are rooms of small wall pieces, some
// of them mirror-symmetric.
#pragma once

#include "DesignMap.h"

#include <random>
#include <string>
#include <vector>

namespace design {

struct Frame {
    std::string name;
    std::string idea; // one line; empty for a random room
    DesignMap map;    // '+' walls, ' ' floor, '.' targets when the frame fixes them
    int symmetry = 0; // the walls' symmetry, kept while the frame is shaped: 0 none, 1 mirror, 2 half turn
};

// The cell that mirrors c under the symmetry (c itself for none).
int MirrorCell(const DesignMap& m, int symmetry, int c);

// Reads "frame NAME IDEA..." blocks, rows after, a blank line ends each.
std::vector<Frame> ReadFrames(const std::string& path, std::string& err);

struct RoomStyle {
    int w = 9, h = 9;
    double wallShare = 0.2; // of the inner cells
    int symmetry = 0;       // 0 none, 1 mirror left-right, 2 half turn
    int cornerCuts = 2;
    int maxOpen2x2 = 4;
};

// A closed room of that size, floor connected, no open 3 x 3 square.
// Empty rows when none was found.
DesignMap RandomRoom(const RoomStyle& style, std::mt19937& rng);

} // namespace design
