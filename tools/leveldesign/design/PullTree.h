// Breadth-first search backwards from the solved position: each move pulls a
// box one cell towards the keeper, never onto a cell the game marks dead. A
// position's depth is then the fewest pushes that solve it, and the chain of
// parents is a solution with that many pushes.
#pragma once

#include "DesignMap.h"
#include "KeyTable.h"

#include <cstdint>
#include <vector>

namespace design {

struct Push {
    int from; // the box's cell before the push
    int dir;  // index into kDx/kDy
};

class PullTree {
public:
    explicit PullTree(const Terrain& t);

    // Pulls from every keeper region of the position with a box on each target,
    // until no position is new or `cap` positions are known.
    void Run(long cap);
    // Pulls from one position instead: depths are then pulls away from it.
    void RunFrom(const std::vector<int>& boxes, int keeper, long cap);

    int Size() const { return static_cast<int>(m_depth.size()); }
    int Depth(int s) const { return m_depth[s]; }
    int MaxDepth() const { return m_depth.empty() ? 0 : m_depth.back(); }
    bool Complete() const { return m_complete; }
    std::vector<int> Boxes(int s) const;
    std::vector<int> Region(int s) const;
    // The pushes that solve position s, first push first.
    std::vector<Push> Solution(int s) const;
    // The position with these boxes and the keeper on `keeper`, or -1 if unknown.
    int Find(const std::vector<int>& boxes, int keeper) const;

private:
    void Expand(long cap);
    void AddRoot(const std::vector<int>& sorted, int regionCell);
    int Flood(const std::vector<char>& occupied, int start, std::vector<int>* cells) const;

    const Terrain& m_t;
    int m_boxes;
    int m_keySize;
    ld::CKeyTable m_table; // every position's key, in the order found
    std::vector<int32_t> m_parent;
    std::vector<uint16_t> m_depth;
    std::vector<Push> m_push; // the forward push from s towards its parent
    bool m_complete = false;
    mutable std::vector<uint32_t> m_stamp; // flood marks, one number per flood
    mutable uint32_t m_mark = 0;
    mutable std::vector<int> m_scratch;
};

} // namespace design
