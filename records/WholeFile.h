#pragma once
// Reading a whole file into memory and writing a whole buffer back over an
// existing file, with POSIX calls. Errors come back as values; deciding what
// the user is told is the caller's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class FileError {
    None,
    NotFound, // the file does not exist
    Other,    // anything else: no permission, a directory, a read or write error, a full disk, too big
};

struct CFileResult {
    FileError error = FileError::None;
    bool bAtOpen = false; // the failing call was the open
    int nErrno = 0;
};

// Reads the file whole. At most nMaxLength bytes: a longer file is an error.
// On failure out is left empty: nothing of a partly read file is used.
CFileResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t nMaxLength);

// Writes nLength bytes over an existing file, which is never created and is
// cut or lengthened to exactly nLength bytes. Every write and the close are
// checked: a short write, a failed truncation or a failed close is an error.
CFileResult WriteWholeFile(const std::string& path, const uint8_t* pData, size_t nLength);
