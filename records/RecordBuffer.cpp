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

CRecordSpot FindRecordIn(const uint8_t* pData, size_t nLength, int nMap)
{
    CRecordSpot spot;
    // Map numbers start at 1; "M" followed by no digits would read as 0.
    if (nMap < 1 || pData == nullptr)
        return spot;

    bool bInNumber = false;
    uint8_t chars[RECORD_NUMBER_MAX_CHARS];
    size_t nChars = 0;
    size_t i = 0;
    while (i < nLength) {
        const uint8_t b = pData[i];
        if (!bInNumber) {
            if (b == 'M') {
                spot.nOffset = i;
                bInNumber = true;
                nChars = 0;
            }
            ++i;
        } else if (b == CR) {
            if (ReadNumber(chars, nChars) == nMap && ReadRecordBody(pData, nLength, i, spot)) {
                spot.bFound = true;
                return spot;
            }
            bInNumber = false;
            ++i;
        } else if (b == 'M') {
            // Numbers are digits only: an "M" here means the candidate was
            // damaged, and this may be the start of a sound record.
            spot.nOffset = i;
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
    return CRecordSpot{};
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

bool FileRecordIn(std::vector<uint8_t>& buffer, size_t nLength, const CRecording& recording)
{
    const int nMap = recording.nMap;
    if (nMap < 1 || nMap > MAP_COUNT || recording.entries.size() > RECORDS_MAX_LENGTH / 4)
        return false;
    nLength = std::min(nLength, buffer.size());

    // The record is looked up afresh, so that the buffer is cut only where a
    // record really stands.
    const CRecordSpot spot = FindRecordIn(buffer.data(), nLength, nMap);
    if (spot.bFound) {
        if (spot.bSolver)
            return false;
        if (!recording.bSolver && recording.entries.size() >= spot.nPushes)
            return false;
    }
    const size_t nOld = spot.bFound ? spot.nEnd - spot.nOffset : 0;
    try {
        const std::vector<uint8_t> record = FormatRecord(nMap, recording.entries, recording.bSolver);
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
    entries.resize(nCount);
    for (size_t k = 0; k < nCount; ++k) {
        const uint8_t* p = pData + nBracket + 1 + 4 * k;
        entries[k] = CPushEntry{static_cast<int8_t>(p[0]), static_cast<int8_t>(p[1]), static_cast<int8_t>(p[2]),
                                static_cast<int8_t>(p[3])};
    }
}
