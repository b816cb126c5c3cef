/*
 * Compares floors as row masks moved to their top-left corner, so where a floor lies on the board
 * does not matter. Families come from a union-find over positions in maps, not over map numbers.
 */
#include "FloorSymmetry.h"

#include <numeric>

namespace ld {

bool IsSymmetricFloor(const CBoard& board)
{
    const std::array<CFloorMask, 8> turns = FloorOrientations(board);
    for (size_t i = 1; i < turns.size(); ++i)
        if (turns[i].nCells == turns[0].nCells && turns[i].nRows == turns[0].nRows && turns[i].rows == turns[0].rows)
            return true;
    return false;
}

std::vector<std::vector<int>> FrameFamilies(const CFloorIndex& index, const std::vector<int>& maps,
                                            const std::vector<std::array<CFloorMask, 8>>& orientations)
{
    // Union of every pair that shares a frame.
    std::vector<size_t> root(maps.size());
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](size_t i) {
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    // orientations[b] must belong to maps[b]. Links chain: if A and B overlap by 0.8, B and C by
    // 0.8, but A and C by only 0.5, all three still form one family.
    for (size_t a = 0; a < maps.size(); ++a)
        for (size_t b = a + 1; b < maps.size(); ++b)
            if (OverlapOf(index.FloorOf(maps[a]), orientations[b]) >= FRAME_FAMILY_OVERLAP)
                root[find(a)] = find(b);
    std::vector<std::vector<int>> groups(maps.size());
    for (size_t i = 0; i < maps.size(); ++i)
        groups[find(i)].push_back(maps[i]);
    std::vector<std::vector<int>> families;
    for (auto& g : groups)
        if (g.size() >= 2)
            families.push_back(g);
    return families;
}

} // namespace ld
