#pragma once
// Reading a solution file that comes from elsewhere (the browser edition's
// import): unlike the game's own file, which the lookup reads whatever damage
// it holds, such a file is taken only when every byte of it is a record as
// the game writes them.

#include "records/RecordBuffer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The records of the whole file, in file order, into recordings; false (and
// recordings left empty) when any part of it is not a well-formed record of a
// catalogue map: "M", the number 1..MAP_COUNT without leading zeros, CR LF, "{"
// or "[", 4 bytes per push with each coordinate inside the grid, the matching
// bracket, CR LF. An empty file has no records and is sound.
bool ReadWholeRecords(const uint8_t* pData, size_t nLength, std::vector<CRecording>& recordings);
