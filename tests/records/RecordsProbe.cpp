// Runs the game's real solution-file loading and write-back in a process of
// its own, so that tests can watch the message, the beep and the exit code of
// a failure, which end the process.
//
//   voskel-records-probe [--as-nobody] <folder> [action...]
//
// Works in <folder> on "voskel.sol", as the game does in its working
// directory. Prints one line per event on stdout:
//   beep|<tone>                      a beep
//   box|<owner>|<icon>|<caption>|<text>   a message box (owner "null" or "view")
//   loaded|<length>                  the board was made and the file read
//   done                             the board is gone and the write-back is over
// Actions, done in order after loading:
//   player:<map>:<n>   records a player completion of n pushes for map
//   solver:<map>:<n>   records a solver list of n pushes for map
//   unlink             deletes voskel.sol
//   wait:<fifo>        prints "waiting|<fifo>", then waits until the FIFO
//                      has been opened for writing and closed again (the
//                      test's way to hold several probes and let them go at
//                      the same moment)
//   writer             from here on each record is written at once, as in
//                      the game (a records writer)
//   idle               waits until the writer has had every record so far,
//                      then prints "idle"
//   kill               ends the process with SIGKILL, there and then
//   pause:<ms>         sleeps ms milliseconds (a write of the writer's is
//                      then under way)
//   link:<target>      puts a symbolic link to target in voskel.sol's place
//   dir                puts a folder in voskel.sol's place (the file is kept
//                      aside); "file" puts the file back
//   demo:<map>         loads map and uses One Step Solution once
//   rss                prints "rss|<resident KiB>|<peak KiB>|<sanitized 0/1>",
//                      and "peak|<peak KiB>" once the write-back is over
// --as-nobody: when run as root, becomes the user "nobody" first, so that file
// permissions apply; exits 77 with a "skip|<reason>" line when that fails.

#include "board/CBoard.h"
#include "core/RecordsTestHelpers.h"
#include "fakes/RecordingPlatform.h"
#include "platform/ProcessMemory.h"
#include "records/RecordsWriter.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int EXIT_SKIP = 77;
constexpr int EXIT_USAGE = 90;

const char* ToneName(BeepTone tone)
{
    switch (tone) {
    case BEEP_OK: return "ok";
    case BEEP_ERROR: return "error";
    case BEEP_QUESTION: return "question";
    case BEEP_EXCLAMATION: return "exclamation";
    }
    return "?";
}

const char* IconName(MsgIcon icon)
{
    switch (icon) {
    case MSGICON_INFORMATION: return "information";
    case MSGICON_EXCLAMATION: return "exclamation";
    case MSGICON_ERROR: return "error";
    }
    return "?";
}

// The tests' recording platform, which also prints each message and beep for
// the parent test to read. Threads are kept and never run: no solver here.
class CPrintingPlatform : public CRecordingPlatform<IPlatform> {
public:
    void MessageBox(IWindow* owner, const std::string& text, const std::string& caption, MsgIcon icon) override
    {
        CRecordingPlatform::MessageBox(owner, text, caption, icon);
        std::printf("box|%s|%s|%s|%s\n", owner ? "view" : "null", IconName(icon), caption.c_str(), text.c_str());
        std::fflush(stdout);
    }
    void Beep(BeepTone tone) override
    {
        CRecordingPlatform::Beep(tone);
        std::printf("beep|%s\n", ToneName(tone));
        std::fflush(stdout);
    }
};

[[noreturn]] void Skip(const char* reason)
{
    std::printf("skip|%s\n", reason);
    std::fflush(stdout);
    std::exit(EXIT_SKIP);
}

void BecomeNobody()
{
    if (geteuid() != 0)
        return; // permissions already apply
    const passwd* pw = getpwnam("nobody");
    if (pw == nullptr)
        Skip("no user named nobody");
    if (setgroups(0, nullptr) != 0 || setgid(pw->pw_gid) != 0 || setuid(pw->pw_uid) != 0)
        Skip("cannot drop root privileges");
    if (setuid(0) == 0)
        Skip("root privileges came back");
}

void Record(CBoard& board, int nMap, int n, bool bSolver)
{
    CPushList list;
    for (int i = 0; i < n; ++i)
        list.push_back(std::make_unique<CPushEntry>(
            CPushEntry{int8_t(i % 20), int8_t(i % 16), int8_t((i + 1) % 20), int8_t(i % 16)}));
    board.m_nMap = nMap;
    board.FindRecord(nMap);
    if (bSolver) {
        board.RecordSolution(list);
    } else {
        records_test::SetPlayerPushes(board, list);
        board.RecordSolution(board.m_pushHistory);
    }
}

long PeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int SANITIZED = 1;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr int SANITIZED = 1;
#else
constexpr int SANITIZED = 0;
#endif
#else
constexpr int SANITIZED = 0;
#endif

void Print(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    int arg = 1;
    bool bAsNobody = false;
    if (arg < argc && std::strcmp(argv[arg], "--as-nobody") == 0) {
        bAsNobody = true;
        ++arg;
    }
    if (arg >= argc || chdir(argv[arg]) != 0) {
        std::fprintf(stderr, "usage: %s [--as-nobody] <folder> [action...]\n", argv[0]);
        return EXIT_USAGE;
    }
    ++arg;
    if (bAsNobody)
        BecomeNobody();

    CPrintingPlatform platform;
    SetPlatform(&platform);
    auto pBoard = std::make_unique<CBoard>("voskel.sol");
    std::printf("loaded|%zu\n", pBoard->m_hRecords.size());
    std::fflush(stdout);

    std::unique_ptr<CRecordsWriter> pWriter;
    bool bReportPeak = false;
    for (; arg < argc; ++arg) {
        int nMap = 0, n = 0;
        const std::string action = argv[arg];
        if (action == "writer") {
            pWriter = std::make_unique<CRecordsWriter>(*pBoard);
        } else if (action == "idle") {
            if (pWriter)
                pWriter->WaitUntilIdle();
            Print("idle");
        } else if (action == "kill") {
            raise(SIGKILL);
        } else if (std::sscanf(argv[arg], "pause:%d", &n) == 1) {
            usleep(static_cast<useconds_t>(n) * 1000);
        } else if (action.rfind("link:", 0) == 0) {
            if (unlink("voskel.sol") != 0 || symlink(action.c_str() + 5, "voskel.sol") != 0)
                std::perror("link");
        } else if (action == "dir") {
            if (rename("voskel.sol", "voskel.sol.aside") != 0 || mkdir("voskel.sol", 0700) != 0)
                std::perror("dir");
        } else if (action == "file") {
            if (rmdir("voskel.sol") != 0 || rename("voskel.sol.aside", "voskel.sol") != 0)
                std::perror("file");
        } else if (std::sscanf(argv[arg], "demo:%d", &nMap) == 1) {
            pBoard->LoadMap(nMap);
            pBoard->StepDemo();
        } else if (action == "rss") {
            Print("rss|" + std::to_string(ResidentKiB()) + "|" + std::to_string(PeakKiB()) + "|" +
                  std::to_string(SANITIZED));
            bReportPeak = true;
        } else if (std::sscanf(argv[arg], "player:%d:%d", &nMap, &n) == 2) {
            Record(*pBoard, nMap, n, false);
        } else if (std::sscanf(argv[arg], "solver:%d:%d", &nMap, &n) == 2) {
            Record(*pBoard, nMap, n, true);
        } else if (std::strncmp(argv[arg], "wait:", 5) == 0) {
            std::printf("waiting|%s\n", argv[arg] + 5);
            std::fflush(stdout);
            const int fd = open(argv[arg] + 5, O_RDONLY);
            char c;
            while (fd >= 0 && read(fd, &c, 1) > 0) {
            }
            if (fd >= 0)
                close(fd);
        } else if (std::strcmp(argv[arg], "unlink") == 0) {
            if (unlink("voskel.sol") != 0)
                std::perror("unlink");
        } else {
            std::fprintf(stderr, "unknown action %s\n", argv[arg]);
            return EXIT_USAGE;
        }
    }

    pWriter.reset(); // stops writing at once; the board's last pass follows
    pBoard.reset();  // the write-back
    if (bReportPeak)
        Print("peak|" + std::to_string(PeakKiB()));
    std::printf("done\n");
    std::fflush(stdout);
    SetPlatform(nullptr);
    return 0;
}
