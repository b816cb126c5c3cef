#include "solver/SolverThread.h"

#include "board/CBoard.h"
#include "solver/SolverInput.h"

#include <memory>

void StartSolverThread(CBoard& board)
{
    // The position is taken here, on the user-interface thread right after the
    // load, so that the player's first push can never reach the search.
    auto pInput = std::make_shared<const CSolverInput>(TakeSolverInput(board));
    std::shared_ptr<CSolverControl> pControl = board.m_pSolverControl;
    CBoard* pBoard = &board;
    Platform().StartThread([pBoard, pControl, pInput] {
        if (!pControl->Enter())
            return; // the board has closed
        pBoard->RunSolver(*pInput);
        pControl->Leave();
    });
}

void CBoard::CloseSolver()
{
    m_pSolverControl->CloseAndWait();
}
