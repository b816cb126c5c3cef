#pragma once
// Runs the records probe (or the game) as a child process and collects what
// it prints, line by line, and how it ended.

#include "board/BoardTypes.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using CProbeEnv = std::vector<std::pair<std::string, std::string>>;

struct CProbeRun {
    int exitCode = -1; // -1: did not exit normally
    int signal = 0;    // the signal that ended it, if one did
    std::vector<std::string> lines;
};

class CProbeProcess {
public:
    // Starts program with args; env holds NAME=value pairs set in the child
    // only. bStderrUnread: the child's standard error stream is a pipe that
    // nobody reads any more, so that a write to it raises SIGPIPE.
    CProbeProcess(const std::string& program, const std::vector<std::string>& args, const CProbeEnv& env = {},
                  bool bStderrUnread = false)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            int err[2];
            if (bStderrUnread && pipe(err) == 0) {
                dup2(err[1], STDERR_FILENO);
                close(err[0]);
                close(err[1]);
            }
            for (const auto& [name, value] : env)
                setenv(name.c_str(), value.c_str(), 1);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(program.c_str()));
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        m_fd = m_pid > 0 ? fds[0] : -1;
        if (m_pid <= 0)
            close(fds[0]);
    }
    ~CProbeProcess()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            Finish();
        }
    }
    CProbeProcess(const CProbeProcess&) = delete;
    CProbeProcess& operator=(const CProbeProcess&) = delete;

    pid_t Pid() const { return m_pid; }

    // Reads lines until one equals line; false if the output ends first.
    bool WaitForLine(const std::string& line)
    {
        for (;;) {
            for (; m_nSeen < m_run.lines.size(); ++m_nSeen)
                if (m_run.lines[m_nSeen] == line) {
                    ++m_nSeen;
                    return true;
                }
            if (!ReadMore())
                return false;
        }
    }

    // Reads everything that is left and waits for the end.
    CProbeRun Finish()
    {
        while (ReadMore()) {
        }
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
        if (m_pid > 0) {
            int status = 0;
            while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
            if (WIFEXITED(status))
                m_run.exitCode = WEXITSTATUS(status);
            if (WIFSIGNALED(status))
                m_run.signal = WTERMSIG(status);
            m_pid = -1;
        }
        return m_run;
    }

private:
    bool ReadMore()
    {
        if (m_fd < 0)
            return false;
        char buf[512];
        ssize_t n;
        while ((n = read(m_fd, buf, sizeof buf)) < 0 && errno == EINTR) {
        }
        if (n <= 0)
            return false;
        m_pending.append(buf, static_cast<size_t>(n));
        for (size_t nl; (nl = m_pending.find('\n')) != std::string::npos; m_pending.erase(0, nl + 1))
            m_run.lines.push_back(m_pending.substr(0, nl));
        return true;
    }

    pid_t m_pid = -1;
    int m_fd = -1;
    std::string m_pending;
    size_t m_nSeen = 0;
    CProbeRun m_run;
};

// The environment that preloads the write-fault shim with the given
// VD_FAULT_* settings; empty settings, no shim.
inline CProbeEnv FaultEnv(const CProbeEnv& faults)
{
    if (faults.empty())
        return {};
    CProbeEnv env = faults;
    env.emplace_back("LD_PRELOAD", VD_WRITE_FAULT_SHIM);
    // AddressSanitizer wants to come first among the libraries; the shim,
    // built without it, may come before it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.emplace_back("ASAN_OPTIONS",
                     std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0");
    return env;
}

// The pushes the records probe records for "player:<map>:<n>" and "solver:<map>:<n>".
inline std::vector<CPushEntry> ProbeEntries(int n)
{
    std::vector<CPushEntry> entries;
    for (int i = 0; i < n; ++i)
        entries.push_back(CPushEntry{int8_t(i % 20), int8_t(i % 16), int8_t((i + 1) % 20), int8_t(i % 16)});
    return entries;
}

// Runs the records probe to its end.
inline CProbeRun RunProbe(const std::vector<std::string>& args, const CProbeEnv& env = {})
{
    CProbeProcess probe(VD_RECORDS_PROBE, args, env);
    return probe.Finish();
}
