/*
 * GenerateRoom starts from an empty walled rectangle, cuts corners off and drops random wall
 * pieces in, keeping a piece only if the floor still passes the checks of the helpers above it.
 * Whatever results is tested once more as a whole, and a failed attempt starts afresh. Compose
 * takes a finished room and layers targets, dead marks, boxes, keeper and outside cells onto it,
 * in an order that matters. Grids are indexed as rows first, g[y][x], with '+' for wall.
 */
#include "RoomGenerator.h"

#include "board/CBoard.h"
#include "board/CatalogueText.h"
#include "board/MoveNotation.h"

#include <algorithm>

namespace ld {

namespace {

// Offsets from an anchor cell, none negative, so a placed piece can leave the inner area only to
// the right or below.
struct Piece {
    std::vector<std::pair<int, int>> cells;
};

// Entries are drawn with equal chance, and the single cell is listed twice, so it comes up in 2 of
// 13 draws on average.
const std::vector<Piece>& Pieces()
{
    static const std::vector<Piece> pieces = {
        {{{0, 0}}},
        {{{0, 0}}},
        {{{0, 0}, {1, 0}}},
        {{{0, 0}, {0, 1}}},
        {{{0, 0}, {1, 0}, {2, 0}}},
        {{{0, 0}, {0, 1}, {0, 2}}},
        {{{0, 0}, {1, 0}, {0, 1}}},
        {{{0, 0}, {1, 0}, {1, 1}}},
        {{{0, 0}, {0, 1}, {1, 1}}},
        {{{1, 0}, {0, 1}, {1, 1}}},
        {{{0, 0}, {1, 0}, {1, 1}, {1, 2}}},
        {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}},
        {{{0, 0}, {1, 1}}},
    };
    return pieces;
}

// Counts the floor, floods from the first floor cell found and compares the two numbers. A grid
// without floor is not connected and leaves floorCount at 0.
bool Connected(const std::vector<std::string>& g, int& floorCount)
{
    int h = (int)g.size(), w = (int)g[0].size();
    std::vector<uint8_t> seen(w * h, 0);
    int start = -1;
    floorCount = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (g[y][x] != '+') {
                ++floorCount;
                if (start < 0)
                    start = y * w + x;
            }
    if (start < 0)
        return false;
    std::vector<int> q{start};
    seen[start] = 1;
    for (size_t i = 0; i < q.size(); ++i) {
        int c = q[i];
        for (int d = 0; d < 4; ++d) {
            int x = c % w + DIRECTIONS[d].dx, y = c / w + DIRECTIONS[d].dy;
            if (x < 0 || y < 0 || x >= w || y >= h || g[y][x] == '+' || seen[y * w + x])
                continue;
            seen[y * w + x] = 1;
            q.push_back(y * w + x);
        }
    }
    return (int)q.size() == floorCount;
}

// Overlapping squares count separately: an open area of 2 x 3 cells gives 2, one of 3 x 3 gives 4.
// The bounds keep each square off the outer wall.
int OpenSquares(const std::vector<std::string>& g)
{
    int h = (int)g.size(), w = (int)g[0].size(), open = 0;
    for (int y = 1; y + 2 < h; ++y)
        for (int x = 1; x + 2 < w; ++x)
            open += g[y][x] != '+' && g[y][x + 1] != '+' && g[y + 1][x] != '+' && g[y + 1][x + 1] != '+';
    return open;
}

bool HasOpen3x3(const std::vector<std::string>& g)
{
    int h = (int)g.size(), w = (int)g[0].size();
    for (int y = 1; y + 3 < h; ++y)
        for (int x = 1; x + 3 < w; ++x) {
            bool all = true;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    all = all && g[y + a][x + b] != '+';
            if (all)
                return true;
        }
    return false;
}

// Judges the whole grid in one pass, counting open squares the same way as OpenSquares. It does
// not test whether the floor is connected, so the caller does that separately.
bool Acceptable(const std::vector<std::string>& g, const RoomStyle& style)
{
    int h = (int)g.size(), w = (int)g[0].size();
    int open = 0, deadEnds = 0;
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            if (g[y][x] == '+')
                continue;
            int walls = 0;
            for (int d = 0; d < 4; ++d)
                walls += g[y + DIRECTIONS[d].dy][x + DIRECTIONS[d].dx] == '+';
            // A floor cell walled in on four sides can never be entered or left.
            if (walls >= 4)
                return false;
            if (walls == 3)
                ++deadEnds;
            if (x + 2 < w && y + 2 < h && g[y][x + 1] != '+' && g[y + 1][x] != '+' && g[y + 1][x + 1] != '+') {
                ++open;
                // no open 3 x 3 squares
                if (x + 3 < w && y + 3 < h) {
                    bool all = true;
                    for (int a = 0; a < 3; ++a)
                        for (int b = 0; b < 3; ++b)
                            all = all && g[y + a][x + b] != '+';
                    if (all)
                        return false;
                }
            }
        }
    return open <= style.maxOpen2x2 && deadEnds <= style.maxDeadEnds;
}

// Looks at the outermost inner rows and columns; if one were all wall, the room would really be
// smaller than the size asked for.
bool TouchesEverySide(const std::vector<std::string>& g)
{
    int h = (int)g.size(), w = (int)g[0].size();
    bool top = false, bottom = false, left = false, right = false;
    for (int x = 1; x + 1 < w; ++x) {
        top |= g[1][x] != '+';
        bottom |= g[h - 2][x] != '+';
    }
    for (int y = 1; y + 1 < h; ++y) {
        left |= g[y][1] != '+';
        right |= g[y][w - 2] != '+';
    }
    return top && bottom && left && right;
}

} // namespace

std::vector<std::string> GenerateRoom(int w, int h, const RoomStyle& style, std::mt19937& rng, int attempts)
{
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int a = 0; a < attempts; ++a) {
        std::vector<std::string> g(h, std::string(w, '+'));
        for (int y = 1; y + 1 < h; ++y)
            for (int x = 1; x + 1 < w; ++x)
                g[y][x] = ' ';
        int iw = w - 2, ih = h - 2;
        int cuts = rnd(0, style.cornerCuts);
        for (int c = 0; c < cuts; ++c) {
            // A cut spans less than half of the inner size where there is room: with 8 inner
            // columns it is 1 to 3 wide, so cuts at both ends leave at least 2 columns between
            // them.
            int cw = rnd(1, std::max(1, iw / 2 - 1)), ch = rnd(1, std::max(1, ih / 2 - 1));
            int corner = rnd(0, 3);
            // Bit 0 of corner selects the right side and bit 1 the bottom. With w = 10 and cw = 3
            // a right cut covers columns 6 to 8, next to the outer wall at 9.
            int x0 = (corner & 1) ? w - 1 - cw : 1, y0 = (corner & 2) ? h - 1 - ch : 1;
            for (int y = y0; y < y0 + ch; ++y)
                for (int x = x0; x < x0 + cw; ++x)
                    g[y][x] = '+';
        }
        // The share is taken of the full inner area and corner cuts do not count towards it: 0.25
        // of 8 x 6 cells asks for 12 piece cells.
        int want = (int)(style.wallShare * iw * ih);
        int placed = 0;
        int open = OpenSquares(g);
        // The limit on tries ends the loop when no piece fits any more; the checks after it decide
        // whether the grid is still usable.
        for (int t = 0; t < 1500; ++t) {
            if (placed >= want && open <= style.maxOpen2x2 && !HasOpen3x3(g))
                break;
            const Piece& p = Pieces()[rnd(0, (int)Pieces().size() - 1)];
            int px = rnd(1, w - 2), py = rnd(1, h - 2);
            // The piece is tried on a copy, so a rejected one leaves g untouched.
            std::vector<std::string> next = g;
            int added = 0;
            bool fits = true;
            for (auto [dx, dy] : p.cells) {
                int x = px + dx, y = py + dy;
                if (x >= w - 1 || y >= h - 1) {
                    fits = false;
                    break;
                }
                // A piece may overlap existing walls, but only newly filled cells count; one that
                // adds nothing is dropped below.
                if (next[y][x] == ' ') {
                    next[y][x] = '+';
                    ++added;
                }
            }
            if (!fits || added == 0)
                continue;
            int nextOpen = OpenSquares(next);
            // once the share is reached, only pieces that close open squares help
            if (placed >= want && nextOpen >= open)
                continue;
            int fc = 0;
            // Walls are only ever added, so a side that lost its last floor cell could not get it
            // back later.
            if (!Connected(next, fc) || !TouchesEverySide(next))
                continue;
            bool bad = false;
            int deadEnds = 0;
            for (int y = 1; y + 1 < h && !bad; ++y)
                for (int x = 1; x + 1 < w && !bad; ++x) {
                    if (next[y][x] == '+')
                        continue;
                    int walls = 0;
                    for (int d = 0; d < 4; ++d)
                        walls += next[y + DIRECTIONS[d].dy][x + DIRECTIONS[d].dx] == '+';
                    if (walls == 4)
                        bad = true;
                    if (walls == 3)
                        ++deadEnds;
                }
            if (bad || deadEnds > style.maxDeadEnds)
                continue;
            g.swap(next);
            placed += added;
            open = nextOpen;
        }
        // Needed even though every piece was checked: corner cuts are not checked when made, and
        // the loop may run out of tries with too many open squares left.
        if (!TouchesEverySide(g) || !Acceptable(g, style))
            continue;
        int fc = 0;
        if (!Connected(g, fc))
            continue;
        return g;
    }
    return {};
}

// Cell numbers use GRID_COLS, not the room's width, so in a narrower room cell 63 is still row 3,
// column 3. Room must have at least one row.
std::vector<std::string> Compose(const std::vector<std::string>& room, const std::vector<int>& targets,
                                 const std::vector<int>& boxes, int keeper)
{
    std::vector<std::string> rows = room;
    const int h = static_cast<int>(room.size()), w = static_cast<int>(room[0].size());
    for (int c : targets)
        rows[c / GRID_COLS][c % GRID_COLS] = CELL_TARGET;
    // Store every mark the game's own pass sets on the room with its targets.
    {
        // The board is loaded before boxes and keeper are placed, so the marks depend on walls and
        // targets alone.
        CBoard board;
        LoadCodes(board, CodesFromRows(rows).c_str());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (board.m_floor[x][y] == CELL_DEAD)
                    rows[y][x] = CELL_DEAD;
    }
    for (int c : boxes) {
        // Whatever is not a target, a dead mark included, is overwritten by the plain box code;
        // the keeper below is placed the same way.
        char& k = rows[c / GRID_COLS][c % GRID_COLS];
        k = k == CELL_TARGET ? CELL_BOX_ON_TARGET : CELL_BOX;
    }
    {
        char& k = rows[keeper / GRID_COLS][keeper % GRID_COLS];
        k = k == CELL_TARGET ? CELL_KEEPER_ON_TARGET : CELL_KEEPER;
    }
    // walls with no floor among their eight neighbours are outside cells
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Walls are looked up in room, which still has its plain floor and walls, because rows
            // already holds the other codes. Diagonal neighbours count too, so the wall at a
            // room's corner stays a wall.
            if (room[y][x] != '+')
                continue;
            bool nearFloor = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    if (xx >= 0 && yy >= 0 && xx < w && yy < h && room[yy][xx] != '+')
                        nearFloor = true;
                }
            if (!nearFloor)
                rows[y][x] = CELL_OUTSIDE;
        }
    return rows;
}

} // namespace ld
