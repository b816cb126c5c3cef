// A map while it is being designed: rows of the catalogue's cell codes, and
// the game's own view of it (layers filled and dead squares marked by the
// core), so that every rule the designer relies on is the game's rule.
#pragma once

#include <string>
#include <vector>

namespace design {

// The four unit steps in the game's order: right, up, left, down.
extern const int kDx[4];
extern const int kDy[4];

struct DesignMap {
    int w = 0, h = 0;
    std::vector<std::string> rows;

    char At(int c) const { return rows[c / w][c % w]; }
    void Set(int c, char v) { rows[c / w][c % w] = v; }
    int Step(int c, int d) const { return c + kDx[d] + kDy[d] * w; }
    bool OnEdge(int c) const { return c % w == 0 || c / w == 0 || c % w == w - 1 || c / w == h - 1; }
    bool IsWall(int c) const { return At(c) == '+' || At(c) == '-'; }

    // The 320 codes of the catalogue's layout, '?' beyond the map.
    std::string Codes() const;
};

// What the game makes of a map at load: per cell, wall, target and whether the
// floor carries a dead mark (stored or set by the marking pass).
struct Terrain {
    int w = 0, h = 0;
    std::vector<char> wall, target, dead, passOnly; // passOnly: marks the pass sets on the map with no stored marks
    std::vector<int> boxes;                         // ascending cells
    int keeper = -1;
};

// Loads the map onto a game board (FillLayers, MarkDeadSquares) and reads the
// layers back.
Terrain GameTerrain(const DesignMap& m);

// Floor cells connected to `from` through non-wall cells.
std::vector<int> FloorComponent(const DesignMap& m, int from);

} // namespace design
