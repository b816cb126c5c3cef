/*
 * Walks through the letters one at a time on its own copy of the box positions and stops at the
 * first that breaks a rule. Success requires the last letter, and no earlier one, to complete the
 * map.
 */
#include "Replay.h"

namespace ld {

ReplayResult Replay(const Level& lv, const std::string& moves, bool guardOn) {
    ReplayResult r;
    Board b = MakeBoard(lv, true);
    const int w = b.w, h = b.h;
    std::vector<uint8_t> box(w * h, 0);
    for (int c : b.boxes) box[c] = 1;
    int keeper = b.keeper;
    // Every target must hold a box; boxes beyond the number of targets may stand anywhere.
    auto solved = [&] {
        for (int c = 0; c < w * h; ++c) if (b.target[c] && !box[c]) return false;
        return true;
    };
    for (size_t i = 0; i < moves.size(); ++i) {
        int d = -1;
        bool push = false;
        for (int k = 0; k < 4; ++k) {
            if (moves[i] == kWalkLetter[k]) d = k;
            if (moves[i] == kPushLetter[k]) { d = k; push = true; }
        }
        auto fail = [&](const std::string& why) {
            r.failedAt = (int)i; r.why = why; return r;
        };
        if (d < 0) return fail("bad letter");
        // Column and row are stepped separately so that a step left from column 0 is caught
        // instead of landing at the end of the row above.
        int x = keeper % w + kDx[d], y = keeper / w + kDy[d];
        if (x < 0 || y < 0 || x >= w || y >= h) return fail("off the map");
        int N = y * w + x;
        if (b.wall[N]) return fail("into a wall");
        if (!box[N]) {
            if (push) return fail("push letter without a box");
            keeper = N;
        } else {
            if (!push) return fail("walk letter into a box");
            int bx = x + kDx[d], by = y + kDy[d];
            if (bx < 0 || by < 0 || bx >= w || by >= h) return fail("box off the map");
            int B = by * w + bx;
            if (b.wall[B] || box[B]) return fail("box blocked");
            // Tested after the blocking checks, so refusedByGuard marks a push that was otherwise
            // possible.
            if (guardOn && b.dead[B]) { r.refusedByGuard = true; return fail("guard refused a push"); }
            box[N] = 0; box[B] = 1; keeper = N;
            ++r.pushes;
        }
        if (solved()) {
            if (i + 1 != moves.size()) return fail("completed before the last move");
            r.ok = true;
            return r;
        }
    }
    // An empty move string also ends here, since completion is tested only after a move.
    r.why = "not completed";
    r.failedAt = (int)moves.size();
    return r;
}

}  // namespace ld
