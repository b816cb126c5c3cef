// The map designer's tools held to the game: the backward search's depths are
// the game solver's fewest pushes, its solutions play through Step, what it
// does not find the game cannot solve, and the frames it starts from are
// closed rooms in one piece.
#include "Frames.h"
#include "GameCheck.h"
#include "PullTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace design;

namespace {

// The width comes from the first row alone, so rows must not be empty and its strings must share
// one length.
DesignMap MapOf(const std::vector<std::string>& rows)
{
    DesignMap m;
    m.rows = rows;
    m.h = static_cast<int>(rows.size());
    m.w = static_cast<int>(rows[0].size());
    return m;
}

// The frame with boxes on the given cells and the keeper on another.
DesignMap WithPosition(const DesignMap& frame, const std::vector<int>& boxes, int keeper)
{
    DesignMap m = frame;
    // A box on a target becomes '@' and keeps the target visible; on plain floor it becomes '#'.
    for (int c : boxes)
        m.Set(c, m.At(c) == '.' ? '@' : '#');
    // The keeper overwrites whatever stands in its cell. On a target that would erase the '.', so
    // callers pass a keeper cell that is neither a target nor a box.
    m.Set(keeper, '^');
    return m;
}

// The terrain of the solved position, as ld_design searches it.
Terrain Solved(const DesignMap& frame)
{
    Terrain t = GameTerrain(frame);
    // One box goes on each target, gathered in ascending cell order, so the box count always
    // equals the target count.
    for (int c = 0; c < frame.w * frame.h; ++c)
        if (t.target[c])
            t.boxes.push_back(c);
    return t;
}

int CountPushes(const std::string& moves)
{
    // Capital letters are pushes and the rest are walking steps, so "rrRRd" counts as 2.
    return static_cast<int>(std::count_if(moves.begin(), moves.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// Small frames whose whole backward search fits in a test: targets in two
// doorways, twin rooms turned half round, and a store behind a door.
const std::vector<std::vector<std::string>>& Frames()
{
    static const std::vector<std::vector<std::string>> frames = {
        // clang-format off
        {"+++++++++",
         "+   +   +",
         "+ .   . +",
         "+   +   +",
         "++.+++.++",
         "+       +",
         "+   +   +",
         "+++++++++"},
        {"++++++++++",
         "+   +    +",
         "+ .    + +",
         "+ ++ +.  +",
         "+  .+ ++ +",
         "+ +  .   +",
         "+    +   +",
         "++++++++++"},
        {"++++++++++",
         "+    +...+",
         "+ ++ +.. +",
         "+    +   +",
         "++ ++++ ++",
         "+        +",
         "+ +  +   +",
         "+        +",
         "++++++++++"},
        // clang-format on
    };
    return frames;
}

} // namespace

TEST(DesignTest, BackwardDepthIsTheGamesFewestPushesAndItsSolutionPlays)
{
    for (const auto& rows : Frames()) {
        const DesignMap frame = MapOf(rows);
        const Terrain solved = Solved(frame);
        PullTree tree(solved);
        tree.Run(2000000);
        // The comparison below needs the whole space searched; a run stopped by its cap would
        // leave positions out.
        ASSERT_TRUE(tree.Complete());
        ASSERT_GT(tree.MaxDepth(), 4);
        // Every depth from the shallow end to the deepest layer, a few positions each.
        int checked = 0;
        // Walks down from the last position in equal strides: with 4000 positions the stride is
        // 100, giving 3999, 3899 and so on to 99. Below 80 positions the stride is 1. Skipped
        // positions do not count towards the 40.
        for (int s = tree.Size() - 1; s >= 0 && checked < 40; s -= std::max(1, tree.Size() / 40)) {
            int keeper = -1;
            // Takes the last cell of the keeper's region that is not a target, because
            // WithPosition cannot show a keeper on one. If the whole region is targets, keeper
            // stays -1 and the position is skipped.
            for (int c : tree.Region(s))
                if (!solved.target[c])
                    keeper = c;
            if (keeper < 0 || tree.Depth(s) == 0)
                continue;
            SCOPED_TRACE(testing::Message() << rows[1] << " position " << s << " depth " << tree.Depth(s));
            const DesignMap m = WithPosition(frame, tree.Boxes(s), keeper);
            const GameSearchResult game = RunGameSearch(m);
            ASSERT_TRUE(game.solved);
            // The two searches run in opposite directions, so equal numbers check both the pull
            // depth and the forward result.
            EXPECT_EQ(static_cast<int>(game.pushes.size()), tree.Depth(s));
            const std::string moves = PushesToMoves(m, GameTerrain(m), tree.Solution(s));
            // The depth is above 0 here, so a proper walk holds at least one push and cannot be
            // empty.
            ASSERT_FALSE(moves.empty());
            EXPECT_TRUE(ReplaysOnGame(m, moves));
            EXPECT_EQ(CountPushes(moves), tree.Depth(s));
            ++checked;
        }
        // Guards against a loop that passes because nearly every sample was skipped.
        EXPECT_GE(checked, 10);
    }
}

TEST(DesignTest, WhatTheCompleteBackwardSearchMissesTheGameCannotSolve)
{
    // The fixed seed repeats the same positions from run to run, though std::shuffle may order
    // them differently under another standard library.
    std::mt19937 rng(5);
    for (const auto& rows : Frames()) {
        const DesignMap frame = MapOf(rows);
        const Terrain solved = Solved(frame);
        PullTree tree(solved);
        tree.Run(2000000);
        ASSERT_TRUE(tree.Complete());
        std::vector<int> open;
        for (int c = 0; c < frame.w * frame.h; ++c)
            if (!solved.wall[c] && !solved.dead[c])
                open.push_back(c);
        int missed = 0, found = 0;
        for (int k = 0; k < 60; ++k) {
            std::shuffle(open.begin(), open.end(), rng);
            // One shuffle supplies both boxes and keeper without overlap. The first frame has 4
            // targets, so open[0] to open[3] are boxes and open[4] is the keeper.
            const std::vector<int> boxes(open.begin(), open.begin() + static_cast<long>(solved.boxes.size()));
            const int keeper = open[solved.boxes.size()];
            if (frame.At(keeper) == '.')
                continue;
            // The boxes are passed in shuffled order, so the test relies on Find accepting them in
            // any order.
            const int s = tree.Find(boxes, keeper);
            const DesignMap m = WithPosition(frame, boxes, keeper);
            const GameSearchResult game = RunGameSearch(m);
            bool solvedAlready = true;
            for (int c : boxes)
                solvedAlready = solvedAlready && solved.target[c];
            // A position with every box on a target needs no push, so it counts as neither missed
            // nor found.
            if (solvedAlready)
                continue;
            SCOPED_TRACE(testing::Message() << rows[1] << " try " << k);
            if (s < 0) {
                ++missed;
                // Asks for noSolution and not just for solved being false, since a search that
                // only gave up would prove nothing about the position.
                EXPECT_TRUE(game.noSolution);
            } else {
                ++found;
                ASSERT_TRUE(game.solved);
                EXPECT_EQ(static_cast<int>(game.pushes.size()), tree.Depth(s));
            }
        }
        EXPECT_GT(missed + found, 30);
    }
}

TEST(DesignTest, ChainedSearchLeadsBackToItsRoot)
{
    const DesignMap frame = MapOf(Frames()[2]);
    const Terrain solved = Solved(frame);
    PullTree first(solved);
    first.Run(200000);
    // A root halfway out, with room for the keeper to pull from.
    int root = first.Size() - 1;
    // Steps back from the last position until the depth is at most half the maximum and the region
    // has 4 cells or more. With a maximum of 21 the limit is 10, by integer division. Index 0 ends
    // the walk in any case.
    while (root > 0 && (first.Depth(root) > first.MaxDepth() / 2 || first.Region(root).size() < 4))
        --root;
    const std::vector<int> rootBoxes = first.Boxes(root);
    PullTree next(solved);
    // The second tree shares the terrain but starts at the chosen boxes, so its depths count
    // pushes to that root and not to the targets.
    next.RunFrom(rootBoxes, first.Region(root)[0], 200000);
    ASSERT_GT(next.MaxDepth(), 0);
    for (int s = next.Size() - 1; s > 0; s -= std::max(1, next.Size() / 25)) {
        std::vector<int> boxes = next.Boxes(s);
        const std::vector<Push> pushes = next.Solution(s);
        EXPECT_EQ(static_cast<int>(pushes.size()), next.Depth(s));
        // Moves the boxes as bare cell numbers, following each push from its start cell one step
        // on. A push whose start holds no box ends the test.
        for (const Push& p : pushes) {
            auto it = std::find(boxes.begin(), boxes.end(), p.from);
            ASSERT_NE(it, boxes.end());
            *it = frame.Step(p.from, p.dir);
        }
        // Moving boxes in place loses their order, so they are sorted first. rootBoxes is compared
        // as it came, which relies on Boxes giving ascending cells.
        std::sort(boxes.begin(), boxes.end());
        EXPECT_EQ(boxes, rootBoxes) << "position " << s;
    }
}

TEST(DesignTest, RandomRoomsAreClosedWholeAndAsSymmetricAsAsked)
{
    std::mt19937 rng(11);
    struct {
        int w, h, symmetry;
    } const cases[] = {{8, 7, 0}, {9, 10, 0}, {9, 9, 1}, {11, 9, 1}, {10, 10, 2}, {13, 11, 2}};
    for (const auto& c : cases) {
        for (int k = 0; k < 5; ++k) {
            RoomStyle style;
            style.w = c.w;
            style.h = c.h;
            style.symmetry = c.symmetry;
            style.wallShare = 0.2;
            // The limit grows with the area: 8 x 7 allows 7 open squares and 13 x 11 allows 17.
            style.maxOpen2x2 = c.w * c.h / 8;
            const DesignMap m = RandomRoom(style, rng);
            // An empty map means no room was made for this try, which the test accepts.
            if (m.rows.empty())
                continue;
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " symmetry " << c.symmetry << " try " << k);
            int floor = 0, first = -1;
            for (int cell = 0; cell < m.w * m.h; ++cell) {
                if (m.OnEdge(cell)) {
                    EXPECT_TRUE(m.IsWall(cell));
                }
                if (!m.IsWall(cell)) {
                    ++floor;
                    first = first < 0 ? cell : first;
                }
                EXPECT_EQ(m.IsWall(cell), m.IsWall(MirrorCell(m, c.symmetry, cell)));
            }
            ASSERT_GE(first, 0);
            // A flood from one floor cell reaches as many cells as were counted only if the floor
            // is in one piece.
            EXPECT_EQ(static_cast<int>(FloorComponent(m, first).size()), floor);
            // The bounds keep the 3 x 3 window inside the outer wall: with a height of 7, y runs
            // from 1 to 3 and the last window covers rows 3 to 5.
            for (int y = 1; y + 3 < m.h; ++y)
                for (int x = 1; x + 3 < m.w; ++x) {
                    bool open = true;
                    for (int dy = 0; dy < 3; ++dy)
                        for (int dx = 0; dx < 3; ++dx)
                            open = open && m.rows[y + dy][x + dx] == ' ';
                    EXPECT_FALSE(open) << "open 3 x 3 at " << x << "," << y;
                }
        }
    }
}

TEST(DesignTest, ShippedFramesAreClosedRoomsInOnePieceWithTargets)
{
    std::string err;
    const std::vector<Frame> frames = ReadFrames(VD_SOURCE_DIR "/tools/leveldesign/design/frames.txt", err);
    ASSERT_TRUE(err.empty()) << err;
    ASSERT_GE(frames.size(), 8u);
    std::set<std::string> names;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        // The second member of insert's result is false when the name is already in the set.
        EXPECT_TRUE(names.insert(f.name).second) << "two frames of one name";
        EXPECT_FALSE(f.idea.empty());
        int floor = 0, first = -1, targets = 0;
        for (int c = 0; c < f.map.w * f.map.h; ++c) {
            if (f.map.OnEdge(c)) {
                EXPECT_TRUE(f.map.IsWall(c));
            }
            if (!f.map.IsWall(c)) {
                ++floor;
                first = first < 0 ? c : first;
            }
            targets += f.map.At(c) == '.';
        }
        // The same range of 3 to 16 that ld_check demands for the boxes and targets of a finished
        // map.
        EXPECT_GE(targets, 3);
        EXPECT_LE(targets, 16);
        ASSERT_GE(first, 0);
        EXPECT_EQ(static_cast<int>(FloorComponent(f.map, first).size()), floor);
    }

    const std::string bad = testing::TempDir() + "/frames-bad.txt";
    FILE* out = std::fopen(bad.c_str(), "w");
    ASSERT_NE(out, nullptr);
    // A 2 x 2 frame of bare wall must be refused with a message, and no frames may come back.
    std::fputs("frame tiny too small\n++\n++\n", out);
    std::fclose(out);
    EXPECT_TRUE(ReadFrames(bad, err).empty());
    EXPECT_FALSE(err.empty());
    // Cleared so that the message from the bad file cannot satisfy the check on the missing one.
    err.clear();
    EXPECT_TRUE(ReadFrames(testing::TempDir() + "/no-such-frames.txt", err).empty());
    EXPECT_FALSE(err.empty());
}
