#include "board/CBoard.h"

#include "board/Catalogue.h"
#include "records/RecordsWriter.h"
#include "records/SolutionFile.h"

CBoard::CBoard(const char* pszSolutionFile)
{
    m_nSolverCommand.store(SOLVER_CMD_STOP);
    m_nSolverStatus.store(SOLVER_STOPPED);
    m_nSolverMap = 0;
    m_pView = nullptr;
    m_bPromptOff = 0;
    m_bRecordsDirty = 0;
    m_nMap = 1;
    if (pszSolutionFile)
        LoadSolutionFile(*this, pszSolutionFile);
}

CBoard::~CBoard()
{
    m_nSolverCommand.store(SOLVER_CMD_STOP);
    CloseSolver();
    // The writer's owner stops it first; should it not have, nothing may
    // write from that thread once the board is gone.
    CRecordsWriter* pWriter;
    {
        std::lock_guard<std::mutex> lock(m_recordsLock);
        pWriter = m_pRecordsWriter;
    }
    if (pWriter != nullptr)
        pWriter->Stop();
    if (!m_strSolutionFile.empty())
        WriteBackSolutionFile(*this);
    m_hRecords.clear();
    ClearPushes();
    m_bmpBoard.Clear();
}

uint8_t CBoard::LoadMap(int32_t nMap)
{
    if (nMap < 1 || nMap > MAP_COUNT)
        return 0;

    if (nMap != m_nMap) {
        // Ask the running search to stop and give it a moment to answer.
        m_nSolverCommand.store(SOLVER_CMD_STOP);
        // Waits at most 100 rounds of Sleep(1), then goes on even if the search still reports
        // running.
        for (int i = 0; i < 100 && m_nSolverStatus.load() == SOLVER_RUNNING; ++i)
            Platform().Sleep(1);
    }
    {
        // The solver thread files its solution under the current map number,
        // which it reads under the records lock.
        std::lock_guard<std::mutex> lock(m_recordsLock);
        m_nMap = nMap;
    }
    SetUpMap(GetCatalogueMap(nMap));
    FindRecord(nMap);
    bool bSolverRecord;
    {
        // A search of this same map may be recording right now.
        std::lock_guard<std::mutex> lock(m_recordsLock);
        bSolverRecord = m_bSolverRecord != 0;
    }
    // With a solver record present the command stays as it is, which after a change of map is the
    // stop given above.
    if (!bSolverRecord)
        m_nSolverCommand.store(SOLVER_CMD_RUN);
    return 1;
}

void CBoard::SetUpMap(const char* pCodes)
{
    FillLayers(pCodes);
    ClearPushes();
    MarkDeadSquares();
    m_nDemoStep = 0;
}

void CBoard::FillLayers(const char* pCodes)
{
    GetMapExtent(pCodes, m_nCols, m_nRows);
    m_nBoxes = 0;
    for (int y = 0; y < m_nRows; ++y) {
        for (int x = 0; x < m_nCols; ++x) {
            const char c = pCodes[y * GRID_COLS + x];
            char floor = c;
            char object = 0;
            switch (c) {
            case CELL_BOX:
                floor = CELL_FLOOR;
                object = CELL_BOX;
                ++m_nBoxes;
                break;
            case CELL_BOX_ON_TARGET:
                floor = CELL_TARGET;
                object = CELL_BOX;
                ++m_nBoxes;
                break;
            case CELL_KEEPER:
                floor = CELL_FLOOR;
                object = CELL_KEEPER;
                break;
            case CELL_KEEPER_ON_TARGET:
                floor = CELL_TARGET;
                object = CELL_KEEPER;
                break;
            default: break;
            }
            m_floor[x][y] = floor;
            m_objects[x][y] = object;
        }
    }
    m_nViewCols = m_nCols >= MIN_VIEW_COLS ? m_nCols : MIN_VIEW_COLS;
    m_nViewRows = m_nRows >= MIN_VIEW_ROWS ? m_nRows : MIN_VIEW_ROWS;
}
