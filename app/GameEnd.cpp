#include "app/GameEnd.h"

#include "board/CBoard.h"
#include "platform/Platform.h"
#include "records/RecordsWriter.h"
#include "records/SolutionFile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QString>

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
constexpr size_t QUIT_SIGNAL_COUNT = sizeof QUIT_SIGNALS / sizeof QUIT_SIGNALS[0];

// What each quit signal did before the game's handler came, given back when
// the handler's reader goes away: a signal that comes after that must end
// the game (or do what it did before), not wake a loop that no longer runs.
struct sigaction g_oldActions[QUIT_SIGNAL_COUNT];
bool g_bHandlersInstalled = false;

// Qt's Wayland plugin ends the process with _exit(1) when the compositor
// goes away, after this warning; no exit hook runs on that road. These are
// its two warnings, as Qt words them.
const char* const WAYLAND_LOST_WARNINGS[] = {
    "The Wayland connection broke",
    "The Wayland connection experienced a fatal error",
};
QtMessageHandler g_previousMessageHandler = nullptr;

// Set once one thread writes the records back for a lost display.
std::atomic<bool> g_bEnding{false};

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

void RestoreSignalHandlers()
{
    if (!g_bHandlersInstalled)
        return;
    g_bHandlersInstalled = false;
    for (size_t i = 0; i < QUIT_SIGNAL_COUNT; ++i)
        sigaction(QUIT_SIGNALS[i], &g_oldActions[i], nullptr);
}

// Runs inside exit() while the game is still up: only Qt ends the game that
// way (its X display connection broke); and from Qt's warning that the
// Wayland connection broke, just before its _exit. The board is not
// destroyed on either road, so its records are written back here, and the
// process ends here, the same way for both.
void WriteBackAtExit()
{
    CBoard* pBoard = g_pBoardAtExit.exchange(nullptr);
    if (pBoard == nullptr) {
        // Another thread met the lost display first and is writing back; it
        // ends the process. Letting this one go on would end it half-way.
        while (g_bEnding.load())
            pause();
        return; // main() is over, or the game never came up: nothing of ours to save
    }
    g_bEnding.store(true);
    // A kill still ends the game while it waits here for the file.
    RestoreSignalHandlers();
    pBoard->m_nSolverCommand.store(SOLVER_CMD_STOP);
    pBoard->CloseSolver();
    // No write of the run may be half-way when the last one begins.
    CRecordsWriter* pWriter;
    {
        std::lock_guard<std::mutex> lock(pBoard->m_recordsLock);
        pWriter = pBoard->m_pRecordsWriter;
    }
    if (pWriter != nullptr)
        pWriter->Stop();
    // No solver thread or writer calls the platform any more: the swap races with nobody.
    SetPlatform(&g_consolePlatform);
    WriteBackSolutionFile(*pBoard); // a failure reports and ends the process itself
    std::fflush(nullptr);
    _exit(EXIT_DISPLAY_GONE);
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousMessageHandler != nullptr)
        g_previousMessageHandler(type, context, message);
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    for (const char* pszWarning : WAYLAND_LOST_WARNINGS)
        if (message.startsWith(QLatin1String(pszWarning)))
            WriteBackAtExit();
}

bool InstallSignalHandlers()
{
    IgnoreBrokenPipes();
    if (g_signalPipe[0] < 0 && pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART; // the calls they interrupt go on; the event loop reads the pipe
    for (size_t i = 0; i < QUIT_SIGNAL_COUNT; ++i) {
        // A signal ignored at start stays ignored: started with nohup, or in
        // the background of a shell, the game is meant to outlive it.
        struct sigaction& old = g_oldActions[i];
        if (sigaction(QUIT_SIGNALS[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        sigaction(QUIT_SIGNALS[i], &sa, nullptr);
    }
    g_bHandlersInstalled = true;
    return true;
}

} // namespace

void IgnoreBrokenPipes()
{
    // A write to a pipe nobody reads any more (the standard error stream of
    // a game whose display died) must not end the game before its records
    // are safe: the write just fails.
    signal(SIGPIPE, SIG_IGN);
}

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
    g_previousMessageHandler = qInstallMessageHandler(OnQtMessage);
    g_pBoardAtExit.store(&m_board);
}

CGameEnd::~CGameEnd()
{
    // From here on the board's own destructor writes back, as at every end.
    g_pBoardAtExit.store(nullptr);
    qInstallMessageHandler(g_previousMessageHandler);
    // Nothing reads the wake-up pipe any more: a signal now ends the game
    // at once, even while its last write waits for the file or shows a box.
    RestoreSignalHandlers();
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
