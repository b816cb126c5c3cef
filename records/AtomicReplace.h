#pragma once
// Replacing a file's whole contents so that a fault at any point (a full
// disk, an I/O error, the process killed, the power gone) leaves either the
// old contents or the new ones, never a mix.

#include "records/FileResult.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>

// Writes nLength bytes to a new file in the folder of target, with the
// permission bits (and, where allowed, the owner) of old, flushes it to the
// disk, renames it over target and flushes the folder. Every call is
// checked; on any failure before the rename the new file is removed and
// target is untouched. Failures are never "at the open": target itself is
// not opened here.
CFileResult ReplaceFileContents(const std::string& target, const struct stat& old, const uint8_t* pData,
                                size_t nLength);

// Removes what a replacement of target that never finished (the process was
// killed half-way) left beside it: hidden files of the new file's name
// pattern. Only to be called while holding the lock that every replacement
// of target is made under, when no replacement can be under way.
void RemoveUnfinishedReplacements(const std::string& target);
