#include "app/GameEnd.h"

#include "board/CBoard.h"
#include "platform/Platform.h"
#include "records/SolutionFile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The exit code when the display went away and the records are safe: the
// game's codes speak of the solution file only (1: not found, 2: any other
// file error), and the file is fine.
constexpr int EXIT_DISPLAY_GONE = 0;

const int QUIT_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

// The handler's end of the wake-up pipe, and the event loop's end.
int g_signalPipe[2] = {-1, -1};

// The board whose records the exit hook writes back; null when there is none
// or it is being written back already.
std::atomic<CBoard*> g_pBoardAtExit{nullptr};

void OnQuitSignal(int nSignal)
{
    const int nSavedErrno = errno;
    const char c = static_cast<char>(nSignal);
    // A full pipe already holds a wake-up: losing this one loses nothing.
    if (write(g_signalPipe[1], &c, 1) < 0) {
    }
    errno = nSavedErrno;
}

// Where the messages of a write-back go once the display is gone.
class CConsolePlatform : public IPlatform {
public:
    void MessageBox(IWindow*, const std::string& text, const std::string& caption, MsgIcon) override
    {
        std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    }
    void Beep(BeepTone) override {}
    void Sleep(int) override {}
    bool OpenUrl(const std::string&) override { return false; }
    void StartThread(std::function<void()>) override {}
};
CConsolePlatform g_consolePlatform;

// Runs inside exit() while the game is still up: only Qt ends the game that
// way (its display connection broke). The board is not destroyed on this
// road, so its records are written back here, and the process ends here.
void WriteBackAtExit()
{
    CBoard* pBoard = g_pBoardAtExit.exchange(nullptr);
    if (pBoard == nullptr)
        return; // main() is over, or the game never came up: nothing of ours to save
    pBoard->m_nSolverCommand.store(SOLVER_CMD_STOP);
    pBoard->CloseSolver();
    // No solver thread calls the platform any more: the swap races with nobody.
    SetPlatform(&g_consolePlatform);
    WriteBackSolutionFile(*pBoard); // a failure reports and ends the process itself
    std::fflush(nullptr);
    _exit(EXIT_DISPLAY_GONE);
}

bool InstallSignalHandlers()
{
    if (g_signalPipe[0] < 0 && pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART; // the calls they interrupt go on; the event loop reads the pipe
    for (int nSignal : QUIT_SIGNALS) {
        // A signal ignored at start stays ignored: started with nohup, or in
        // the background of a shell, the game is meant to outlive it.
        struct sigaction old {};
        if (sigaction(nSignal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        sigaction(nSignal, &sa, nullptr);
    }
    return true;
}

} // namespace

CGameEnd::CGameEnd(CBoard& board) : m_board(board)
{
    if (InstallSignalHandlers()) {
        m_pNotifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, [this] { OnSignalled(); });
    }
    if (auto* pGuiApp = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(pGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { OnCommitData(); });

    static const bool bHooked = std::atexit(WriteBackAtExit) == 0;
    (void)bHooked;
    g_pBoardAtExit.store(&m_board);
}

CGameEnd::~CGameEnd()
{
    // From here on the board's own destructor writes back, as at every end.
    g_pBoardAtExit.store(nullptr);
}

void CGameEnd::OnSignalled()
{
    char buf[16];
    while (read(g_signalPipe[0], buf, sizeof buf) > 0) {
    }
    // Ends every event loop, a dialog's as well, as the main window's close does.
    QCoreApplication::exit(0);
}

void CGameEnd::OnCommitData()
{
    WriteBackSolutionFile(m_board);
}
