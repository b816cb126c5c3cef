#include "board/CBoard.h"

// Placeholder until the solver lands: the thread body ends at once.
void CBoard::RunSolver()
{
    if (m_nSolverCommand.load() == SOLVER_CMD_STOP) {
        m_nSolverStatus.store(SOLVER_FINISHED);
        return;
    }
    m_nSolverStatus.store(SOLVER_STOPPED);
}
void CBoard::InitSolver() {}
void CBoard::FloodKeeperRegion() {}
void CBoard::RebuildSolverGrid(const uint8_t*) {}
void CBoard::WriteChildState() {}
bool CBoard::SearchPushes() { return false; }
void CBoard::ExtractSolution() {}
