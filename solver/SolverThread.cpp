#include "solver/SolverThread.h"

#include "board/CBoard.h"

void StartSolverThread(CBoard& board)
{
    Platform().StartThread([&board] { board.RunSolver(); });
}
