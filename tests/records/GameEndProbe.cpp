// Runs the game's end hooks (app/GameEnd) in a process of its own, on a
// board that has just recorded, and ends it one of the ways the game can end
// from outside:
//
//   voskel-game-end-probe <folder> <how>
//
//   SIGTERM, SIGHUP, SIGINT   the signal, raised inside the running event loop
//   dialog                    SIGTERM while a modal box is open
//   nohup                     SIGHUP ignored from the start, then raised;
//                             "still-running" a little later, then SIGTERM
//   display-lost              exit(1) from inside the event loop, as Qt does
//                             when its display connection breaks
//   display-lost-file-gone    the same after voskel.sol was deleted
//   wayland-lost              Qt's warning that the Wayland connection broke,
//                             then _exit(1), as Qt's Wayland plugin does
//   stderr-closed             SIGTERM with the standard error stream a pipe
//                             nobody reads, after a warning was written to it
//   ending                    SIGTERM; then, once the game's end handling is
//                             gone and the last write-back is about to run,
//                             prints "ending" (the test may signal it there)
//   logout                    the session manager's request to save, then the
//                             process killed, as a session may do
//
// Works on "voskel.sol" in <folder>, writing each record at once as the game
// does. Prints "loop-ended|<code>" when the event loop returns and "done"
// when the board is gone; returns the loop's code.

#include "app/GameEnd.h"
#include "board/CBoard.h"
#include "records/RecordsWriter.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

void Print(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// A player's completion of map 5 in 3 pushes.
void RecordMap5(CBoard& board)
{
    board.m_nMap = 5;
    board.FindRecord(5);
    board.ClearPushes();
    for (int8_t i = 0; i < 3; ++i)
        board.AddPush(i, 1, int8_t(i + 1), 1);
    board.RecordSolution(board.m_pushHistory);
}

int SignalNamed(const std::string& name)
{
    if (name == "SIGTERM" || name == "dialog" || name == "ending" || name == "stderr-closed")
        return SIGTERM;
    if (name == "SIGHUP")
        return SIGHUP;
    if (name == "SIGINT")
        return SIGINT;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: %s <folder> <how>\n", argv[0]);
        return 90;
    }
    const std::string how = argv[2];
    // As started from a terminal, whatever the test runner ignores.
    for (int nSignal : {SIGTERM, SIGHUP, SIGINT})
        signal(nSignal, how == "nohup" && nSignal == SIGHUP ? SIG_IGN : SIG_DFL);
    IgnoreBrokenPipes(); // as the game's first line does
    QApplication app(argc, argv);
    int nCode = -1;
    {
        CBoard board("voskel.sol");
        CRecordsWriter writer(board);
        auto pGameEnd = std::make_unique<CGameEnd>(board);

        if (how != "display-lost-file-gone")
            RecordMap5(board);
        if (how == "logout") {
            pGameEnd->OnCommitData();
            Print("committed");
            raise(SIGKILL);
        }
        if (how == "display-lost-file-gone") {
            // The record is still waiting for its write when the display
            // goes (else the writer could have it on disk before the file
            // is deleted, and the last pass would have nothing to do).
            writer.Stop();
            unlink("voskel.sol");
            RecordMap5(board);
        }
        if (how.rfind("display-lost", 0) == 0)
            QTimer::singleShot(0, [] { std::exit(1); });
        if (how == "wayland-lost") {
            QTimer::singleShot(0, [] {
                qWarning("The Wayland connection broke. Did the Wayland compositor die?");
                _exit(1);
            });
        }
        if (how == "stderr-closed")
            qWarning("A warning nobody reads");
        if (how == "dialog") {
            QTimer::singleShot(0, [] {
                QTimer::singleShot(20, [] { raise(SIGTERM); });
                QMessageBox::information(nullptr, "Message", "A box open at the signal");
                Print("box-closed");
            });
        } else if (how == "nohup") {
            QTimer::singleShot(0, [] { raise(SIGHUP); });
            QTimer::singleShot(20, [] {
                Print("still-running");
                raise(SIGTERM);
            });
        } else if (const int nSignal = SignalNamed(how)) {
            QTimer::singleShot(0, [nSignal] { raise(nSignal); });
        }
        nCode = QApplication::exec();
        Print("loop-ended|" + std::to_string(nCode));
        pGameEnd.reset();
        if (how == "ending")
            Print("ending");
    }
    Print("done");
    return nCode;
}
