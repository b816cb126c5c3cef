/*
 * Reads catalogue and solution text into maps keyed by number, and turns a level's rows into the
 * per-cell flags and start position a search works on. A level is collected row by row and is
 * checked and stored only when it is closed. MakeBoard then decodes it and calls PassMarks for the
 * cells where a box would be stuck.
 */
#include "Level.h"

#include <fstream>
#include <sstream>

namespace ld {

// The four arrays share one direction index, and y grows downwards. Neighbouring indexes are
// perpendicular, which PassMarks relies on when it takes (d + 1) % 4 and (d + 3) % 4 as the
// sideways directions.
const int kDx[4] = {1, 0, -1, 0};
const int kDy[4] = {0, -1, 0, 1};
const char kWalkLetter[4] = {'r', 'u', 'l', 'd'};
const char kPushLetter[4] = {'R', 'U', 'L', 'D'};

bool IsFloorCode(char c) {
    switch (c) {
    case '+': case '-': case ' ': case '*': case '.': case '#': case '@': case '^': case '$':
        return true;
    default:
        return false;
    }
}

// Number 0 means that no map is open, so repeated blank lines do nothing. Storing a map resets the
// number to 0; a header with no rows before the next blank line or header is an error.
static bool CloseLevel(Level& cur, std::map<int, Level>& out, std::string& err) {
    if (cur.number == 0) return true;
    if (cur.rows.empty()) { err = "map " + std::to_string(cur.number) + " has no rows"; return false; }
    cur.h = (int)cur.rows.size();
    cur.w = (int)cur.rows[0].size();
    for (auto& r : cur.rows)
        if ((int)r.size() != cur.w) { err = "map " + std::to_string(cur.number) + " is not rectangular"; return false; }
    if (out.count(cur.number)) { err = "map " + std::to_string(cur.number) + " twice"; return false; }
    out[cur.number] = cur;
    cur = Level{};
    return true;
}

bool ReadCatalogue(const std::string& path, std::map<int, Level>& out, std::string& err) {
    std::ifstream in(path);
    if (!in) { err = "cannot open " + path; return false; }
    std::string line;
    Level cur;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("map ", 0) == 0) {
            if (!CloseLevel(cur, out, err)) return false;
            cur.number = std::atoi(line.c_str() + 4);
            if (cur.number <= 0) { err = "bad map line " + std::to_string(lineNo); return false; }
            continue;
        }
        if (line.empty()) { if (!CloseLevel(cur, out, err)) return false; continue; }
        // '#' opens a comment only between maps; inside a map it is a box code and the line is a
        // row.
        if (line[0] == '#' && cur.number == 0) continue;
        if (cur.number == 0) { err = "row outside a map at line " + std::to_string(lineNo); return false; }
        for (char c : line)
            if (!IsFloorCode(c)) { err = "bad code at line " + std::to_string(lineNo); return false; }
        cur.rows.push_back(line);
    }
    // The last map may end with the file instead of a blank line.
    return CloseLevel(cur, out, err);
}

bool ReadSolutions(const std::string& path, std::map<int, std::string>& out, std::string& err) {
    std::ifstream in(path);
    if (!in) { err = "cannot open " + path; return false; }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        int n = 0;
        std::string moves;
        // A line without a number leaves n at 0 or below and is refused; a number without moves
        // stores an empty solution, and a repeated number replaces the earlier one.
        ss >> n >> moves;
        if (n <= 0) { err = "bad solution line: " + line; return false; }
        out[n] = moves;
    }
    return true;
}

std::vector<uint8_t> PassMarks(const Level& lv) {
    const int w = lv.w, h = lv.h;
    std::vector<uint8_t> mark(w * h, 0);
    if (w < 3 || h < 3) return mark;
    auto code = [&](int x, int y) -> char {
        if (x < 0 || y < 0 || x >= w || y >= h) return '-';
        char c = lv.At(x, y);
        // A box or keeper standing on a target must not hide it, since the marks depend on walls
        // and targets alone.
        if (c == '@' || c == '$') return '.';
        return c;
    };
    auto isWall = [&](int x, int y) { return code(x, y) == '+'; };
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x) {
            char c = code(x, y);
            if (c == '+' || c == '-' || c == '.') continue;   // only floor cells are judged
            bool dead = false;
            for (int d = 0; d < 4 && !dead; ++d) {
                int e = (d + 1) % 4;
                if (isWall(x + kDx[d], y + kDy[d]) && isWall(x + kDx[e], y + kDy[e])) dead = true;
            }
            // Wall-run rule: with a wall on side d, walk both ways along it. The cell is dead if
            // each walk meets a wall before a target and the side wall has no gap on the way. In a
            // row of floor at x = 1 to 4 between walls at 0 and 5, with wall all along above, x =
            // 2 is marked; a target at x = 4 would leave it unmarked.
            for (int d = 0; d < 4 && !dead; ++d) {
                int wx = x + kDx[d], wy = y + kDy[d];
                if (!isWall(wx, wy)) continue;
                bool closedBoth = true;
                for (int k = 0; k < 2 && closedBoth; ++k) {
                    int e = k == 0 ? (d + 3) % 4 : (d + 1) % 4;
                    bool closed = false;
                    for (int t = 1;; ++t) {
                        int rx = x + t * kDx[e], ry = y + t * kDy[e];
                        int sx = wx + t * kDx[e], sy = wy + t * kDy[e];
                        if (rx < 0 || ry < 0 || rx >= w || ry >= h) { closed = false; break; }
                        // The end wall is tested before the side wall, because the run is already
                        // closed there whatever lies beside it.
                        if (isWall(rx, ry)) { closed = true; break; }
                        if (code(rx, ry) == '.') { closed = false; break; }
                        if (!isWall(sx, sy)) { closed = false; break; }
                    }
                    closedBoth = closed;
                }
                if (closedBoth) dead = true;
            }
            mark[y * w + x] = dead;
        }
    return mark;
}

Board MakeBoard(const Level& lv, bool useStored) {
    Board b;
    b.w = lv.w; b.h = lv.h;
    int n = lv.w * lv.h;
    b.wall.assign(n, 0); b.outside.assign(n, 0); b.target.assign(n, 0); b.stored.assign(n, 0); b.dead.assign(n, 0);
    b.passMark = PassMarks(lv);
    for (int y = 0; y < lv.h; ++y)
        for (int x = 0; x < lv.w; ++x) {
            int c = y * lv.w + x;
            char k = lv.At(x, y);
            if (k == '+') b.wall[c] = 1;
            if (k == '-') b.outside[c] = 1;
            if (k == '.' || k == '@' || k == '$') b.target[c] = 1;
            if (k == '*') b.stored[c] = 1;
            if (k == '#' || k == '@') b.boxes.push_back(c);
            if (k == '^' || k == '$') b.keeper = c;
            // Marks from PassMarks hold either way; useStored only decides whether '*' cells are
            // closed to boxes too. The scan runs in index order, which keeps the box list
            // ascending.
            b.dead[c] = b.passMark[c] || (useStored && b.stored[c]);
        }
    return b;
}

// No blank line is added after the rows; the next header closes a map just as well, so outputs can
// be joined and read back.
std::string FormatLevel(const Level& lv) {
    std::string s = "map " + std::to_string(lv.number) + "\n";
    for (auto& r : lv.rows) s += r + "\n";
    return s;
}

}  // namespace ld
