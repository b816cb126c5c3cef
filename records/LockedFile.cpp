#include "records/LockedFile.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// Each round loses only to a game that replaced the file meanwhile; this
// many in a row mean something keeps swapping it, and the write-back gives up.
constexpr int LOCK_ROUNDS = 100;
// How often a held lock is tried again while waiting.
constexpr int LOCK_POLL_MS = 10;
// More links than this in a row: a loop.
constexpr int MAX_LINKS = 40;

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string FolderOf(const std::string& path)
{
    const size_t nSlash = path.find_last_of('/');
    if (nSlash == std::string::npos)
        return ".";
    return nSlash == 0 ? "/" : path.substr(0, nSlash);
}

// Nobody but its owner may put or rename anything in the folder.
bool OnlyOwnerWrites(const struct stat& folder)
{
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Takes the lock, waiting at most until deadline, or until pCancel is set.
// 0 or an errno.
int LockUntil(int fd, std::chrono::steady_clock::time_point deadline, const std::atomic<bool>* pCancel)
{
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        const int nErrno = errno;
        // A file system without locks (some network ones) still gets
        // its records, written as safely as without another game.
        if (nErrno == ENOLCK || nErrno == EOPNOTSUPP || nErrno == ENOSYS)
            return 0;
        if (nErrno == EINTR)
            continue;
        if (nErrno != EWOULDBLOCK)
            return nErrno;
        if (std::chrono::steady_clock::now() >= deadline)
            return EWOULDBLOCK; // someone holds it for too long
        if (pCancel != nullptr && pCancel->load())
            return ECANCELED;
        std::this_thread::sleep_for(std::chrono::milliseconds(LOCK_POLL_MS));
    }
}

} // namespace

int ResolveLinks(const std::string& path, std::string& target)
{
    const uid_t uid = geteuid();
    std::string name = path;
    for (int nLinks = 0; nLinks <= MAX_LINKS; ++nLinks) {
        struct stat st {};
        if (lstat(name.c_str(), &st) != 0)
            return errno;
        const std::string folder = FolderOf(name);
        if (!S_ISLNK(st.st_mode)) {
            // The file itself. Reached through a link, it must not lie where
            // others can swap it.
            if (nLinks > 0) {
                struct stat fst {};
                if (stat(folder.c_str(), &fst) != 0)
                    return errno;
                if (!OnlyOwnerWrites(fst))
                    return EPERM;
            }
            target = name;
            return 0;
        }
        struct stat fst {};
        if (stat(folder.c_str(), &fst) != 0)
            return errno;
        if (st.st_uid != uid || fst.st_uid != uid || !OnlyOwnerWrites(fst))
            return EPERM;
        char buf[PATH_MAX];
        const ssize_t n = readlink(name.c_str(), buf, sizeof buf - 1);
        if (n < 0)
            return errno;
        const std::string link(buf, static_cast<size_t>(n));
        name = (!link.empty() && link[0] == '/') ? link : folder + "/" + link;
    }
    return ELOOP;
}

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

CFileResult CLockedFile::Open(const std::string& path, int nWaitMs, const std::atomic<bool>* pCancel)
{
    Close();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nWaitMs);
    for (int nRound = 0; nRound < LOCK_ROUNDS; ++nRound) {
        std::string target;
        if (const int nErrno = ResolveLinks(path, target))
            return FileFailure(true, nErrno); // gone, or a link not to be followed
        // O_NONBLOCK: a FIFO put in the file's place must not hang the exit.
        // O_NOFOLLOW: a link swapped in since it was resolved is not followed.
        while ((m_fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW)) < 0 &&
               errno == EINTR) {
        }
        if (m_fd < 0)
            return FileFailure(true, errno);
        if (fstat(m_fd, &m_st) != 0)
            return FileFailure(false, errno);
        if (!S_ISREG(m_st.st_mode))
            return FileFailure(false, S_ISDIR(m_st.st_mode) ? EISDIR : EINVAL);
        if (const int nErrno = LockUntil(m_fd, deadline, pCancel))
            return FileFailure(false, nErrno);

        // The lock is held. Does the name still lead to this file?
        std::string now;
        struct stat named {};
        if (ResolveLinks(path, now) == 0 && now == target && stat(now.c_str(), &named) == 0 && SameFile(named, m_st)) {
            m_target = target;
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
