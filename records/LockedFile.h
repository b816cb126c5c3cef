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

#include "records/FileResult.h"

#include <string>
#include <sys/stat.h>

class CLockedFile {
public:
    CLockedFile() = default;
    ~CLockedFile(); // closes the file, which lets the lock go
    CLockedFile(const CLockedFile&) = delete;
    CLockedFile& operator=(const CLockedFile&) = delete;

    // Opens the existing file at path for reading and writing (never
    // creating it: a file that is gone stays gone, and a file the user may
    // not write is refused here, whatever the folder allows), locks it and
    // makes sure path still names it. A symbolic link leads to the file it
    // points to: that file is the one locked and, later, replaced.
    CFileResult Open(const std::string& path);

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
