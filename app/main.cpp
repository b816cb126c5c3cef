// Voskel Dorrin: the desktop comes up, the board reads the solution file (and
// ends the program with a message if it cannot), the main window opens on
// map 1, and the event loop runs until the window is closed. The board goes
// last: its destructor writes the solution file back.

#include "app/CGameApp.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/GameArt.h"
#include "board/CBoard.h"
#include "platform/qt/CQtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("voskel-dorrin"));
    CQtPlatform platform;
    SetPlatform(&platform);

    int nExit = 1;
    {
        CBoard board("voskel.sol");
        board.SetTileStrip(LoadTileStrip().data());
        {
            CGameApp theApp(board);
            if (theApp.InitInstance()) {
                // A solution the solver files shows at once as an enabled
                // One Step Solution.
                QObject::connect(&platform, &CQtPlatform::CommandsNeedUpdate, theApp.m_pMainWnd.get(),
                                 &CMainFrame::UpdateCommandUI);
                nExit = QApplication::exec();
            }
        }
        // Give the search a moment to notice the stop before the board goes.
        board.m_nSolverCommand.store(SOLVER_CMD_STOP);
        for (int i = 0; i < 100 && board.m_nSolverStatus.load() == SOLVER_RUNNING; ++i)
            platform.Sleep(1);
    }
    SetPlatform(nullptr);
    return nExit;
}
