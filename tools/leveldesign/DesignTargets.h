#pragma once
// What the designed set as a whole must show, besides the catalogue's own
// figures: few boxes that the solution never moves, no straight stores to
// haul into, little corridor, no near-copies, a climb without many drops,
// most maps within the built-in search, and no cell where the guard is blind.

namespace ld {

constexpr int MAX_NEVER_PUSHED_BOXES = 5;   // in the whole designed set
constexpr int MAX_STRAIGHT_STORE = 3;       // targets in a straight one-wide corridor
constexpr double MAX_CORRIDOR_SHARE = 0.40; // of the keeper's floor, per map
constexpr double MAX_FLOOR_OVERLAP = 0.85;  // with any other map
constexpr int DROP_PUSHES = 8;              // a fall this large from one designed map to the next...
constexpr int MAX_DROPS = 3;                // ...happens at most this often
constexpr int MIN_SOLVED_BY_SEARCH = 105;   // designed maps the built-in search solves
constexpr int MAX_BLIND_SPOTS = 0;

} // namespace ld
