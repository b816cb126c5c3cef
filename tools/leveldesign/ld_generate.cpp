// ld_generate W H BOXES SEED TRIES [PULLCAP] [WALLSHARE] [MINDEPTH] [KEEPSHARE] [OPEN]:
// builds random rooms of that size, puts targets in them, searches backwards
// by pulls from the solved position and prints the positions farthest from
// it as candidate maps, each with its figures and a solution with the fewest
// pushes (known by construction). Every figure comes from the game's own
// loading, marking pass, Step and search.
#include "BuiltinSearch.h"
#include "MovesFromPushes.h"
#include "PullSearch.h"
#include "RoomGenerator.h"
#include "SolutionTrace.h"

#include "board/CatalogueText.h"
#include "board/MoveNotation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

using namespace ld;

namespace {

void LoadRows(CBoard& board, const std::vector<std::string>& rows)
{
    LoadCodes(board, CodesFromRows(rows).c_str());
}

std::vector<int> PickTargets(const std::vector<std::string>& room, int n, std::mt19937& rng)
{
    // The room is indexed by row and column, but the cells returned use the board's stride of
    // GRID_COLS, whatever the room's width.
    const int h = static_cast<int>(room.size()), w = static_cast<int>(room[0].size());
    std::vector<int> floor;
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x)
            if (room[y][x] == ' ')
                floor.push_back(CellOf(x, y));
    // Asks for three floor cells beyond the targets, so 4 targets need at least 7. That leaves
    // main a free cell for the keeper.
    if (static_cast<int>(floor.size()) < n + 3)
        return {};
    std::shuffle(floor.begin(), floor.end(), rng);
    // Half the time the targets lie scattered: the first n of the shuffled floor.
    if (rng() % 2 == 0)
        return std::vector<int>(floor.begin(), floor.begin() + n);
    // A store: grow a patch from one cell, taking neighbours at random.
    std::vector<int> pick{floor[0]};
    std::set<int> in{floor[0]};
    // A draw that hits a wall or a cell already taken adds nothing, so the cap of 1000 draws ends
    // the loop when the patch is hemmed in.
    for (int guard = 0; static_cast<int>(pick.size()) < n && guard < 1000; ++guard) {
        const int c = pick[rng() % pick.size()];
        const int m = c + StepOf(static_cast<int>(rng() % 4));
        if (room[m / GRID_COLS][m % GRID_COLS] != ' ' || in.count(m))
            continue;
        pick.push_back(m);
        in.insert(m);
    }
    // A patch that stayed too small is dropped whole; main takes the empty list as a reason to go
    // on to the next try.
    if (static_cast<int>(pick.size()) < n)
        return {};
    return pick;
}

bool FloorConnected(const std::vector<std::string>& g)
{
    std::vector<int> cells;
    for (size_t y = 0; y < g.size(); ++y)
        for (size_t x = 0; x < g[y].size(); ++x)
            if (g[y][x] != '+')
                cells.push_back(CellOf(static_cast<int>(x), static_cast<int>(y)));
    // A room without floor counts as not connected, which also protects cells[0] below.
    if (cells.empty())
        return false;
    std::set<int> seen{cells[0]};
    std::vector<int> queue{cells[0]};
    for (size_t i = 0; i < queue.size(); ++i)
        for (int d = 0; d < 4; ++d) {
            const int m = queue[i] + StepOf(d);
            // The lookup has no bounds check, so the grid needs a closed outer ring of '+'. The
            // insert tests and marks the cell in one step.
            if (g[m / GRID_COLS][m % GRID_COLS] == '+' || !seen.insert(m).second)
                continue;
            queue.push_back(m);
        }
    return queue.size() == cells.size();
}

// Whether the pushes, walked out by the game's route finder, complete the map with the guard on.
bool PushesComplete(const std::vector<std::string>& rows, const std::vector<CBoxPush>& path, std::string& moves)
{
    CBoard board;
    LoadRows(board, rows);
    if (!MovesFromPushes(board, path, moves))
        return false;
    // Loaded again so that the replay starts from the opening position, whatever the route finder
    // did to the board.
    LoadRows(board, rows);
    return ReplayMoves(board, moves).bCompleted;
}

// Walls in dead floor that the solution never needs, so the map keeps only
// the room that matters. The pushes stay the same; the walks may change.
std::vector<std::string> Prune(std::vector<std::string> room, const std::vector<int>& targets,
                               const std::vector<int>& boxes, int keeper, const std::vector<CBoxPush>& path,
                               std::mt19937& rng, double keepShare)
{
    // Cells under a target, a box or the keeper may never turn into wall.
    std::set<int> fixed(targets.begin(), targets.end());
    fixed.insert(boxes.begin(), boxes.end());
    fixed.insert(keeper);
    std::vector<int> order;
    for (size_t y = 0; y < room.size(); ++y)
        for (size_t x = 0; x < room[y].size(); ++x)
            order.push_back(CellOf(static_cast<int>(x), static_cast<int>(y)));
    // Each round adds at most one wall, then composes the map afresh, because a new wall can
    // change which cells are dead. Every successful round uses up a floor cell, so the loop must
    // end.
    for (bool changed = true; changed;) {
        changed = false;
        std::shuffle(order.begin(), order.end(), rng);
        const std::vector<std::string> cur = Compose(room, targets, boxes, keeper);
        for (int c : order) {
            if (cur[c / GRID_COLS][c % GRID_COLS] != CELL_DEAD || fixed.count(c))
                continue;
            // A keepShare of 0 skips no cell and 1 skips all; 0.3 skips the draws 0 to 299. The
            // draw is repeated each round, so a cell spared once may still become wall later.
            if ((rng() % 1000) < keepShare * 1000)
                continue;
            std::vector<std::string> next = room;
            next[c / GRID_COLS][c % GRID_COLS] = '+';
            std::string moves;
            // The wall stays only if the floor remains in one piece and the same pushes still
            // complete the map. The moves found here are dropped, since main works them out again
            // after cropping.
            if (!FloorConnected(next) || !PushesComplete(Compose(next, targets, boxes, keeper), path, moves))
                continue;
            room.swap(next);
            changed = true;
            break;
        }
    }
    return room;
}

// Cuts rows and columns that hold no floor, keeping one ring of wall, and
// moves the given cells and pushes along.
void Crop(std::vector<std::string>& room, std::vector<int*> cells, std::vector<CBoxPush>& path)
{
    const int h = static_cast<int>(room.size()), w = static_cast<int>(room[0].size());
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (room[y][x] != '+') {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // Widens the floor's bounds by one cell for the wall: floor in columns 3 to 7 gives columns 2
    // to 8. This needs floor that never touches the room's edge.
    --x0, --y0, ++x1, ++y1;
    std::vector<std::string> out;
    for (int y = y0; y <= y1; ++y)
        out.push_back(room[y].substr(x0, x1 - x0 + 1));
    // One subtraction moves row and column together because all cells share the board's stride.
    // Cutting 2 columns and 1 row gives a shift of 22 on a board 20 wide, so cell 65, at (5, 3),
    // becomes 43, at (3, 2).
    const int shift = CellOf(x0, y0);
    // The pointers lead to the caller's own values, which are changed in place.
    for (int* c : cells)
        *c -= shift;
    // Only the box cell moves; the direction of a push is the same in the cropped room.
    for (CBoxPush& p : path)
        p.nBox -= shift;
    room.swap(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: ld_generate W H BOXES SEED TRIES [PULLCAP] [WALLSHARE] [MINDEPTH] [KEEPSHARE] [OPEN]\n");
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]), nb = std::atoi(argv[3]);
    // atoi gives 0 for text that is not a number, so such sizes and box counts are turned away
    // here as well.
    if (w < 5 || h < 5 || w > GRID_COLS || h > GRID_ROWS || nb < 1 || nb > 16) {
        std::fprintf(stderr, "ld_generate: rooms are 5 x 5 to 20 x 16 with 1 to 16 boxes\n");
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::atol(argv[4]));
    const int tries = std::atoi(argv[5]);
    const long pullCap = argc > 6 ? std::atol(argv[6]) : 2000000;
    const double share = argc > 7 ? std::atof(argv[7]) : -1;
    const int minDepth = argc > 8 ? std::atoi(argv[8]) : 8;
    const double keepShare = argc > 9 ? std::atof(argv[9]) : 0.0;
    const int openExtra = argc > 10 ? std::atoi(argv[10]) : 0;
    // One generator serves all tries in turn, so a later try depends on every draw before it.
    // Repeating a candidate takes the same arguments and at least as many tries.
    std::mt19937 rng(seed);
    for (int t = 0; t < tries; ++t) {
        RoomStyle style;
        // Without a positive share each try draws its own, from 0.12 to 0.318.
        style.wallShare = share > 0 ? share : 0.12 + 0.2 * (rng() % 100) / 100.0;
        style.cornerCuts = rng() % 4;
        // A 9 x 8 room gives 72 / 12 = 6, so the limit falls between 2 and 7 before openExtra is
        // added.
        style.maxOpen2x2 = 2 + openExtra + static_cast<int>(rng() % std::max(2, (w * h) / 12));
        style.maxDeadEnds = rng() % 3;
        const std::vector<std::string> room = GenerateRoom(w, h, style, rng);
        if (room.empty())
            continue;
        const std::vector<int> targets = PickTargets(room, nb, rng);
        if (targets.empty())
            continue;
        const std::set<int> targetSet(targets.begin(), targets.end());
        int anyKeeper = -1;
        for (int y = 1; y + 1 < h && anyKeeper < 0; ++y)
            for (int x = 1; x + 1 < w && anyKeeper < 0; ++x)
                if (room[y][x] == ' ' && !targetSet.count(CellOf(x, y)))
                    anyKeeper = CellOf(x, y);
        CBoard solvedBoard;
        // The targets are passed as the boxes too, which makes this the solved position that the
        // pulls start from.
        LoadRows(solvedBoard, Compose(room, targets, targets, anyKeeper));
        CPullSearch pulls(solvedBoard);
        pulls.Run(pullCap);
        int maxDepth = 0;
        for (int s = 0; s < pulls.Size(); ++s)
            maxDepth = std::max(maxDepth, pulls.Depth(s));
        // Rooms whose farthest position is still too close to the solution are dropped before any
        // pruning is done.
        if (maxDepth < minDepth)
            continue;
        // The deepest position overall, and the deepest with a box already on a target.
        int best[2] = {-1, -1}, bestScore[2] = {-1, -1};
        for (int s = 0; s < pulls.Size(); ++s) {
            const int depth = pulls.Depth(s);
            // Only the last three depths compete, so a kind with no position that deep yields no
            // candidate.
            if (depth < maxDepth - 2)
                continue;
            int on = 0;
            for (int c : pulls.Boxes(s))
                on += targetSet.count(c);
            if (on == nb)
                continue;
            // Kind 0 has no box on a target and kind 1 has some; positions with all of them there
            // were skipped above.
            const int kind = on > 0 ? 1 : 0;
            // Depth decides and the random part only breaks ties: depth 30 scores at least 30000,
            // depth 29 at most 29999.
            const int score = depth * 1000 + static_cast<int>(rng() % 1000);
            if (score > bestScore[kind]) {
                bestScore[kind] = score;
                best[kind] = s;
            }
        }
        for (int kind = 0; kind < 2; ++kind) {
            const int s = best[kind];
            if (s < 0)
                continue;
            std::vector<int> region;
            // Target cells are left out so the keeper starts on plain floor. Any other cell of the
            // region will do, as the keeper can walk between them without a push.
            for (int c : pulls.Region(s))
                if (!targetSet.count(c))
                    region.push_back(c);
            if (region.empty())
                continue;
            int keeper = region[rng() % region.size()];
            std::vector<CBoxPush> path = pulls.SolutionOf(s);
            std::vector<int> boxes = pulls.Boxes(s);
            // Working copies, since Crop shifts cells in place and the second kind still needs the
            // uncropped room and targets.
            std::vector<int> tg = targets;
            std::vector<std::string> pruned = Prune(room, tg, boxes, keeper, path, rng, keepShare);
            std::vector<int*> refs;
            // The pointers stay valid because neither vector changes size before Crop has run.
            for (int& c : tg)
                refs.push_back(&c);
            for (int& c : boxes)
                refs.push_back(&c);
            refs.push_back(&keeper);
            Crop(pruned, refs, path);
            const std::vector<std::string> rows = Compose(pruned, tg, boxes, keeper);
            std::string moves;
            // Replays the shifted pushes on the cropped map and fills in the moves that are
            // printed as its solution.
            if (!PushesComplete(rows, path, moves)) {
                std::fprintf(stderr, "internal: the pull solution does not replay\n");
                continue;
            }
            const std::string codes = CodesFromRows(rows);
            CBoard board;
            const CSolutionTrace trace = TraceSolution(board, codes.c_str(), moves);
            // Loaded afresh so that the search starts from the opening position and not from where
            // the trace left the board.
            LoadCodes(board, codes.c_str());
            const CBuiltinResult game = RunBuiltinSearch(board);
            int marks = 0, at = 0, floor = 0;
            for (const std::string& r : rows)
                for (char c : r) {
                    marks += c == CELL_DEAD;
                    at += c == CELL_BOX_ON_TARGET;
                    // Counts every cell that is neither wall nor outside, so boxes, targets, the
                    // keeper and marked cells are included.
                    floor += c != CELL_WALL && c != CELL_OUTSIDE;
                }
            // A "+" after the pull count says the backward search did not finish. The last field
            // joins seed and try number, so seed=7.12 is try 12 of seed 7.
            std::printf("cand w=%zu h=%zu boxes=%d depth=%d states=%u game=%s at=%d switches=%d marks=%d floor=%d "
                        "pull=%d%s seed=%u.%d\n",
                        rows[0].size(), rows.size(), nb, pulls.Depth(s), game.nStates,
                        game.Solves() ? "solves" : "beyond", at, trace.nBoxChanges, marks, floor, pulls.Size(),
                        pulls.Complete() ? "" : "+", seed, t);
            for (const std::string& r : rows)
                std::printf("%s\n", r.c_str());
            std::printf("sol %s\n\n", moves.c_str());
            // Flushed per candidate so that a long run sent to a file or pipe shows its finds as
            // they come.
            std::fflush(stdout);
        }
    }
    return 0;
}
