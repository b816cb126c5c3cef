#pragma once
// The solution file opened for the write-back and locked against every other
// game that writes it back at the same time.
//
// The lock is an flock on the file itself, taken after opening it. A game
// that writes back replaces the file by renaming a new one over its name, so
// the file another game waited for may no longer be the one the name stands
// for once that game gets the lock. So the lock only counts when, with it
// held, the name still leads to the locked file (same device and inode);
// otherwise the file is opened and locked again. Between two games this
// gives one order: each reads what the one before it renamed into place,
// and nobody can lock the next file before it is in place, since it is made
// under the lock on the file it replaces.
//
// The wait for the lock is bounded: a stopped game, a backup tool or anyone
// else holding it for longer makes the write fail, and the records wait in
// memory for the next one.

#include "records/FileResult.h"

#include <atomic>
#include <string>
#include <sys/stat.h>

// How long a write waits for another process's lock before it gives up.
constexpr int LOCK_WAIT_MS = 3000;

class CLockedFile {
public:
    CLockedFile() = default;
    ~CLockedFile(); // closes the file, which lets the lock go
    CLockedFile(const CLockedFile&) = delete;
    CLockedFile& operator=(const CLockedFile&) = delete;

    // Opens the existing file at path for reading and writing (never
    // creating it: a file that is gone stays gone, and a file the user may
    // not write is refused here, whatever the folder allows), locks it and
    // makes sure path still names it. A symbolic link is followed only
    // where nobody but the player could have put it or changed it (see
    // ResolveLinks); its target is the file locked and, later, replaced.
    // pCancel, when given and set during the wait, ends it at once (ECANCELED).
    CFileResult Open(const std::string& path, int nWaitMs = LOCK_WAIT_MS, const std::atomic<bool>* pCancel = nullptr);

    int Fd() const { return m_fd; }
    // The real file's path, links resolved: where its replacement goes.
    const std::string& Target() const { return m_target; }
    // The locked file's status as it was when the lock was taken.
    const struct stat& Status() const { return m_st; }

private:
    void Close();

    int m_fd = -1;
    std::string m_target;
    struct stat m_st {};
};

// Follows path through its symbolic links to the file they lead to, and
// puts that file's path in target. A link is followed only where following
// is safe: the link and the folder it is in belong to this user and no one
// else may write in that folder; and the file a link leads to must lie in a
// folder no one else may write either. Otherwise someone else could point
// the game at a file of their choosing, or swap the target under it. Returns
// 0 or the errno of the failure (EPERM for an unsafe link; ENOENT when the
// name or a link's target does not exist).
int ResolveLinks(const std::string& path, std::string& target);
