#pragma once
// Hand-built solution records for the records tests: the bytes are written
// out here independently of the game's own record writer.

#include "board/BoardTypes.h"
#include "board/CBoard.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace records_test {

using CBytes = std::vector<uint8_t>;

// n push entries whose bytes run through the cell coordinates 0..19, starting
// at seed, so records of different lengths and seeds differ byte for byte.
inline std::vector<CPushEntry> SomeEntries(size_t n, int seed = 0)
{
    std::vector<CPushEntry> entries;
    for (size_t i = 0; i < n; ++i) {
        const int b = static_cast<int>(seed + 4 * i);
        entries.push_back({static_cast<int8_t>(b % 20), static_cast<int8_t>((b + 1) % 16),
                           static_cast<int8_t>((b + 2) % 20), static_cast<int8_t>((b + 3) % 16)});
    }
    return entries;
}

// "M<map>\r\n", the line a record starts with. Appended piece by piece:
// "M" + std::to_string(map) draws a false -Wrestrict from gcc 12 when inlined
// in an optimised build.
inline std::string RecordHead(int map)
{
    std::string head = "M";
    head += std::to_string(map);
    head += "\r\n";
    return head;
}

// "M<map>\r\n{...}\r\n" or "M<map>\r\n[...]\r\n".
inline CBytes RecordBytes(int map, bool solver, const std::vector<CPushEntry>& entries)
{
    CBytes b = {'M'};
    for (char c : std::to_string(map))
        b.push_back(static_cast<uint8_t>(c));
    b.push_back(13);
    b.push_back(10);
    b.push_back(solver ? '[' : '{');
    for (const CPushEntry& e : entries) {
        b.push_back(static_cast<uint8_t>(e.x0));
        b.push_back(static_cast<uint8_t>(e.y0));
        b.push_back(static_cast<uint8_t>(e.x1));
        b.push_back(static_cast<uint8_t>(e.y1));
    }
    b.push_back(solver ? ']' : '}');
    b.push_back(13);
    b.push_back(10);
    return b;
}

inline CBytes RecordBytes(int map, bool solver, size_t pushes, int seed = 0)
{
    return RecordBytes(map, solver, SomeEntries(pushes, seed));
}

inline CBytes Concat(std::initializer_list<CBytes> parts)
{
    CBytes all;
    for (const CBytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

inline CBytes Text(const std::string& s)
{
    return CBytes(s.begin(), s.end());
}

inline void FillList(CPushList& list, const std::vector<CPushEntry>& entries)
{
    list.clear();
    for (const CPushEntry& e : entries)
        list.push_back(std::make_unique<CPushEntry>(e));
}

// Makes the entries the board's push history the way the player's pushes
// build it (ClearPushes, then AddPush per entry), to be filed as the player's
// completion.
inline void SetPlayerPushes(CBoard& board, const std::vector<CPushEntry>& entries)
{
    board.ClearPushes();
    for (const CPushEntry& e : entries)
        board.AddPush(e.x0, e.y0, e.x1, e.y1);
}
inline void SetPlayerPushes(CBoard& board, const CPushList& list)
{
    board.ClearPushes();
    for (const auto& p : list)
        board.AddPush(p->x0, p->y0, p->x1, p->y1);
}

// How many records the buffer holds for map, counted the plain way.
inline int CountRecordsOf(const CBytes& buffer, int map)
{
    const CBytes head = Text(RecordHead(map));
    int n = 0;
    for (auto it = buffer.begin(); (it = std::search(it, buffer.end(), head.begin(), head.end())) != buffer.end(); ++it)
        ++n;
    return n;
}

// Entries as plain numbers, for comparing and printing in expectations.
using CEntryInts = std::vector<std::array<int, 4>>;
inline CEntryInts AsInts(const std::vector<CPushEntry>& entries)
{
    CEntryInts v;
    for (const CPushEntry& e : entries)
        v.push_back({e.x0, e.y0, e.x1, e.y1});
    return v;
}

} // namespace records_test
