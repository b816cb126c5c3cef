/*
 * Supplies wall frames in two ways: by parsing drawn blocks from a text file, and by dropping
 * small wall pieces into an empty room. A random piece is tried on a copy and kept only if the
 * room stays connected, reaches all four sides and gains few dead ends. Failure shows in the
 * result: ReadFrames returns an empty list with a message, RandomRoom a map without rows.
 */
#include "Frames.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace design {

std::vector<Frame> ReadFrames(const std::string& path, std::string& err)
{
    std::vector<Frame> out;
    std::ifstream in(path);
    if (!in) {
        err = "cannot read " + path;
        return out;
    }
    std::string line;
    // Points into out, whose growth may move the frames, so it is set anew after each push_back.
    Frame* cur = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("frame ", 0) == 0) {
            out.push_back({});
            cur = &out.back();
            std::istringstream fields(line.substr(6));
            fields >> cur->name;
            std::getline(fields, cur->idea);
            cur->idea.erase(0, cur->idea.find_first_not_of(' '));
            continue;
        }
        // A '#' line ends a frame just as an empty one does, and rows after it are skipped until
        // the next "frame " line. A row of spaces is not empty and still belongs to the map.
        if (line.empty() || line[0] == '#') {
            cur = nullptr;
            continue;
        }
        if (!cur)
            continue;
        cur->map.rows.push_back(line);
    }
    // The longest row sets the width and shorter ones are filled with wall on the right: rows of
    // 7, 9 and 8 all become 9 wide.
    for (Frame& f : out) {
        f.map.h = static_cast<int>(f.map.rows.size());
        f.map.w = 0;
        for (const std::string& r : f.map.rows)
            f.map.w = std::max<int>(f.map.w, static_cast<int>(r.size()));
        for (std::string& r : f.map.rows)
            r.resize(f.map.w, '+');
        // The upper limits match the 320 codes of the catalogue layout, 20 x 16. A frame without
        // rows fails here too, and one bad frame discards the whole list.
        if (f.map.w < 3 || f.map.h < 3 || f.map.w > 20 || f.map.h > 16) {
            err = "frame " + f.name + " has a bad size";
            return {};
        }
        // Other characters, boxes and the keeper included, turn into wall, so a frame holds only
        // walls, targets and floor.
        for (std::string& r : f.map.rows)
            for (char& c : r)
                if (c != '+' && c != '.' && c != ' ')
                    c = '+';
    }
    return out;
}

namespace {

// Floods from the first open cell and compares the count with all open cells. A map with no open
// cell is not connected.
bool Connected(const DesignMap& m)
{
    int first = -1, count = 0;
    for (int c = 0; c < m.w * m.h; ++c)
        if (!m.IsWall(c)) {
            ++count;
            if (first < 0)
                first = c;
        }
    return first >= 0 && static_cast<int>(FloorComponent(m, first).size()) == count;
}

// Counts overlapping squares separately, so one open 3 x 3 area holds four of size 2. The border
// is left out, and a target cell does not count as open.
int OpenSquares(const DesignMap& m, int size)
{
    int count = 0;
    for (int y = 1; y + size <= m.h - 1; ++y)
        for (int x = 1; x + size <= m.w - 1; ++x) {
            bool open = true;
            for (int dy = 0; dy < size && open; ++dy)
                for (int dx = 0; dx < size && open; ++dx)
                    open = m.rows[y + dy][x + dx] == ' ';
            count += open;
        }
    return count;
}

// Three walls or more make a dead end. Skipping the edge keeps all four steps inside the map.
int DeadEnds(const DesignMap& m)
{
    int count = 0;
    for (int c = 0; c < m.w * m.h; ++c) {
        if (m.IsWall(c) || m.OnEdge(c))
            continue;
        int walls = 0;
        for (int d = 0; d < 4; ++d)
            walls += m.IsWall(m.Step(c, d));
        count += walls >= 3;
    }
    return count;
}

} // namespace

// On a 9 x 7 map, cell 11 (x 2, y 1) goes to 15 (x 6, y 1) for a mirror and to 51 (x 6, y 5) for a
// half turn. Applying it twice gives c back.
int MirrorCell(const DesignMap& m, int symmetry, int c)
{
    const int x = c % m.w, y = c / m.w;
    if (symmetry == 1)
        return y * m.w + (m.w - 1 - x);
    if (symmetry == 2)
        return (m.h - 1 - y) * m.w + (m.w - 1 - x);
    return c;
}

DesignMap RandomRoom(const RoomStyle& style, std::mt19937& rng)
{
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Offsets from the piece's top left corner. The single cell stands twice, so it is drawn 2
    // times in 13.
    static const std::vector<std::vector<std::pair<int, int>>> pieces = {
        {{0, 0}},
        {{0, 0}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {0, 1}},
        {{0, 0}, {1, 0}, {2, 0}},
        {{0, 0}, {0, 1}, {0, 2}},
        {{0, 0}, {1, 0}, {0, 1}},
        {{0, 0}, {1, 0}, {1, 1}},
        {{0, 0}, {0, 1}, {1, 1}},
        {{1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {1, 1}, {1, 2}},
        {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
        {{0, 0}, {1, 1}},
    };
    DesignMap m;
    m.w = style.w;
    m.h = style.h;
    const int iw = m.w - 2, ih = m.h - 2;
    // Without an open cell along each inner side, the room would really be smaller than the size
    // asked for.
    auto touchesEverySide = [&](const DesignMap& g) {
        bool top = false, bottom = false, left = false, right = false;
        for (int x = 1; x + 1 < g.w; ++x) {
            top |= g.rows[1][x] != '+';
            bottom |= g.rows[g.h - 2][x] != '+';
        }
        for (int y = 1; y + 1 < g.h; ++y) {
            left |= g.rows[y][1] != '+';
            right |= g.rows[y][g.w - 2] != '+';
        }
        return top && bottom && left && right;
    };
    auto closedCells = [&](const DesignMap& g) {
        for (int c = 0; c < g.w * g.h; ++c) {
            if (g.IsWall(c) || g.OnEdge(c))
                continue;
            int walls = 0;
            for (int d = 0; d < 4; ++d)
                walls += g.IsWall(g.Step(c, d));
            if (walls == 4)
                return true;
        }
        return false;
    };
    for (int attempt = 0; attempt < 100; ++attempt) {
        m.rows.assign(m.h, std::string(m.w, '+'));
        for (int y = 1; y + 1 < m.h; ++y)
            for (int x = 1; x + 1 < m.w; ++x)
                m.rows[y][x] = ' ';
        // Walls a cell and its mirror cell together, which keeps the symmetry, and returns how
        // many were floor: 0, 1 or 2. The second is read after the first is set, so a cell that is
        // its own mirror counts once.
        auto place = [&](DesignMap& g, int x, int y) {
            int added = g.rows[y][x] == ' ';
            g.rows[y][x] = '+';
            int mx = x, my = y;
            if (style.symmetry == 1)
                mx = g.w - 1 - x;
            if (style.symmetry == 2) {
                mx = g.w - 1 - x;
                my = g.h - 1 - y;
            }
            added += g.rows[my][mx] == ' ';
            g.rows[my][mx] = '+';
            return added;
        };
        const int cuts = rnd(0, style.cornerCuts);
        for (int k = 0; k < cuts; ++k) {
            // For a width of 9, iw is 7 and a cut is 1 or 2 wide. The inner max keeps the range
            // valid in narrow rooms.
            const int cw = rnd(1, std::max(1, iw / 2 - 1)), ch = rnd(1, std::max(1, ih / 2 - 1));
            const int corner = rnd(0, 3);
            // Bit 0 of corner chooses the right side and bit 1 the bottom; a right cut of width 2
            // in a room 9 wide covers x 6 and 7.
            const int x0 = (corner & 1) ? m.w - 1 - cw : 1, y0 = (corner & 2) ? m.h - 1 - ch : 1;
            for (int y = y0; y < y0 + ch; ++y)
                for (int x = x0; x < x0 + cw; ++x)
                    place(m, x, y);
        }
        // A share of 0.2 in a 9 x 9 room gives 0.2 * 49 = 9.8, cut to 9. Walls from the corner
        // cuts are not counted in placed.
        const int want = static_cast<int>(style.wallShare * iw * ih);
        int placed = 0, open = OpenSquares(m, 2);
        for (int t = 0; t < 1500; ++t) {
            if (placed >= want && open <= style.maxOpen2x2 && OpenSquares(m, 3) == 0)
                break;
            const auto& piece = pieces[rnd(0, static_cast<int>(pieces.size()) - 1)];
            const int px = rnd(1, m.w - 2), py = rnd(1, m.h - 2);
            DesignMap next = m;
            int added = 0;
            bool fits = true;
            for (auto [dx, dy] : piece) {
                const int x = px + dx, y = py + dy;
                // Starts and offsets are never below the interior, so only the right and bottom
                // borders need a test.
                if (x >= m.w - 1 || y >= m.h - 1) {
                    fits = false;
                    break;
                }
                added += place(next, x, y);
            }
            if (!fits || added == 0)
                continue;
            const int nextOpen = OpenSquares(next, 2);
            // Once the share is reached only pieces that close open squares help.
            if (placed >= want && nextOpen >= open)
                continue;
            if (!Connected(next) || !touchesEverySide(next) || closedCells(next) || DeadEnds(next) > 2)
                continue;
            m = next;
            placed += added;
            open = nextOpen;
        }
        // Checked again because the loop may run out of tries, and because the corner cuts went in
        // without a check. The wall share is not required here.
        if (Connected(m) && touchesEverySide(m) && OpenSquares(m, 3) == 0 && open <= style.maxOpen2x2)
            return m;
    }
    m.rows.clear();
    return m;
}

} // namespace design
