#pragma once
// The keeper's region among the boxes: every open cell reachable from a start
// cell without entering a box. Searches name a region by its smallest cell.

#include "SearchTerrain.h"

#include <array>
#include <vector>

namespace ld {

class CRegionFlood {
public:
    // Floods from start; occupied marks the boxes. Returns the smallest cell.
    int Run(const CSearchTerrain& t, const std::array<bool, MAP_CELLS>& occupied, int start)
    {
        ++m_nStamp;
        m_cells.clear();
        m_cells.push_back(start);
        m_stamp[start] = m_nStamp;
        int lowest = start;
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const int c = m_cells[i];
            lowest = c < lowest ? c : lowest;
            for (int d = 0; d < 4; ++d) {
                const int n = c + StepOf(d);
                if (m_stamp[n] != m_nStamp && t.open[n] && !occupied[n]) {
                    m_stamp[n] = m_nStamp;
                    m_cells.push_back(n);
                }
            }
        }
        return lowest;
    }
    // Whether the last flood reached c.
    bool Reached(int c) const { return m_stamp[c] == m_nStamp; }
    const std::vector<int>& Cells() const { return m_cells; }

private:
    std::array<uint32_t, MAP_CELLS> m_stamp{};
    uint32_t m_nStamp = 0;
    std::vector<int> m_cells;
};

} // namespace ld
