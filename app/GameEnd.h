#pragma once
// The ways the game ends from outside, each led to the last write-back of
// the solution file that the Exit command ends with (the records writer has
// written each record as it came; this pass takes whatever it had not yet):
// - SIGTERM, SIGHUP and SIGINT (a kill, a closed terminal, Ctrl+C) close the
//   game as Exit does: the event loop ends with code 0 and the board, going
//   last, writes the file back. The handler only wakes the event loop; the
//   write-back runs on the user-interface thread, never inside the handler.
//   A signal that was ignored when the game started (nohup) stays ignored.
//   Once this object is gone the signals do again what they did before it
//   came, so that a game waiting at its end (for the file's lock, on a
//   failure's box) can still be ended.
// - SIGPIPE is ignored: a write to a standard error stream nobody reads any
//   more fails, and the game goes on to write its records.
// - Logging out of the desktop: the session manager asks the game to save
//   its data, which writes the file back at once (the session may end the
//   process right after, and Qt asks applications not to quit here).
// - The display gone (the X server died or the connection broke): Qt ends
//   the process from inside its event handling, through exit(). An exit
//   hook writes the file back first, once, with messages on the standard
//   error stream since no box can be shown any more. A lost Wayland
//   connection ends it through _exit(1), which runs no hook; Qt warns just
//   before, and that warning leads to the same write-back and the same
//   exit code.
//
// Exists from right after the board is made until just before it goes; the
// hooks do nothing once it is gone, so the write-back runs once.

#include <QObject>

class CBoard;
class QSocketNotifier;

// SIGPIPE ignored, as the game wants it from its first line on (Qt may warn
// on the standard error stream before anything else is up).
void IgnoreBrokenPipes();

class CGameEnd : public QObject {
public:
    explicit CGameEnd(CBoard& board);
    ~CGameEnd() override;
    CGameEnd(const CGameEnd&) = delete;
    CGameEnd& operator=(const CGameEnd&) = delete;

    // The session manager's request to save: writes the records back now.
    void OnCommitData();

private:
    void OnSignalled();

    CBoard& m_board;
    QSocketNotifier* m_pNotifier = nullptr;
};
