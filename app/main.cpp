// Voskel Dorrin: the desktop comes up, the board reads the solution file (and
// ends the program with a message if it cannot), the main window opens on
// map 1, and the event loop runs until the window is closed. Every record
// goes to the solution file as it is made; the board goes last, and its
// destructor writes back whatever had not reached the file yet.

#include "app/CGameApp.h"
#include "app/GameArt.h"
#include "app/GameEnd.h"
#include "board/CBoard.h"
#include "generated/GameInfo.h"
#include "platform/qt/CQtPlatform.h"
#include "records/RecordsWriter.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    IgnoreBrokenPipes();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(GAME_PROGRAM));
    CQtPlatform platform;
    SetPlatform(&platform);

    int nExit = 1;
    {
        CBoard board("voskel.sol");
        CRecordsWriter writer(board); // each record to the file as it is made
        CGameEnd gameEnd(board);      // a signal, a logout or a lost display still writes the records back
        board.SetTileStrip(LoadTileStrip().data());
        CGameApp theApp(board);
        if (theApp.InitInstance())
            nExit = QApplication::exec();
    } // the window goes first, then the board, which stops its search
    SetPlatform(nullptr);
    return nExit;
}
