#pragma once
// What a file operation of the solution-file layer answers: no exceptions,
// just whether it failed, how, and whether the failing call was the open.
// Deciding what the user is told is the caller's.

enum class FileError {
    None,
    NotFound, // the file does not exist
    Other,    // anything else: no permission, not a plain file, a read or write error, a full disk, too big
};

struct CFileResult {
    FileError error = FileError::None;
    bool bAtOpen = false; // the failing call was the open
    int nErrno = 0;
};

// A failure with errno nErrno; only a failed open can mean that the file is not there.
CFileResult FileFailure(bool bAtOpen, int nErrno);
