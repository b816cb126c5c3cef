// The board's side of a search: the thread body, the outcome's status and
// beep, and the recording of a solution found.
#include "board/CBoard.h"
#include "solver/SolverInput.h"
#include "solver/SolverSearch.h"
#include "solver/SolverStatus.h"

namespace {

// The board's pool positions follow the search's: where it stands while it
// runs, null once its pool is gone.
void MirrorPoolPositions(CBoard& board, CSolverSearch& search)
{
    uint8_t* pPool = search.Pool();
    board.m_pStatePool = pPool;
}

} // namespace

void CBoard::RunSolver(const CSolverInput& input)
{
    CSolverControl& control = *m_pSolverControl;
    {
        std::lock_guard<std::mutex> visit(control.m_visitMutex);
        // A stop since the position was taken: the player has left the map (or
        // the game is closing). The thread started for the map now loaded comes
        // after this one; this one does nothing at all.
        if (m_nSolverCommand.Stops() != input.nStops)
            return;
        if (m_nSolverCommand.load() != SOLVER_CMD_STOP) {
            if (control.m_nClaimedVisit == input.nStops) {
                // The loaded map loaded again: this visit has its search. Once
                // that search is over, the status is left at running, with no
                // search behind it.
                if (control.m_bClaimedSearchEnded)
                    m_nSolverStatus.store(SOLVER_RUNNING);
                return;
            }
            control.m_nClaimedVisit = input.nStops;
            control.m_bClaimedSearchEnded = false;
        }
    }

    std::lock_guard<std::mutex> search(control.m_searchMutex);
    if (m_nSolverCommand.Stops() != input.nStops)
        return; // left while the previous search was ending
    if (m_nSolverCommand.load() == SOLVER_CMD_STOP) {
        // The map has a solver record.
        m_nSolverStatus.store(SOLVER_FINISHED);
        return;
    }
    m_nSolverStatus.store(SOLVER_RUNNING);
    control.m_nSearchedVisit = input.nStops;
    m_nSolverMap = input.nMap;

    CSolverSearch solverSearch(input, CSolverVariant::OnSpareCores(), SOLVER_MAX_STATES, m_solverGrid);
    m_pSearch = &solverSearch;

    InitSolver();
    SearchPushes();

    // The pool goes with the search, whatever its outcome.
    m_pSearch = nullptr;
    m_pStatePool = nullptr;
}

void CBoard::InitSolver()
{
    if (!m_pSearch)
        return;
    m_pSearch->InitSolver();
    MirrorPoolPositions(*this, *m_pSearch);
}

bool CBoard::SearchPushes()
{
    // The stop count of the visit being searched: any stop since ends it.
    const uint32_t nStops = static_cast<uint32_t>(m_pSolverControl->m_nSearchedVisit);
    // Without a pool (memory ran out) the search gives up before it began.
    const ESearchEnd end = m_pSearch ? m_pSearch->SearchPushes(m_nSolverCommand, nStops) : ESearchEnd::NO_MEMORY;
    if (m_pSearch)
        MirrorPoolPositions(*this, *m_pSearch);

    int32_t nStatus = SolverStatusFor(end);
    if (end == ESearchEnd::SOLVED) {
        ExtractSolution();
        // A stop while the solution was taken out: the player has left the map
        // or the game is closing, and nothing was recorded. Silence, as for
        // any stop.
        if (m_nSolverCommand.StoppedSince(nStops))
            nStatus = SOLVER_STOPPED;
    }
    {
        // The final status and the end of the visit's search, together: a
        // thread of the same visit that comes later sees both or neither.
        CSolverControl& control = *m_pSolverControl;
        std::lock_guard<std::mutex> visit(control.m_visitMutex);
        m_nSolverStatus.store(nStatus);
        if (control.m_nClaimedVisit == static_cast<int64_t>(nStops))
            control.m_bClaimedSearchEnded = true;
    }
    switch (nStatus) {
    case SOLVER_FINISHED: Platform().Beep(BEEP_OK); return true;
    case SOLVER_NO_SOLUTION: Platform().Beep(BEEP_QUESTION); break;
    case SOLVER_GAVE_UP: Platform().Beep(BEEP_ERROR); break;
    default: break; // a stop is silent
    }
    return false;
}

void CBoard::ExtractSolution()
{
    if (!m_pSearch)
        return;
    CPushList list = m_pSearch->ExtractSolution();
    MirrorPoolPositions(*this, *m_pSearch);
    if (list.empty() || m_nSolverCommand.StoppedSince(static_cast<uint32_t>(m_pSolverControl->m_nSearchedVisit)))
        return;
    // Filed only while the searched map is still the loaded one and no stop
    // has come; the lookup that follows makes One Step Solution available.
    if (RecordSolverSolution(list, m_nSolverMap))
        Platform().CommandStateChanged();
}
