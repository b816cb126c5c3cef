#include "records/LockedFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Each round loses only to a game that replaced the file meanwhile; this
// many in a row mean something keeps swapping it, and the write-back gives up.
constexpr int LOCK_ROUNDS = 100;

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

CLockedFile::~CLockedFile()
{
    Close();
}

void CLockedFile::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

CFileResult CLockedFile::Open(const std::string& path)
{
    Close();
    for (int nRound = 0; nRound < LOCK_ROUNDS; ++nRound) {
        // O_NONBLOCK: a FIFO put in the file's place must not hang the exit.
        m_fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (m_fd < 0)
            return FileFailure(true, errno);
        if (fstat(m_fd, &m_st) != 0)
            return FileFailure(false, errno);
        if (!S_ISREG(m_st.st_mode))
            return FileFailure(false, S_ISDIR(m_st.st_mode) ? EISDIR : EINVAL);

        while (flock(m_fd, LOCK_EX) != 0) {
            // A file system without locks (some network ones) still gets
            // its records, written as safely as without another game.
            if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS)
                break;
            if (errno != EINTR)
                return FileFailure(false, errno);
        }
        // The lock is held. Does the name still lead to this file?
        char real[PATH_MAX];
        struct stat named {};
        if (realpath(path.c_str(), real) != nullptr && stat(real, &named) == 0 && SameFile(named, m_st)) {
            m_target = real;
            // The size as it is now, under the lock.
            if (fstat(m_fd, &m_st) != 0)
                return FileFailure(false, errno);
            return CFileResult{};
        }
        // Replaced (or removed) while this game waited: the next round opens
        // what the name stands for now, and finds out if it is gone.
        Close();
    }
    return FileFailure(false, EAGAIN);
}
