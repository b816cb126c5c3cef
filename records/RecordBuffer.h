#pragma once
// The records buffer as bytes: finding a map's record and building a new one.
// No board, no lock: the board's record operations call these under its
// records lock, and the fuzzer drives them on arbitrary bytes.
//
// A record is "M", the map number in decimal, CR LF, "{" (player) or "["
// (solver), 4 bytes per push, the closing bracket, CR LF. Push bytes are cell
// coordinates (below 20), so they never look like "M" or a bracket.
//
// The game only ever writes well-formed records, but the file is on the
// user's disk. What the scan makes of damage:
// - An "M" inside a number run starts a new candidate: a sound record right
//   after a cut-off one is still found.
// - A number run of more than 3 characters before its CR (no map number has
//   more digits) is no number; the scan goes on at the byte that overran it.
// - A matching number whose record is broken is no match and the scan goes on
//   past its CR: no opening bracket two bytes after the CR, or no closing
//   bracket before the buffer ends or before the next "M" or opening bracket
//   (where the next record starts). A cut-off record at the end of the file
//   is therefore ignored, and the record the game appends later is found.
// - Of two records for one map, the first one in the buffer is found.
// Every offset and count handed out lies inside the buffer.

#include "board/BoardTypes.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

// The largest solution file the game takes. A file the game writes holds at
// most 134 records, a few kilobytes each; this leaves room for any real one
// and keeps what the records can cost (the buffer, a copy read back at each
// write, a demonstration list) well below any machine's memory. Record
// offsets live in a signed 32-bit field, far above this.
constexpr size_t RECORDS_MAX_LENGTH = size_t{64} << 20;

// The longest number run the scan collects: map numbers have at most 3 digits.
constexpr size_t RECORD_NUMBER_MAX_CHARS = 3;

struct CRecordSpot {
    bool bFound = false;
    bool bSolver = false; // opened with "["
    size_t nOffset = 0;   // the record's "M"
    size_t nBracket = 0;  // the opening bracket; the entries follow it
    size_t nClose = 0;    // the first closing bracket after it
    size_t nEnd = 0;      // one past the record: the closing bracket and the CR LF that follow it, if they do
    uint32_t nPushes = 0; // whole entries between the brackets: (nClose - nBracket) / 4
};

// Scans for the first well-formed record of map nMap.
CRecordSpot FindRecordIn(const uint8_t* pData, size_t nLength, int nMap);

// What FindRecordIn finds for every map at once, from one scan: entry n is
// map n's spot (entry 0 is never found). The scan takes the same road for
// every map up to its match, so the two always agree.
using CRecordIndex = std::array<CRecordSpot, MAP_COUNT + 1>;
void IndexRecordsIn(const uint8_t* pData, size_t nLength, CRecordIndex& index);

// The record "M<nMap>\r\n" + bracket + 4 bytes per entry + closing bracket + "\r\n".
std::vector<uint8_t> FormatRecord(int nMap, const std::vector<CPushEntry>& entries, bool bSolver);

// One recording that went into a records buffer: the map, the kind and the
// pushes. The board keeps those of its run, to apply them again at the
// write-back to whatever another game has written to the file meanwhile.
struct CRecording {
    int nMap = 0;
    bool bSolver = false;
    std::vector<CPushEntry> entries;
};

// Files a list as map nMap's record in the first nLength bytes of buffer,
// following the policy: no record yet: append; a player record gives way to
// any solver list and to a shorter player list, which replaces it at the end
// of the buffer; a solver record is final. Returns whether the buffer
// changed; then it holds exactly the new records. When it returns false
// (the list was dropped, the map number is no map's, or memory ran out) the
// buffer is as it was.
//
// In a damaged buffer, cutting the old record out could join the bytes on
// either side of it into a record that was never there, or into one that
// hides the new record. When that happens the buffer is rebuilt of the
// records that were found in it, in their order, and the new one: the
// damaged bytes go, and every map finds what it found before.
// pIndex, when given, gets the index of the buffer as it is afterwards.
bool FileRecordIn(std::vector<uint8_t>& buffer, size_t nLength, const CRecording& recording,
                  CRecordIndex* pIndex = nullptr);

// Copies up to nPushes entries that follow the first opening bracket at or
// after nOffset, never reading past nLength.
void CopyRecordEntries(const uint8_t* pData, size_t nLength, size_t nOffset, uint32_t nPushes,
                       std::vector<CPushEntry>& entries);
