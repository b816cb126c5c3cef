#pragma once
// The reference forms of the search, which only the tests and the benchmarks
// link: they commit the same states in the same order as the game's row-bits
// search and end the same way, by other means, so that the game's form can be
// held to them byte for byte and timed against them.
//
// The plain form does what the rules say, step by step: a pass over every
// committed key for the duplicate test, floods by alternating sweeps over the
// whole interior, and a rebuild of the grid after every tentative push. The
// region-tree form, in the game's batched loop, floods each expanded state's
// region once, depth first, and reads every push's new region off that
// flood's tree; it is fast enough to check whole pools against, which the
// plain form's pass over the pool is not.

#include "solver/SolverSearch.h"

#include <string>

// How a reference search finds keeper regions.
enum class ERegionForm {
    SWEEPS,   // alternating full sweeps of the work grid, per push
    TREE,     // one depth-first flood per expanded state, with its tree
    ROW_BITS, // the game's own: one word per row, shifts and masks
};

struct CReferenceForm {
    bool bHashIndex = true; // duplicate test through the hash index, else a pass over the pool
    ERegionForm eRegion = ERegionForm::SWEEPS;

    static CReferenceForm Plain() { return {false, ERegionForm::SWEEPS}; }
    static CReferenceForm RegionTree() { return {true, ERegionForm::TREE}; }
    std::string Name() const;
};

class CReferenceSearch : public CSolverSearch {
public:
    CReferenceSearch(const CSolverInput& input, CReferenceForm form, uint32_t nMaxStates = SOLVER_MAX_STATES);

    // The plain form floods by sweeps; the others as the game does.
    void FloodKeeperRegion() override;
    // After a tentative push was marked on the grid (box's new cell '#', the
    // cell it left and the keeper's cell '%'): floods the new region with '%'
    // and writes the candidate into the next free slot, linked to the cursor.
    void WriteChildState();

protected:
    ESearchEnd SearchForm(const CSolverCommand& command, uint32_t nStops) override;

private:
    static constexpr char GRID_WALL = '+'; // the region-tree form's own grid: never entered

    // The plain form (solver/reference/PlainSearch.cpp).
    ESearchEnd SearchPlain(const CSolverCommand& command, uint32_t nStops);
    void SweepFlood(char mark);

    // The region-tree form shares the game's batched loop and expands each
    // state once, tentative pushes leaving it alone
    // (solver/reference/RegionTreeSearch.cpp).
    int ExpandState(const uint8_t* pParent, const CSolverCommand& command, uint32_t nStops, int* boxes, int* tos,
                    int* lasts, bool& bStopped) override;
    bool ExpandsInOneWord() const override { return m_form.eRegion == ERegionForm::ROW_BITS; }

    // Its regions (solver/reference/RegionTree.cpp), on a grid of its own in
    // which walls and the map's edge are marked too.
    void ExpandByTree(const uint8_t* pState);
    void RegionTree(int nRoot);
    void RegionTreeVisit(int v);
    void RegionFlood(int nSeed);
    int LastIndexAfterPush(int nFrom, int nTo, int nKeeper);
    int LastIndexOfRegionWithout(int nTo, int nFrom) const;
    int LastIndexOfFreedPockets(int nFrom, int nTo);
    int LastIndexByFlood(int nFrom, int nTo, int nKeeper);
    uint32_t NextStamp();

    CReferenceForm m_form;

    // The region-tree form's grid: GRID_WALL on every cell the keeper may not
    // enter whatever the boxes do, else 0, '#' or '^' as on the work grid.
    char m_treeGrid[MAP_CELLS] = {};
    char m_treeGridEmpty[MAP_CELLS] = {};

    // The region on that grid: its largest interior index and, when it
    // was flooded depth first from one cell (always, but for a keeper mark
    // left on the map's edge), its tree. By cell: place in visiting order,
    // end of the subtree in that order, earliest place reached from the
    // subtree by a side edge, tree parent, largest index in the subtree. By
    // place: the cell's index, the largest index up to it and from it on.
    int m_nRegionLast = -1;
    bool m_bRegionTree = false;
    int m_nRegionCells = 0;
    int16_t m_disc[MAP_CELLS] = {};
    int16_t m_subEnd[MAP_CELLS] = {};
    int16_t m_low[MAP_CELLS] = {};
    int16_t m_parent[MAP_CELLS] = {};
    int16_t m_subMax[MAP_CELLS] = {};
    int16_t m_indexAt[MAP_CELLS] = {};
    int16_t m_maxBefore[MAP_CELLS] = {};
    int16_t m_maxFrom[MAP_CELLS + 1] = {};

    // Scratch of its floods: a visit stamp per cell.
    uint32_t m_visit[MAP_CELLS] = {};
    uint32_t m_nStamp = 0;
};
