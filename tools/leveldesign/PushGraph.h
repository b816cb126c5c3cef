#pragma once
// The whole push graph of a map: every position the keeper can reach from the
// start by legal pushes (a position is the set of box cells and the keeper's
// region among them, named by its smallest cell), each with its successors,
// and for every position the fewest pushes that still solve it, found
// backwards from the solved positions. Boxes keep off every marked cell of
// the loaded board, as the game's guard and solver do. Built only where it
// fits under a cap: a designer's measure, not a rule of the game.

#include "KeyTable.h"
#include "RegionFlood.h"
#include "SearchTerrain.h"

#include <vector>

namespace ld {

class CPushGraph {
public:
    // board: loaded with LoadCodes. Builds the graph unless it holds more
    // than nCap positions (then Complete() is false and nothing else holds).
    CPushGraph(const CBoard& board, long nCap);

    bool Complete() const { return m_bComplete; }
    int Size() const { return m_table.Size(); }
    const CSearchTerrain& Terrain() const { return m_terrain; }

    // The position with these boxes (any order) and the keeper on this cell,
    // or -1 when the graph does not hold it.
    int Find(const std::vector<int>& boxes, int keeper);
    // Successors of position s: one per legal push.
    const int* SuccessorsBegin(int s) const { return m_edges.data() + m_edgeStart[s]; }
    const int* SuccessorsEnd(int s) const { return m_edges.data() + m_edgeStart[s + 1]; }
    int LegalPushes(int s) const { return m_edgeStart[s + 1] - m_edgeStart[s]; }
    // Fewest pushes that solve position s; -1 when none does.
    int ToGoal(int s) const { return m_toGoal[s]; }
    bool Solvable(int s) const { return m_toGoal[s] >= 0; }
    int SolvableCount() const { return m_nSolvable; }
    // The box cells of position s, ascending, and a cell of its keeper's region.
    std::vector<int> Boxes(int s) const;
    int KeeperCell(int s) const { return m_terrain.CellOfKey(m_table.Key(s)[m_nBoxes]); }

private:
    void Build(long nCap);
    void PropagateBackwards();
    // The key of boxes (cells, any order) with the keeper flooded from keeper.
    void KeyOf(const std::vector<int>& boxes, int keeper, std::vector<uint8_t>& key);

    CSearchTerrain m_terrain;
    int m_nBoxes;
    CKeyTable m_table;
    std::vector<int> m_edgeStart; // Size() + 1 offsets into m_edges
    std::vector<int> m_edges;
    std::vector<int> m_toGoal;
    int m_nSolvable = 0;
    bool m_bComplete = false;
    CRegionFlood m_flood;
};

} // namespace ld
