/*
 * Puts a designed map through the game's own code: the solver finds pushes, PushesToMoves adds the
 * walks between them, and ReplaysOnGame plays the letters on a real board. A push names the box's
 * cell before it moves and a direction, and both letter tables follow the order of kDx and kDy.
 * Each method starts from the map itself, so no board is shared between them.
 */
#include "GameCheck.h"

#include "board/CBoard.h"
#include "solver/SolverInput.h"
#include "solver/SolverSearch.h"

#include <algorithm>

namespace design {

GameSearchResult RunGameSearch(const DesignMap& m)
{
    CBoard board;
    const std::string codes = m.Codes();
    board.FillLayers(codes.c_str());
    board.MarkDeadSquares();
    const CSolverInput input = TakeSolverInput(board);
    CSolverCommand command;
    command.store(SOLVER_CMD_RUN);
    CSolverSearch search(input);
    GameSearchResult r;
    if (!search.InitSolver())
        return r;
    const ESearchEnd end = search.SearchPushes(command);
    r.states = search.StateCount();
    // Set only when the search ends with NO_SOLUTION; if it ends neither that way nor solved, both
    // flags stay unset.
    r.noSolution = end == ESearchEnd::NO_SOLUTION;
    if (end != ESearchEnd::SOLVED)
        return r;
    r.solved = true;
    for (const auto& p : search.ExtractSolution()) {
        int dir = 0;
        // The step from (x0, y0) to (x1, y1) gives the direction, and (x1, y1) is the box's cell.
        // On a map 9 wide, (3, 4) to (3, 3) becomes cell 30, direction 1, up. The loop has no
        // limit, so the two cells must be neighbours.
        while (kDx[dir] != p->x1 - p->x0 || kDy[dir] != p->y1 - p->y0)
            ++dir;
        r.pushes.push_back({p->y1 * m.w + p->x1, dir});
    }
    return r;
}

std::string PushesToMoves(const DesignMap& m, const Terrain& t, const std::vector<Push>& pushes)
{
    static const char walks[] = "ruld", pushLetters[] = "RULD";
    const int n = m.w * m.h;
    std::vector<char> box(n, 0);
    for (int c : t.boxes)
        box[c] = 1;
    int keeper = t.keeper;
    std::string moves;
    for (const Push& p : pushes) {
        // Two places on is the opposite direction, so a push right (0) needs the keeper to the
        // left (2).
        const int stand = m.Step(p.from, (p.dir + 2) % 4);
        // Shortest walk from the keeper to the cell behind the box.
        std::vector<int> from(n, -2);
        // In from, -2 means not visited, -1 the keeper's start, and other values the cell the walk
        // came from.
        std::vector<int> q{keeper};
        from[keeper] = -1;
        for (size_t i = 0; i < q.size() && from[stand] == -2; ++i)
            for (int d = 0; d < 4; ++d) {
                const int c = m.Step(q[i], d);
                if (from[c] != -2 || t.wall[c] || box[c])
                    continue;
                from[c] = q[i];
                q.push_back(c);
            }
        // An unreachable stand or a missing box gives an empty string, not the moves so far.
        if (from[stand] == -2 || !box[p.from])
            return {};
        std::string walk;
        // Goes back from the stand to the keeper, so the letters come out reversed; a keeper
        // already there adds none.
        for (int c = stand; from[c] >= 0; c = from[c]) {
            int d = 0;
            while (m.Step(from[c], d) != c)
                ++d;
            walk += walks[d];
        }
        std::reverse(walk.begin(), walk.end());
        moves += walk;
        moves += pushLetters[p.dir];
        box[p.from] = 0;
        box[m.Step(p.from, p.dir)] = 1;
        keeper = p.from;
    }
    return moves;
}

bool ReplaysOnGame(const DesignMap& m, const std::string& moves)
{
    static const char walks[] = "ruld", pushLetters[] = "RULD";
    CBoard board;
    const std::string codes = m.Codes();
    board.FillLayers(codes.c_str());
    board.ClearPushes();
    board.MarkDeadSquares();
    board.DrawAll();
    for (size_t i = 0; i < moves.size(); ++i) {
        int d = 0;
        while (d < 4 && moves[i] != walks[d] && moves[i] != pushLetters[d])
            ++d;
        if (d == 4)
            return false;
        const bool push = moves[i] == pushLetters[d];
        const uint8_t result = board.Step(static_cast<int8_t>(kDx[d]), static_cast<int8_t>(kDy[d]));
        const bool last = i + 1 == moves.size();
        // The last move must solve the map whatever its case, and solving it earlier fails; before
        // that, capitals must push and small letters must walk.
        if (result != (last ? MOVE_SOLVED : push ? MOVE_PUSHED : MOVE_WALKED))
            return false;
    }
    return true;
}

} // namespace design
