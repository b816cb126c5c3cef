#pragma once
// Breadth-first search backwards from the solved position: every move pulls a
// box one cell towards the keeper. A position's depth is the fewest pushes
// that solve it, so the deepest positions are the candidates a generator
// offers. Boxes are never pulled onto a marked cell of the loaded board.
// This is a way of designing maps, not a rule of the game.

#include "KeyTable.h"
#include "SearchTerrain.h"

#include <vector>

namespace ld {

class CPullSearch {
public:
    // board: the map loaded with LoadCodes with its boxes on the targets.
    explicit CPullSearch(const CBoard& board);

    // Pulls until every position is found or nCap positions are.
    void Run(long nCap);

    int Size() const { return m_table.Size(); }
    int Depth(int s) const { return m_depth[s]; }
    bool Complete() const { return m_bComplete; }
    // Boxes of position s, ascending cells.
    std::vector<int> Boxes(int s) const;
    // Cells of the keeper's region in position s, ascending.
    std::vector<int> Region(int s) const;
    // The forward pushes that solve position s, in order.
    std::vector<CBoxPush> SolutionOf(int s) const;
    const CSearchTerrain& Terrain() const { return m_terrain; }

private:
    CSearchTerrain m_terrain;
    int m_nBoxes;
    CKeyTable m_table;
    std::vector<int> m_parent;
    std::vector<int> m_depth;
    std::vector<CBoxPush> m_pushBack; // the forward push from this position to its parent
    bool m_bComplete = false;
};

} // namespace ld
