/*
 * Runs the solver once on input taken from the board and turns the way it ended into a status, a
 * state count and a push count.
 */
#include "BuiltinSearch.h"

#include "solver/SolverInput.h"
#include "solver/SolverSearch.h"
#include "solver/SolverStatus.h"

namespace ld {

CBuiltinResult RunBuiltinSearch(const CBoard& board, uint32_t nMaxStates)
{
    const CSolverInput input = TakeSolverInput(board);
    CSolverCommand command;
    command.store(SOLVER_CMD_RUN);
    CSolverSearch search(input, CSolverVariant::OneCore(), nMaxStates);
    // A failed InitSolver skips the search and is reported as NO_MEMORY through the same status
    // mapping.
    const ESearchEnd end = search.InitSolver() ? search.SearchPushes(command) : ESearchEnd::NO_MEMORY;
    CBuiltinResult r;
    r.nStatus = SolverStatusFor(end);
    r.nStates = search.StateCount();
    if (end == ESearchEnd::SOLVED)
        r.nPushes = static_cast<int>(search.ExtractSolution().size());
    else if (end == ESearchEnd::ALREADY_SOLVED)
        r.nPushes = 0;
    return r;
}

} // namespace ld
