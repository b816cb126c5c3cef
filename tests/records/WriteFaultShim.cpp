// A fault for the write-back, preloaded into a child process
// (LD_PRELOAD): a full disk or an I/O error after a given number of bytes,
// a failing fsync or rename, or the process killed at that point.
//
//   VD_FAULT_AT      bytes:<n>   the fault comes once n bytes have gone to
//                                plain files (pipes, such as the child's
//                                output, do not count)
//                    fsync       at the first fsync
//                    rename      at the first rename
//                    close-eintr every close of a plain file closes it and
//                                then says EINTR, as Linux may
//                    open-eintr  the first open of the file for writing is
//                                interrupted (EINTR) and opens nothing
//   VD_FAULT_ACTION  fail        the call fails (ENOSPC for a write, EIO
//                                otherwise); a write that crosses the limit
//                                writes the bytes up to it first
//                    kill        the process is killed (SIGKILL) there
//
// Without VD_FAULT_AT every call goes straight through.

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Where { Nowhere, Bytes, Fsync, Rename, CloseEintr, OpenEintr };

struct CFault {
    Where where = Where::Nowhere;
    bool bKill = false;
    size_t nBytes = 0;
};

const CFault& Fault()
{
    static const CFault fault = [] {
        CFault f;
        const char* at = std::getenv("VD_FAULT_AT");
        const char* action = std::getenv("VD_FAULT_ACTION");
        if (at == nullptr)
            return f;
        if (std::strncmp(at, "bytes:", 6) == 0) {
            f.where = Where::Bytes;
            f.nBytes = std::strtoull(at + 6, nullptr, 10);
        } else if (std::strcmp(at, "fsync") == 0) {
            f.where = Where::Fsync;
        } else if (std::strcmp(at, "rename") == 0) {
            f.where = Where::Rename;
        } else if (std::strcmp(at, "close-eintr") == 0) {
            f.where = Where::CloseEintr;
        } else if (std::strcmp(at, "open-eintr") == 0) {
            f.where = Where::OpenEintr;
        }
        f.bKill = action != nullptr && std::strcmp(action, "kill") == 0;
        return f;
    }();
    return fault;
}

size_t g_nWritten = 0; // bytes that went to plain files so far

template <typename F> F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Fails the call, or ends the process on the spot.
int Strike(int nErrno)
{
    if (Fault().bKill)
        raise(SIGKILL);
    errno = nErrno;
    return -1;
}

bool IsPlainFile(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

extern "C" ssize_t write(int fd, const void* buf, size_t count)
{
    static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const CFault& f = Fault();
    if (f.where != Where::Bytes || !IsPlainFile(fd))
        return real(fd, buf, count);
    const size_t nRoom = f.nBytes > g_nWritten ? f.nBytes - g_nWritten : 0;
    if (count <= nRoom) {
        const ssize_t n = real(fd, buf, count);
        if (n > 0)
            g_nWritten += static_cast<size_t>(n);
        if (f.bKill && g_nWritten == f.nBytes)
            raise(SIGKILL); // the limit is reached exactly: killed before anything else happens
        return n;
    }
    if (nRoom > 0) { // the bytes up to the limit go out; the next write meets the fault
        const ssize_t n = real(fd, buf, nRoom);
        if (n > 0)
            g_nWritten += static_cast<size_t>(n);
        if (f.bKill)
            raise(SIGKILL);
        return n;
    }
    return Strike(ENOSPC);
}

extern "C" int fsync(int fd)
{
    static const auto real = Next<int (*)(int)>("fsync");
    if (Fault().where == Where::Fsync)
        return Strike(EIO);
    return real(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    static const auto real = Next<int (*)(const char*, const char*)>("rename");
    if (Fault().where == Where::Rename)
        return Strike(EIO);
    return real(from, to);
}

extern "C" int close(int fd)
{
    static const auto real = Next<int (*)(int)>("close");
    if (Fault().where != Where::CloseEintr || !IsPlainFile(fd))
        return real(fd);
    const int n = real(fd);
    if (n != 0)
        return n;
    errno = EINTR;
    return -1;
}

namespace {

bool g_bOpenInterrupted = false;

template <typename F> int OpenThrough(F real, const char* path, int flags, mode_t mode)
{
    if (Fault().where == Where::OpenEintr && !g_bOpenInterrupted && (flags & O_ACCMODE) != O_RDONLY) {
        g_bOpenInterrupted = true;
        errno = EINTR;
        return -1;
    }
    return real(path, flags, mode);
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    static const auto real = Next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    return OpenThrough(real, path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...)
{
    static const auto real = Next<int (*)(const char*, int, ...)>("open64");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    return OpenThrough(real, path, flags, mode);
}
