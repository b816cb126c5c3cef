#pragma once
// The game object: the loaded map as two layers, the keeper, the push history,
// the flags the commands show, the records buffer of the solution file, the
// offscreen picture of the board and the solver's control fields and work area.
// One board lives for the whole run. Its operations are split over the files
// of board/, render/, records/ and solver/ by subject.

#include "board/BoardTypes.h"
#include "platform/Platform.h"
#include "records/RecordBuffer.h"
#include "render/Bitmap.h"
#include "solver/SolverControl.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CRecordsWriter;
class CSolverSearch;
struct CSolverInput;

constexpr int TILE_SIZE = 30;
constexpr int TILE_COUNT = 8;
// The tile strip: the tiles side by side, one row of TILE_SIZE pixels high.
constexpr int TILE_STRIP_WIDTH = TILE_COUNT * TILE_SIZE;
constexpr int TILE_STRIP_HEIGHT = TILE_SIZE;
constexpr int BOARD_BMP_WIDTH = GRID_COLS * TILE_SIZE;  // 600
constexpr int BOARD_BMP_HEIGHT = GRID_ROWS * TILE_SIZE; // 480

// Tiles of the strip, in order.
enum Tile {
    TILE_WALL,
    TILE_FLOOR,
    TILE_OUTSIDE,
    TILE_BOX,
    TILE_BOX_ON_TARGET,
    TILE_TARGET,
    TILE_KEEPER,
    TILE_KEEPER_ON_TARGET
};

class CBoard {
public:
    // pszSolutionFile: the solution file to read now and write back at the end
    // (the game passes "voskel.sol"); null for a board without one (tests, tools).
    explicit CBoard(const char* pszSolutionFile = nullptr);
    virtual ~CBoard();
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    // ---- Loading (board/CBoard.cpp)
    uint8_t LoadMap(int32_t nMap);
    // Sets a map up for play from 320 cell codes laid out like a catalogue
    // map, as every load does: the layers, no pushes and nothing to undo, the
    // dead squares marked, the demonstration back at its start. The map number,
    // the record and the solver stay as they are. LoadMap uses it; tests and
    // tools hand in maps of their own.
    void SetUpMap(const char* pCodes);
    // Fills the layers, extent, box count and view size from 320 cell codes
    // laid out like a catalogue map (the first part of SetUpMap).
    void FillLayers(const char* pCodes);

    // ---- Play (board/Step.cpp)
    uint8_t Step(int8_t dx, int8_t dy);
    void AddPush(int8_t x0, int8_t y0, int8_t x1, int8_t y1);
    void ClearPushes();
    bool Undo();
    // Whether Undo has a push to take back (the commands' m_bCanUndo): always
    // what the history says, never a flag kept beside it.
    bool CanUndo() const { return !m_pushHistory.empty(); }

    // ---- Dead squares (board/DeadSquares.cpp)
    void MarkDeadSquares();

    // ---- Click-to-walk (board/Route.cpp)
    uint8_t ClickAt(int32_t px, int32_t py);
    std::unique_ptr<CRoute> FindRoute(int8_t x, int8_t y);
    uint8_t WalkRoute();

    // ---- Drawing (render/Render.cpp)
    void InitView(IBoardWindow* pView);
    void SetTileStrip(const uint32_t* pPixels); // 240 x 30 pixels, row after row
    void DrawCell(int8_t x, int8_t y);
    void DrawAll();
    void Paint();
    int ViewOffsetX() const { return (m_nViewCols - m_nCols) / 2; }
    int ViewOffsetY() const { return (m_nViewRows - m_nRows) / 2; }

    // ---- Records (records/)
    uint8_t FindRecord(int nMap);
    void RecordSolution(const CPushList& list);
    // The solver's way in: records list as a solver record and refreshes the
    // current-record fields, atomically, only while nMap is still the loaded
    // map and the solver command is not stop. Returns whether it was filed.
    bool RecordSolverSolution(const CPushList& list, int32_t nMap);
    // Files records of any maps by the same policy, as if this run had made
    // them (records taken in from another solution file). Returns whether
    // any was filed.
    bool FileRecordings(const std::vector<CRecording>& recordings);
    // Copies the current map's record entries (under the records lock) for the
    // demonstration; false when the map has no record. Never reads outside the
    // buffer, whatever the file held.
    bool CopyCurrentRecordEntries(std::vector<CPushEntry>& entries);
    // Replaces the records buffer whole (the file as read, or a test's own
    // bytes) and indexes it; the dirty flag and the fields stay as they are.
    void SetRecordsBuffer(std::vector<uint8_t> bytes);
    void StepDemo();

    // ---- Solver (solver/). The search itself, with its floods and states, is
    // CSolverSearch; these are the board's side of one search.
    void InitSolver();
    bool SearchPushes();
    void ExtractSolution();

    // ---- Fields
    std::atomic<int32_t> m_nSolverStatus{0};
    int32_t m_nMap = 0;
    uint8_t m_nBoxes = 0;
    uint8_t m_bPromptOff = 0;
    int32_t m_nDemoStep = 0;
    int32_t m_nRecordOffset = 0;
    static constexpr uint8_t m_nTileSize = TILE_SIZE;
    uint8_t m_nViewCols = 0;
    uint8_t m_nViewRows = 0;
    uint8_t m_nCols = 0;
    uint8_t m_nRows = 0;
    uint32_t m_nRecordPushes = 0;
    uint8_t m_bNoRecord = 0;
    uint8_t m_bSolverRecord = 0;
    CPushList m_pushHistory;
    IBoardWindow* m_pView = nullptr;
    uint8_t m_nKeeperX = 0;
    uint8_t m_nKeeperY = 0;
    char m_floor[GRID_COLS][GRID_ROWS] = {};
    char m_objects[GRID_COLS][GRID_ROWS] = {};
    uint8_t m_bRecordsDirty = 0;
    std::unique_ptr<CRoute> m_pWalkPath;
    std::vector<uint8_t> m_hRecords; // the records buffer; its length is its size, kept nowhere else
    CBitmap m_bmpBoard;
    CSolverCommand m_nSolverCommand; // an atomic command that counts its stops (solver/SolverControl.h)
    int32_t m_nSolverMap = 0;
    uint8_t* m_pStatePool = nullptr; // the running search's pool, null between searches
    char m_solverGrid[GRID_COLS][GRID_ROWS] = {};

    // ---- The records lock, the demonstration list, the tile strip, the solution file
    // Guards the records state: m_hRecords, m_bRecordsDirty and
    // the current-record fields, which the solver thread records into too.
    std::mutex m_recordsLock;
    // Where every map's record stands in the first m_nIndexedLength bytes of
    // the buffer, so that a lookup (every map change) does not scan it;
    // remade with each change of the buffer. Under the records lock.
    CRecordIndex m_recordIndex{};
    size_t m_nIndexedLength = SIZE_MAX; // nothing indexed yet
    // Counts this run's recordings: a write to the file that began before
    // the latest one leaves the board dirty. Under the records lock.
    uint64_t m_nRecordingCount = 0;
    // Told of each recording, which it writes to the file at once; null
    // when nothing writes at once (then the records reach the file at the end).
    CRecordsWriter* m_pRecordsWriter = nullptr;
    // The demonstration list of One Step Solution (records/StepDemo.cpp):
    // the entries themselves, side by side, so that a long record costs
    // what its bytes cost and not an allocation per push.
    std::vector<CPushEntry> m_demoList;
    // The tile strip (TILE_STRIP_WIDTH x TILE_STRIP_HEIGHT) as decoded by the front end.
    std::vector<uint32_t> m_tileStrip;
    // Where the solution file lives; empty for a board without one.
    std::string m_strSolutionFile;
    // The records this run added or replaced, one per map, the latest last:
    // the write-back applies them to the file as it is on disk by then.
    std::vector<CRecording> m_recordings;

    // ---- Solver (solver/): the search under way and what the solver threads share
    // The search that the solver members drive, owned by RunSolver; null between searches.
    CSolverSearch* m_pSearch = nullptr;
    // Shared with every solver thread of this board, which may outlive it.
    std::shared_ptr<CSolverControl> m_pSolverControl = std::make_shared<CSolverControl>();
    // The thread body on the position taken when the thread was started.
    void RunSolver(const CSolverInput& input);
    // The destructor's first step after the stop command: afterwards no solver
    // thread touches the board.
    void CloseSolver();

private:
    void DrawTile(int nTile, int px, int py);
    bool IsInsideMap(int x, int y) const { return x >= 0 && y >= 0 && x < m_nCols && y < m_nRows; }
};
