#include "records/RecordBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr uint8_t CR = 13;
constexpr uint8_t LF = 10;

bool IsOpeningBracket(uint8_t b)
{
    return b == '{' || b == '[';
}
bool IsClosingBracket(uint8_t b)
{
    return b == '}' || b == ']';
}

// The collected characters read the way atoi reads them: blanks, a sign,
// then leading digits; no digits gives 0. Three characters cannot overflow.
int ReadNumber(const uint8_t* pChars, size_t nCount)
{
    size_t i = 0;
    while (i < nCount && (pChars[i] == ' ' || (pChars[i] >= '\t' && pChars[i] <= '\r')))
        ++i;
    bool bNegative = false;
    if (i < nCount && (pChars[i] == '+' || pChars[i] == '-'))
        bNegative = pChars[i++] == '-';
    int n = 0;
    for (; i < nCount && pChars[i] >= '0' && pChars[i] <= '9'; ++i)
        n = n * 10 + (pChars[i] - '0');
    return bNegative ? -n : n;
}

// The rest of a record whose number ended with the CR at nCr. False when the
// record is broken (see the header); then nothing in spot is meaningful.
bool ReadRecordBody(const uint8_t* pData, size_t nLength, size_t nCr, CRecordSpot& spot)
{
    const size_t nBracket = nCr + 2;
    if (nBracket >= nLength || !IsOpeningBracket(pData[nBracket]))
        return false;
    size_t nClose = nBracket + 1;
    for (; nClose < nLength; ++nClose) {
        const uint8_t b = pData[nClose];
        if (IsClosingBracket(b))
            break;
        if (b == 'M' || IsOpeningBracket(b)) // the next record begins: this one was never closed
            return false;
    }
    if (nClose >= nLength)
        return false;

    spot.bSolver = pData[nBracket] == '[';
    spot.nBracket = nBracket;
    spot.nClose = nClose;
    spot.nPushes = static_cast<uint32_t>((nClose - nBracket) / 4);
    size_t nEnd = nClose + 1;
    if (nEnd < nLength && pData[nEnd] == CR) {
        ++nEnd;
        if (nEnd < nLength && pData[nEnd] == LF)
            ++nEnd;
    }
    spot.nEnd = nEnd;
    return true;
}

} // namespace

namespace {

// The scan of the whole buffer for record numbers, the same road for every
// map: onNumber(number, offset of the "M", offset of the CR) is called at
// each number a CR ends, and stops the scan by returning true.
template <class OnNumber> void ScanRecordNumbers(const uint8_t* pData, size_t nLength, OnNumber onNumber)
{
    bool bInNumber = false;
    uint8_t chars[RECORD_NUMBER_MAX_CHARS];
    size_t nChars = 0;
    size_t nOffset = 0;
    size_t i = 0;
    while (i < nLength) {
        const uint8_t b = pData[i];
        if (!bInNumber) {
            if (b == 'M') {
                nOffset = i;
                bInNumber = true;
                nChars = 0;
            }
            ++i;
        } else if (b == CR) {
            if (onNumber(ReadNumber(chars, nChars), nOffset, i))
                return;
            bInNumber = false;
            ++i;
        } else if (b == 'M') {
            // Numbers are digits only: an "M" here means the candidate was
            // damaged, and this may be the start of a sound record.
            nOffset = i;
            nChars = 0;
            ++i;
        } else if (nChars == RECORD_NUMBER_MAX_CHARS) {
            // Too long for a map number: not a record start. Look at this byte
            // again from outside, so that an "M" here can start one.
            bInNumber = false;
        } else {
            chars[nChars++] = b;
            ++i;
        }
    }
}

} // namespace

CRecordSpot FindRecordIn(const uint8_t* pData, size_t nLength, int nMap)
{
    CRecordSpot spot;
    // Map numbers start at 1; "M" followed by no digits would read as 0.
    if (nMap < 1 || pData == nullptr)
        return spot;
    ScanRecordNumbers(pData, nLength, [&](int nNumber, size_t nOffset, size_t nCr) {
        if (nNumber != nMap || !ReadRecordBody(pData, nLength, nCr, spot))
            return false;
        spot.bFound = true;
        spot.nOffset = nOffset;
        return true;
    });
    return spot.bFound ? spot : CRecordSpot{};
}

void IndexRecordsIn(const uint8_t* pData, size_t nLength, CRecordIndex& index)
{
    index.fill(CRecordSpot{});
    if (pData == nullptr)
        return;
    size_t nLeft = MAP_COUNT;
    ScanRecordNumbers(pData, nLength, [&](int nNumber, size_t nOffset, size_t nCr) {
        if (nNumber < 1 || nNumber > MAP_COUNT || index[static_cast<size_t>(nNumber)].bFound)
            return false;
        CRecordSpot spot;
        if (!ReadRecordBody(pData, nLength, nCr, spot))
            return false;
        spot.bFound = true;
        spot.nOffset = nOffset;
        index[static_cast<size_t>(nNumber)] = spot;
        return --nLeft == 0; // every map found: nothing later can change the index
    });
}

std::vector<uint8_t> FormatRecord(int nMap, const std::vector<CPushEntry>& entries, bool bSolver)
{
    const std::string number = std::to_string(nMap);
    std::vector<uint8_t> record;
    record.reserve(7 + number.size() + 4 * entries.size());
    record.push_back('M');
    record.insert(record.end(), number.begin(), number.end());
    record.push_back(CR);
    record.push_back(LF);
    record.push_back(bSolver ? '[' : '{');
    for (const CPushEntry& e : entries) {
        record.push_back(static_cast<uint8_t>(e.x0));
        record.push_back(static_cast<uint8_t>(e.y0));
        record.push_back(static_cast<uint8_t>(e.x1));
        record.push_back(static_cast<uint8_t>(e.y1));
    }
    record.push_back(bSolver ? ']' : '}');
    record.push_back(CR);
    record.push_back(LF);
    return record;
}

namespace {

// Where a byte at nAt of the buffer went when the bytes of cut were cut out.
size_t Shifted(size_t nAt, const CRecordSpot& cut)
{
    return cut.bFound && nAt >= cut.nEnd ? nAt - (cut.nEnd - cut.nOffset) : nAt;
}

// Whether every map but nMap finds the very record it found before the cut
// (the same bytes, moved by the cut), and nMap finds the new record at
// nRecordAt, so that no record was made up or hidden.
bool FindsWhatItFound(const CRecordIndex& before, const CRecordIndex& after, const CRecordSpot& cut, int nMap,
                      size_t nRecordAt)
{
    for (int m = 1; m <= MAP_COUNT; ++m) {
        const CRecordSpot& a = after[static_cast<size_t>(m)];
        if (m == nMap) {
            if (!a.bFound || a.nOffset != nRecordAt)
                return false;
            continue;
        }
        const CRecordSpot& b = before[static_cast<size_t>(m)];
        if (a.bFound != b.bFound)
            return false;
        if (b.bFound && (a.nOffset != Shifted(b.nOffset, cut) || a.nClose != Shifted(b.nClose, cut)))
            return false;
    }
    return true;
}

// Keeps, in place, only the records the maps other than nMap found before the
// cut, in their order, and then the new record of nRecordLength bytes at the
// end of buffer. Bytes only ever move towards the front, so nothing is
// allocated and nothing can fail.
void KeepFoundRecords(std::vector<uint8_t>& buffer, const CRecordIndex& before, const CRecordSpot& cut, int nMap,
                      size_t nRecordLength)
{
    std::array<std::pair<size_t, size_t>, MAP_COUNT> kept; // spans from, to
    size_t nKept = 0;
    for (int m = 1; m <= MAP_COUNT; ++m) {
        const CRecordSpot& b = before[static_cast<size_t>(m)];
        if (m != nMap && b.bFound)
            kept[nKept++] = {Shifted(b.nOffset, cut), Shifted(b.nEnd, cut)};
    }
    std::sort(kept.begin(), kept.begin() + static_cast<ptrdiff_t>(nKept));
    size_t nWrite = 0;
    for (size_t k = 0; k < nKept; ++k) {
        const auto [nFrom, nTo] = kept[k];
        std::memmove(buffer.data() + nWrite, buffer.data() + nFrom, nTo - nFrom);
        nWrite += nTo - nFrom;
    }
    std::memmove(buffer.data() + nWrite, buffer.data() + buffer.size() - nRecordLength, nRecordLength);
    buffer.resize(nWrite + nRecordLength);
}

} // namespace

bool FileRecordIn(std::vector<uint8_t>& buffer, size_t nLength, const CRecording& recording, CRecordIndex* pIndex)
{
    const int nMap = recording.nMap;
    if (nMap < 1 || nMap > MAP_COUNT || recording.entries.size() > RECORDS_MAX_LENGTH / 4)
        return false;
    nLength = std::min(nLength, buffer.size());

    // The record is looked up afresh, so that the buffer is cut only where a
    // record really stands.
    CRecordIndex before;
    IndexRecordsIn(buffer.data(), nLength, before);
    const CRecordSpot spot = before[static_cast<size_t>(nMap)];
    if (spot.bFound) {
        if (spot.bSolver)
            return false;
        if (!recording.bSolver && recording.entries.size() >= spot.nPushes)
            return false;
    }
    const size_t nOld = spot.bFound ? spot.nEnd - spot.nOffset : 0;
    size_t nRecordLength = 0;
    try {
        const std::vector<uint8_t> record = FormatRecord(nMap, recording.entries, recording.bSolver);
        nRecordLength = record.size();
        const size_t nNewLength = nLength - nOld + record.size();
        if (nNewLength > RECORDS_MAX_LENGTH)
            return false;
        // Take all the memory first: if it cannot be had, nothing has changed.
        buffer.reserve(std::max(nLength, nNewLength));
        buffer.resize(nLength);
        if (spot.bFound) // the records after the old one close the gap, in their order
            buffer.erase(buffer.begin() + static_cast<ptrdiff_t>(spot.nOffset),
                         buffer.begin() + static_cast<ptrdiff_t>(spot.nEnd));
        buffer.insert(buffer.end(), record.begin(), record.end());
    } catch (const std::bad_alloc&) {
        return false;
    }

    CRecordIndex after;
    IndexRecordsIn(buffer.data(), buffer.size(), after);
    if (!FindsWhatItFound(before, after, spot, nMap, buffer.size() - nRecordLength)) {
        // Only damaged bytes around the cut can do this; they go.
        KeepFoundRecords(buffer, before, spot, nMap, nRecordLength);
        IndexRecordsIn(buffer.data(), buffer.size(), after);
    }
    if (pIndex != nullptr)
        *pIndex = after;
    return true;
}

void CopyRecordEntries(const uint8_t* pData, size_t nLength, size_t nOffset, uint32_t nPushes,
                       std::vector<CPushEntry>& entries)
{
    entries.clear();
    if (pData == nullptr)
        return;
    size_t nBracket = nOffset;
    while (nBracket < nLength && !IsOpeningBracket(pData[nBracket]))
        ++nBracket;
    if (nBracket >= nLength)
        return;
    const size_t nWhole = (nLength - nBracket - 1) / 4; // whole entries before the buffer ends
    const size_t nCount = std::min<size_t>(nPushes, nWhole);
    entries.reserve(nCount + 1); // room for the demonstration's no-move entry in front, without a move
    entries.resize(nCount);
    for (size_t k = 0; k < nCount; ++k) {
        const uint8_t* p = pData + nBracket + 1 + 4 * k;
        entries[k] = CPushEntry{static_cast<int8_t>(p[0]), static_cast<int8_t>(p[1]), static_cast<int8_t>(p[2]),
                                static_cast<int8_t>(p[3])};
    }
}
