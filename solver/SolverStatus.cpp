/*
 * Reduces the ways a search can end to one status code, and turns a status code into its printable
 * name.
 */
#include "solver/SolverStatus.h"

int32_t SolverStatusFor(ESearchEnd end)
{
    switch (end) {
    case ESearchEnd::ALREADY_SOLVED:
    case ESearchEnd::SOLVED: return SOLVER_FINISHED;
    case ESearchEnd::NO_SOLUTION: return SOLVER_NO_SOLUTION;
    case ESearchEnd::POOL_FULL:
    case ESearchEnd::NO_MEMORY: return SOLVER_GAVE_UP;
    // Leaves the switch for the shared return, which also takes a value outside the enumeration.
    case ESearchEnd::STOPPED: break;
    }
    return SOLVER_STOPPED;
}

const char* SolverStatusName(int32_t nStatus)
{
    switch (nStatus) {
    case SOLVER_STOPPED: return "SOLVER_STOPPED";
    case SOLVER_RUNNING: return "SOLVER_RUNNING";
    case SOLVER_NO_SOLUTION: return "SOLVER_NO_SOLUTION";
    case SOLVER_GAVE_UP: return "SOLVER_GAVE_UP";
    case SOLVER_FINISHED: return "SOLVER_FINISHED";
    default: return "SOLVER_?";
    }
}
