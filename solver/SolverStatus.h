#pragma once
// The solver status that ends a search, and the names the tools print.

#include "solver/SolverSearch.h"

#include <cstdint>

// SOLVER_FINISHED, SOLVER_NO_SOLUTION, SOLVER_GAVE_UP or SOLVER_STOPPED. A
// pool that could not be allocated counts as given up.
int32_t SolverStatusFor(ESearchEnd end);

// "SOLVER_FINISHED" and so on; "SOLVER_?" for a value that is no status.
const char* SolverStatusName(int32_t nStatus);
