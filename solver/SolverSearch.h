#pragma once
// One breadth-first search over pushes for one loaded position: the state
// pool, the keeper-region flood, the push search and the extraction of the
// solution found. The board drives it from the solver thread (solver/Solver.cpp);
// the command-line tool, the benchmark and the tests drive it directly.
//
// A state is the sorted interior indexes of the boxes, one byte each, then the
// interior index of one cell of the keeper's region, then a four-byte link to
// the state it was reached from (the parent's slot number plus one; 0 for
// none). States sit back to back in the pool in the order they were
// committed, which is also the breadth-first queue.
//
// The game's search is the row-bits form: it holds a small map's whole
// interior as one 128-bit word, and a larger map's as one machine word per
// row: the region is grown with shifts and masks, and a push's new region is
// told from a look at the cells round the box's new cell or, in one word,
// from how far the cells beside the box lie from the region's last cell, with
// a flood only where neither can tell; on such a word, helper threads may
// expand the states ahead of the one whose candidates are committed
// (solver/HelperSearch.cpp). The reference forms it is held to, byte for
// byte, derive from this class and live apart, linked by the tests and the
// benchmark only (solver/reference/).

#include "board/BoardTypes.h"
#include "solver/HelperHook.h"
#include "solver/PackedCells.h"
#include "solver/RowBits.h"
#include "solver/SearchMap.h"
#include "solver/SearchMemory.h"
#include "solver/SolverControl.h"
#include "solver/SolverInput.h"
#include "solver/StateIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

// How the game's search runs: alone, or with helper threads.
struct CSolverVariant {
    // Threads besides the search's own that expand states ahead of it, once
    // a search has grown long enough to pay for them (on a map that fits one
    // word; else none are started), up to MAX_HELPERS.
    int nHelpers = 0;
    // The tests' seam into the helpers (solver/HelperHook.h); null in the game.
    CHelperHook* pHook = nullptr;

    static CSolverVariant OneCore() { return {}; }
    // The game's form with a helper on each core this machine has to spare,
    // up to MAX_HELPERS, and none with one spare core only: a single helper
    // cannot keep up with the search it serves, which then mostly waits.
    static CSolverVariant OnSpareCores();
    CSolverVariant WithHelpers(int n) const
    {
        CSolverVariant v = *this;
        v.nHelpers = n;
        return v;
    }
    static constexpr int MAX_HELPERS = 4;
};

// How a search ended.
enum class ESearchEnd {
    ALREADY_SOLVED, // the loaded position has every box on a target
    SOLVED,         // a goal state was committed; ExtractSolution turns it into pushes
    NO_SOLUTION,    // every committed state was expanded
    POOL_FULL,      // the last slot of the pool was committed
    STOPPED,        // the stop command came
    NO_MEMORY,      // the pool or the index could not be allocated
};

// The grid's cell values besides 0 (free or not reached) and '#' (a box).
constexpr char GRID_REGION = '^'; // the keeper region of the state on the grid
constexpr char GRID_PUSHED = '%'; // the keeper region after a tentative push

class CSolverSearch {
public:
    // pGrid: the 20 x 16 work grid to use (the board hands in its own); null
    // for one inside the search. nMaxStates caps the pool below its usual
    // 262144 states (the benchmark's plain runs).
    explicit CSolverSearch(const CSolverInput& input, CSolverVariant variant = {},
                           uint32_t nMaxStates = SOLVER_MAX_STATES, char (*pGrid)[GRID_ROWS] = nullptr);
    CSolverSearch(const CSolverSearch&) = delete;
    CSolverSearch& operator=(const CSolverSearch&) = delete;
    virtual ~CSolverSearch() = default;

    // Maps the pool (and the index) and writes the first state from the
    // object layer on the grid. Leaves the grid holding the first state's boxes
    // and its keeper region marked '^'. False when memory ran out.
    bool InitSolver();

    // Spreads '^' from the '^' cells on the grid over the keeper's region.
    virtual void FloodKeeperRegion() { FloodFromMarks(GRID_REGION); }
    // Decodes a state onto the grid and floods its keeper region.
    void RebuildSolverGrid(const uint8_t* pState);

    // Expands states in pool order until a goal is committed, the queue runs
    // empty, the pool fills up or command has been stopped since its stop
    // count read nStops.
    ESearchEnd SearchPushes(const CSolverCommand& command, uint32_t nStops);
    ESearchEnd SearchPushes(const CSolverCommand& command) { return SearchPushes(command, command.Stops()); }

    // After SOLVED: the pushes from the loaded position to the goal, in order.
    // Turns the links of the path round (they lead forward afterwards).
    CPushList ExtractSolution();

    // A search with helpers hands over to them once it has this many states:
    // a shorter one costs less than starting them.
    static constexpr uint32_t HELPERS_FROM = 4096;
    // What the helpers of the last search did.
    const CHelperCounts& HelperCounts() const { return m_helperCounts; }

    // ---- What the search stands on, for its drivers and the tests
    uint32_t StateCount() const { return m_nNext; } // committed, the first included
    uint32_t CursorSlot() const { return m_nCursor; }
    uint32_t MaxStates() const { return m_nMaxStates; }
    size_t StateSize() const { return m_nStateSize; }
    size_t KeySize() const { return m_nBoxes + 1; }
    int BoxCount() const { return m_nBoxes; }
    const uint8_t* State(uint32_t nSlot) const { return m_pPool + nSlot * m_nStateSize; }
    uint8_t* Pool() { return m_pPool; }
    // Slots of the hash index (0 without one): sized to the keys the map can have.
    uint32_t IndexSlots() const { return m_index.Slots(); }
    // Hands the pool and the index back to the system; the search is over.
    void ReleasePool();
    // The slot a state's link designates, or -1 for a null link.
    int64_t LinkOf(const uint8_t* pState) const;
    // Interior index of (x, y), and the inverse.
    int IndexOf(int x, int y) const { return (x - 1) + m_nInnerCols * (y - 1); }
    int ColOf(int nIndex) const { return nIndex % m_nInnerCols + 1; }
    int RowOf(int nIndex) const { return nIndex / m_nInnerCols + 1; }
    char (*Grid())[GRID_ROWS] { return m_grid; }

    // Dimension fields as the board keeps them.
    uint8_t m_nLastCol = 0;
    uint8_t m_nInnerCols = 0;
    uint8_t m_nLastRow = 0;
    uint8_t m_nInnerRows = 0;

protected:
    // The search's own loop, once the first state is known not to be a goal
    // and the keeper to stand inside: the game's is the row-bits loop; the
    // reference forms that tests and benchmarks hold it to have theirs.
    virtual ESearchEnd SearchForm(const CSolverCommand& command, uint32_t nStops)
    {
        return SearchRowBits(command, nStops, true);
    }

    // Cells are numbered x * GRID_ROWS + y, the layers' own byte order, so
    // that the four neighbours are +GRID_ROWS, -1, -GRID_ROWS and +1 away.
    static int CellOf(int x, int y) { return CSearchMap::CellOf(x, y); }
    char* GridCells() { return &m_grid[0][0]; }
    const char* GridCells() const { return &m_grid[0][0]; }

    bool IsGoal(const uint8_t* pState) const;
    void SetLink(uint8_t* pState, int64_t nSlot);
    // The duplicate test by a pass over every committed key, for the
    // reference forms that have no index (m_bHashIndex false).
    bool IsKnownByScan() const;

    // Spreads mark on the work grid from the marked cells over the region's
    // cells only, each visited once.
    void FloodFromMarks(char mark);

    uint32_t KeyBound() const;

    // Keys of up to KEY_SPARE bytes are copied as one block of that size,
    // which may write past the key: the pool and the batch of candidates
    // end in KEY_SPARE bytes to spare, and a slot's bytes past its key are
    // its link, written afterwards, or a slot not committed yet.
    static constexpr size_t KEY_SPARE = 16;
    static void CopyKey(uint8_t* pTo, const uint8_t* pFrom, size_t nKeySize)
    {
        if (nKeySize <= KEY_SPARE)
            std::memcpy(pTo, pFrom, KEY_SPARE);
        else
            std::memcpy(pTo, pFrom, nKeySize);
    }

    // Looks the candidates of one expanded state (slot nParent), held in
    // pBatch a state's size apart, up in order, by the index (hashes: their
    // keys' hashes) or by a pass over the pool, and commits the new ones.
    // True, with `end` set, when one of them ends the search.
    bool CommitCandidates(const uint8_t* pBatch, uint32_t nParent, int nCandidates, const uint64_t* hashes,
                          const bool* goals, ESearchEnd& end);
    // The batch memory holds this many expanded states' candidates: the
    // row-bits search keeps that many in flight. Each batch ends in KEY_SPARE bytes of its own, so that a
    // key copied as one block never reaches into the next batch.
    static constexpr int BATCHES = 3;
    size_t BatchBytes() const { return 4 * m_nStateSize * std::max(m_nBoxes, 1) + KEY_SPARE; }

    // The row-bits variant (solver/RowBitsRegion.cpp).
    void ExpandRowBits(const uint8_t* pState);
    // The directions (bit d for DIRECTIONS[d]) in which the box on (x, y)
    // may be pushed: onto a free cell a box may take, from a region cell.
    unsigned RowBitsPushes(int x, int y) const
    {
        const uint32_t* to = m_boxMayGoBits.r;
        const uint32_t* from = m_regionBits.r;
        // Along the row the cells on either side swap places: right (bit 0)
        // needs x + 1 free and x - 1 in the region, left (bit 2) the reverse.
        const uint32_t toRow = to[y] >> (x - 1), fromRow = from[y] >> (x - 1);
        const unsigned across = (((toRow >> 2) & 1u) | ((toRow << 2) & 4u)) & fromRow;
        const unsigned up = ((to[y - 1] & from[y + 1]) >> x) & 1u;
        const unsigned down = ((to[y + 1] & from[y - 1]) >> x) & 1u;
        return across | (up << 1) | (down << 3);
    }
    // The search loop (solver/RowBitsSearch.cpp) and a push's new region's
    // last cell: the box on interior index nBox at (x, y) pushed in
    // direction d onto nTo. bMayHandOver: the variant's helpers may take
    // over (not once their ring could not be had).
    ESearchEnd SearchRowBits(const CSolverCommand& command, uint32_t nStops, bool bMayHandOver);
    // One expanded state's candidates, keys and hashes: false when the
    // command stopped the search on the way.
    struct CRowBitsBatch;
    bool CollectRowBitsBatch(const CSolverCommand& command, uint32_t nStops, CRowBitsBatch& batch);
    // The keys, goals and hashes of a state's candidates into the batch,
    // from the parent's key at pParent, which has KEY_SPARE bytes readable
    // past it; bFetchSlots: each hash's index cell asked for (by the thread
    // that will look it up).
    void WriteRowBitsKeys(const uint8_t* pParent, int nCandidates, const int* boxes, const int* tos, const int* lasts,
                          CRowBitsBatch& batch, bool bFetchSlots) const;

    // The row-bits search with helper threads (solver/HelperSearch.cpp):
    // the helpers expand the states ahead of the cursor, each into a slot of
    // a ring, and the search commits them in order as before, expanding a
    // state itself whenever its helper has not got to it yet.
    struct CAheadRing;
    ESearchEnd SearchWithHelpers(const CSolverCommand& command, uint32_t nStops);
    void HelpAhead(CAheadRing& ring, int nHelper, uint8_t* pOwnKeys, const CSolverCommand& command,
                   uint32_t nStops) const;
    CHelperCounts m_helperCounts;
    int RowBitsLastAfterPush(int x, int y, int d, int nBox, int nTo);
    // A state's pushes by rows, as CollectOneWord finds them in one word.
    int CollectByRows(const uint8_t* pParent, const CSolverCommand& command, uint32_t nStops, int* boxes, int* tos,
                      int* lasts, bool& bStopped);
    // How a state is expanded where one word does not take it: by rows in
    // the game; the reference forms that share the batched loop have their
    // own. The pushes in the plain form's order, each as the pushed box's
    // place in the key, its new interior index and the new region's last
    // cell; their count; bStopped when the command stopped the search on
    // the way.
    virtual int ExpandState(const uint8_t* pParent, const CSolverCommand& command, uint32_t nStops, int* boxes,
                            int* tos, int* lasts, bool& bStopped)
    {
        return CollectByRows(pParent, command, nStops, boxes, tos, lasts, bStopped);
    }
    // Whether a map whose interior fits one word is expanded in that word
    // (the game's form), and so may have helpers.
    virtual bool ExpandsInOneWord() const { return true; }
    // The pockets' part: nLast, what F keeps of the region, grown by the
    // pockets beside F (bit d of `beside` for the cell in direction d).
    int RowBitsLastWithPockets(int xFrom, int yFrom, int xTo, int yTo, int xKeeper, int yKeeper, int nLast,
                               unsigned beside);
    int RowBitsLastByFlood(int xFrom, int yFrom, int xTo, int yTo, int xKeeper, int yKeeper) const;
    // By rows: the last cell the keeper on F and B reaches over `cells` with a
    // box on T, or nStop (when not -1) as soon as that cell is reached.
    int LastReachedByRows(const CRowBits& cells, int xFrom, int yFrom, int xTo, int yTo, int xKeeper, int yKeeper,
                          int nStop) const;
    int LastIndexOfRegionShare(int xFrom, int yFrom, int xTo, int yTo, int xKeeper, int yKeeper, int nRest) const;
    bool StaysConnectedWithout(int xTo, int yTo, int xFrom, int yFrom) const;
    bool StaysConnectedNearby(int xTo, int yTo, int xFrom, int yFrom) const;
    int PocketOf(int x, int y);
    bool PocketHas(int p, int x, int y) const;
    int PocketLastWithout(int p, int x, int y) const;
    int LastIndexWithout(const CRowBits& cells, int nLast, int xTo, int yTo) const;
    int LastIndexOf(const CRowBits& cells) const;

    // On a map whose interior fits one word, with no keeper mark on its edge,
    // a state's pushes and their new regions' last cells are found in that
    // word alone (solver/OneWordPushes.cpp), by an instance for the map's row
    // stride: the candidates' boxes (places in the key), new indexes and
    // last cells in order, and their count; bStopped when the command
    // stopped the search on the way. -1 for a state whose region's cell is
    // no free cell of the map, which the rows take instead.
    using OneWordCollector = int (CSolverSearch::*)(const uint8_t* pParent, const CSolverCommand& command,
                                                    uint32_t nStops, int* boxes, int* tos, int* lasts,
                                                    bool& bStopped) const;
    template <int S>
    int CollectOneWord(const uint8_t* pParent, const CSolverCommand& command, uint32_t nStops, int* boxes, int* tos,
                       int* lasts, bool& bStopped) const;
    static OneWordCollector OneWordCollectorFor(int nStride);
    OneWordCollector m_pCollectOneWord = nullptr;

    // The map's facts, which the helpers read while the search runs.
    const CSearchMap m_map;
    CSolverVariant m_variant;
    bool m_bHashIndex = true; // the duplicate test through the index, else by IsKnownByScan
    char m_ownGrid[GRID_COLS][GRID_ROWS] = {};
    char (*m_grid)[GRID_ROWS];
    int m_nBoxes = 0;
    size_t m_nStateSize = 0;
    bool m_bKeeperInside = false; // the first flood marked a cell of the interior

    CSearchMemory m_poolMemory;
    CSearchMemory m_indexMemory; // the index's table
    uint8_t* m_pPool = nullptr;
    uint32_t m_nMaxStates = 0;
    // Written at every commitment: a line of their own, so that helpers
    // reading the fields round them do not lose those from their caches.
    alignas(64) uint32_t m_nNext = 0; // committed states; the slot of the next candidate
    uint32_t m_nCursor = 0;           // the state being expanded
    alignas(64) CStateIndex m_index;

    // Interior cells beside a '^' that the object layer left on the map's
    // edge; the sweeps spread the mark from there at every flood (never in
    // a closed map, where the keeper stands inside).
    uint16_t m_edgeSeeds[MAP_CELLS] = {};
    int m_nEdgeSeeds = 0;

    // The row-bits form's sets by rows, for the maps and states that one
    // word does not take, rows 1 to m_nInnerRows: for the state being
    // expanded its boxes, its free cells, and its keeper region. A push's new
    // region is read off the region and the pockets (the other free pieces,
    // each flooded when a push first opens onto it) while the region is one
    // piece flooded from one free cell; else every push floods.
    CRowBits m_boxBits;
    CRowBits m_freeBits;
    CRowBits m_regionBits;
    CRowBits m_boxMayGoBits; // free cells a box may be pushed onto
    CRowBits m_outsideBits;  // free cells outside the region: the pockets' cells
    int m_nRegionLastBits = -1;
    int m_nOutsideLast = -1; // the last free cell outside the region
    bool m_bRegionOnePiece = false;
    struct CPocket {
        CRowBits cells;
        int nLast;
    };
    CPocket m_pockets[MAP_CELLS / 2];
    int m_nPockets = 0;
    CRowBits m_pocketed; // the cells of every pocket flooded so far

    // Scratch of the floods: the cells to visit.
    uint16_t m_queue[MAP_CELLS] = {};

    // The candidates of one expanded state, built before any is looked up so
    // that their index slots can be fetched from memory side by side.
    std::unique_ptr<uint8_t[]> m_pBatch;
};
