#pragma once
// Reading a whole solution file into memory with POSIX calls.

#include "records/FileResult.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads the file whole. Only a plain file is read: a directory, a FIFO, a
// device or a socket in its place is an error, so that the game never takes
// such a thing for an empty file (and never blocks on it). At most nMaxLength
// bytes: a longer file is an error. On failure out is left empty: nothing of
// a partly read file is used.
CFileResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t nMaxLength);

// The same for a file that is open already, from its first byte, with room
// for nSpare more bytes taken at once (what is to be added to it), so that
// adding them moves nothing.
CFileResult ReadOpenFile(int fd, std::vector<uint8_t>& out, size_t nMaxLength, size_t nSpare = 0);

// Closes fd; a failure there counts like any other after the open, but an
// interrupted close is none.
CFileResult CloseAfter(int fd, CFileResult result);
