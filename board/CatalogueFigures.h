#pragma once
// The figures the built-in catalogue must show, written once for everyone
// who checks them: the catalogue test, "voskel-cli catalogue" and the design
// tools. The maps themselves live in res/maps.txt.

#include "board/BoardTypes.h"

#include <array>

// The fifteen maps the rest of the game and its tests rely on; they stay as
// first written. Every other map was designed for the catalogue.
constexpr std::array<int, 15> WRITTEN_OUT_MAPS = {1, 2, 3, 4, 5, 6, 9, 11, 20, 31, 32, 70, 92, 98, 134};
constexpr int DESIGNED_MAP_COUNT = MAP_COUNT - static_cast<int>(WRITTEN_OUT_MAPS.size()); // 119

constexpr bool IsWrittenOutMap(int nMap)
{
    for (int n : WRITTEN_OUT_MAPS)
        if (n == nMap)
            return true;
    return false;
}

// The maps whose stored marks block every solution while the guard is on.
constexpr std::array<int, 3> GUARD_BLOCKED_MAPS = {31, 32, 70};
constexpr bool IsGuardBlockedMap(int nMap)
{
    for (int n : GUARD_BLOCKED_MAPS)
        if (n == nMap)
            return true;
    return false;
}

// Stored marks the dead-square pass would not set itself, by map; no other
// map holds one.
struct CUnmatchedMarks {
    int nMap;
    int nMarks;
};
constexpr std::array<CUnmatchedMarks, 4> UNMATCHED_MARKS = {{{31, 2}, {32, 2}, {70, 3}, {133, 1}}};
constexpr int UnmatchedMarksOf(int nMap)
{
    for (const CUnmatchedMarks& u : UNMATCHED_MARKS)
        if (u.nMap == nMap)
            return u.nMarks;
    return 0;
}

// Counts over the whole catalogue.
struct CCatalogueCounts {
    int nStoredMarks;         // "*" cells
    int nUnmatchedMarks;      // stored marks the pass would not set
    int nMapsWithBoxOnTarget; // maps holding "@"
    int nKeepersOnTarget;     // "$" cells (map 98 alone)
    int nNarrow;              // maps narrower than 10 columns
    int nLow;                 // maps lower than 8 rows
    int nNarrowOrLow;
};
constexpr CCatalogueCounts CATALOGUE_COUNTS = {1377, 8, 59, 1, 106, 44, 112};
// The same counts over the designed maps alone (the written-out maps hold the rest).
constexpr CCatalogueCounts DESIGNED_COUNTS = {1192, 1, 53, 0, 98, 39, 101};

// The one map whose keeper starts on a target.
constexpr int KEEPER_ON_TARGET_MAP = 98;

// Sizes: widths 6..20, heights 6..16; only the last map fills the grid, the
// next widest is WIDEST_OTHER_COLS (one map, WIDEST_OTHER_MAP) and no other
// map is taller than TALLEST_OTHER_ROWS (at least one reaches it).
constexpr int MIN_MAP_COLS = 6;
constexpr int MIN_MAP_ROWS = 6;
constexpr int FULL_GRID_MAP = 134;
constexpr int WIDEST_OTHER_COLS = 19;
constexpr int WIDEST_OTHER_MAP = 92;
constexpr int TALLEST_OTHER_ROWS = 12;

// Boxes (and targets) per map; at least one map has the most.
constexpr int MIN_BOXES = 3;
constexpr int MAX_BOXES = 16;

// The one map without stored marks.
constexpr int MAP_WITHOUT_MARKS = 1;

// A designed map's shipped solution takes at least this many pushes.
constexpr int MIN_DESIGNED_PUSHES = 8;
