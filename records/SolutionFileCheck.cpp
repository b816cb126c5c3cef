/*
 * Parses a byte buffer strictly into recordings. ReadWholeRecords drives one CRecordReader, whose
 * position moves forward through the data, and each Read must start exactly where the previous
 * record ended. The first mismatch rejects the whole buffer, including records already parsed.
 */
#include "records/SolutionFileCheck.h"

#include "board/BoardTypes.h"

namespace {

class CRecordReader {
public:
    CRecordReader(const uint8_t* pData, size_t nLength) : m_pData(pData), m_nLength(nLength) {}

    bool AtEnd() const { return m_nAt == m_nLength; }

    // On failure the position and recording may be half advanced, so the caller must drop both.
    // "M12", CR LF, "{", four coordinate bytes, "}", CR LF is 13 bytes and yields map 12 with one
    // push.
    bool Read(CRecording& recording)
    {
        if (!Take('M') || !ReadMapNumber(recording.nMap) || !Take('\r') || !Take('\n'))
            return false;
        if (m_nAt == m_nLength)
            return false;
        const uint8_t open = m_pData[m_nAt++];
        if (open != '{' && open != '[')
            return false;
        recording.bSolver = open == '[';
        const uint8_t close = recording.bSolver ? ']' : '}';
        // Push bytes are grid coordinates, so they never look like a bracket.
        while (m_nAt < m_nLength && m_pData[m_nAt] != close) {
            // Keeps the four reads below inside the buffer when a push is cut short.
            if (m_nLength - m_nAt < 4)
                return false;
            const uint8_t* p = m_pData + m_nAt;
            if (!InGrid(p[0], p[1]) || !InGrid(p[2], p[3]))
                return false;
            recording.entries.push_back(CPushEntry{static_cast<int8_t>(p[0]), static_cast<int8_t>(p[1]),
                                                   static_cast<int8_t>(p[2]), static_cast<int8_t>(p[3])});
            m_nAt += 4;
        }
        // Also fails when the loop ran out of data without meeting the bracket.
        return Take(close) && Take('\r') && Take('\n');
    }

private:
    static bool InGrid(uint8_t x, uint8_t y) { return x < GRID_COLS && y < GRID_ROWS; }

    bool Take(uint8_t b)
    {
        if (m_nAt == m_nLength || m_pData[m_nAt] != b)
            return false;
        ++m_nAt;
        return true;
    }

    bool ReadMapNumber(int& nMap)
    {
        const size_t nStart = m_nAt;
        nMap = 0;
        // The digit cap bounds the value; a digit beyond it stays unread and fails the caller's
        // check for CR. "12" goes 0, 1, 12.
        while (m_nAt < m_nLength && m_pData[m_nAt] >= '0' && m_pData[m_nAt] <= '9' &&
               m_nAt - nStart < RECORD_NUMBER_MAX_CHARS)
            nMap = nMap * 10 + (m_pData[m_nAt++] - '0');
        const size_t nDigits = m_nAt - nStart;
        return nDigits > 0 && m_pData[nStart] != '0' && nMap >= 1 && nMap <= MAP_COUNT;
    }

    const uint8_t* m_pData;
    size_t m_nLength;
    size_t m_nAt = 0;
};

} // namespace

bool ReadWholeRecords(const uint8_t* pData, size_t nLength, std::vector<CRecording>& recordings)
{
    recordings.clear();
    CRecordReader reader(pData, nLength);
    while (!reader.AtEnd()) {
        CRecording recording;
        if (!reader.Read(recording)) {
            recordings.clear();
            return false;
        }
        recordings.push_back(std::move(recording));
    }
    return true;
}
