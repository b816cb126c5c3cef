#pragma once
// Reads a solution file the strict way, as only whole, well-formed records:
// what every write-back must leave, whatever happened around it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// A record as the strict reading of a whole file finds it.
struct CParsed {
    bool bSolver = false;
    size_t nPushes = 0;
    std::vector<uint8_t> bytes;
    int nCount = 0; // records for this map in the file
};

// Splits the file into records; false when anything is not a whole record.
inline bool ParseWholeRecords(const std::vector<uint8_t>& b, std::map<int, CParsed>& records)
{
    size_t p = 0;
    while (p < b.size()) {
        const size_t start = p;
        if (b[p++] != 'M')
            return false;
        int map = 0;
        size_t digits = 0;
        for (; p < b.size() && b[p] >= '0' && b[p] <= '9'; ++p, ++digits)
            map = map * 10 + (b[p] - '0');
        if (digits == 0 || p + 3 > b.size() || b[p] != 13 || b[p + 1] != 10)
            return false;
        p += 2;
        const uint8_t close = b[p] == '{' ? '}' : b[p] == '[' ? ']' : 0;
        if (close == 0)
            return false;
        size_t q = p + 1;
        while (q < b.size() && b[q] < 20)
            ++q;
        if (q + 3 > b.size() || b[q] != close || (q - p - 1) % 4 != 0 || b[q + 1] != 13 || b[q + 2] != 10)
            return false;
        CParsed& r = records[map];
        r.bSolver = close == ']';
        r.nPushes = (q - p - 1) / 4;
        r.bytes.assign(b.begin() + static_cast<ptrdiff_t>(start), b.begin() + static_cast<ptrdiff_t>(q + 3));
        ++r.nCount;
        p = q + 3;
    }
    return true;
}
