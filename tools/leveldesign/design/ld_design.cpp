// ld_design: proposes designed maps. A frame (drawn by hand in a frames file,
// or a random room) gets its targets, its blind spots walled up, and then a
// backward search from the solved position places the boxes at the positions
// farthest from it. Each candidate is printed with its figures and a solution
// with the fewest pushes.
//
//   ld_design random W H BOXES SEED TRIES [options]
//   ld_design frames FILE BOXES SEED TRIES [options]   (BOXES 0: as many as the frame's targets)
//   ld_design show FILE      each frame with its dead ('*') and blind ('X') cells
//   ld_design remeasure FILE the candidates measured again with today's figures (kept marks rechecked)
// options: --cap N (positions of the backward search), --sym S (0 none, 1 mirror, 2 half turn),
//          --wall SHARE, --min-depth D, --keep-blind (leave one blind spot, to be stored as a mark),
//          --store (targets as one patch), --scatter (targets anywhere),
//          --fix N (blind spots walled up at most, 4 unless told),
//          --chain K (search backwards K more times from the far position: longer, not proven fewest),
//          --keep SHARE (of the dead floor the solution does not need; the rest is walled up)
#include "Figures.h"
#include "Frames.h"
#include "GameCheck.h"
#include "LoneBox.h"
#include "Shaping.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>

using namespace design;

namespace {

struct Options {
    long cap = 1500000;
    int symmetry = -1;
    double wallShare = -1;
    int minDepth = 8;
    bool keepBlind = false;
    int targetMode = -1;    // -1 either, 0 scattered, 1 one patch
    int fixRounds = 4;      // blind spots walled up at most
    int chain = 0;          // further backward searches from the far position
    double keepShare = 0.4; // of the dead floor the solution does not need
};

const bool kDebug = std::getenv("DESIGN_DEBUG") != nullptr;

// One far position found by the backward search(es): its boxes, the
// keeper's region, and the pushes that solve it.
struct FarPosition {
    std::vector<int> boxes, region;
    std::vector<Push> pushes;
    const PullTree* tree = nullptr; // the search that proves the pushes fewest, when there is one
    int treeSize = 0;
    bool complete = false;
};

void Emit(const Frame& frame, const DesignMap& start, int kept, const Terrain& solved, const FarPosition& far,
          const Options& o, const std::string& tag, std::mt19937& rng)
{
    DesignMap m = start;
    const std::vector<int>& boxes = far.boxes;
    std::vector<int> region;
    for (int c : far.region)
        if (!solved.target[c])
            region.push_back(c);
    if (region.empty()) {
        if (kDebug)
            std::fprintf(stderr, "%s: no room for the keeper (%zu cells, %zu boxes)\n", frame.name.c_str(),
                         far.region.size(), far.boxes.size());
        return;
    }
    int keeper = region[rng() % region.size()];
    if (kept >= 0)
        m.Set(kept, '*');
    for (int c : boxes)
        m.Set(c, solved.target[c] ? '@' : '#');
    m.Set(keeper, '^');
    std::vector<Push> pushes = far.pushes;
    const size_t depth = pushes.size();
    // How often a push other than the solution's loses, on the map as the
    // backward search saw it.
    double losing = -1;
    int openings = 0, openingsKept = -1;
    {
        DesignMap marked = m;
        for (int c = 0; c < m.w * m.h; ++c)
            if (solved.dead[c] && marked.At(c) == ' ')
                marked.Set(c, '*');
        if (far.tree) {
            const Figures before = Measure(marked, GameTerrain(marked), pushes, far.tree);
            losing = before.losing;
            openings = before.openings;
            openingsKept = before.openingsKept;
        }
    }
    if (frame.symmetry == 0)
        Prune(m, pushes, keeper, kept, o.keepShare, rng);
    std::vector<int*> refs{&keeper, &kept};
    for (Push& p : pushes)
        refs.push_back(&p.from);
    m = Trim(m, refs);
    {
        const Terrain pass = GameTerrain(m);
        for (int c = 0; c < m.w * m.h; ++c)
            if (pass.passOnly[c] && m.At(c) == ' ')
                m.Set(c, '*');
    }
    const Terrain t = GameTerrain(m);
    if (kept >= 0 && t.passOnly[kept]) {
        if (kDebug)
            std::fprintf(stderr, "%s: the kept cell is one the pass marks\n", frame.name.c_str());
        return;
    }
    const GameSearchResult game = RunGameSearch(m);
    if (game.solved)
        pushes = game.pushes;
    const std::string moves = PushesToMoves(m, t, pushes);
    if (moves.empty() || !ReplaysOnGame(m, moves)) {
        std::fprintf(stderr, "internal: the solution of %s does not replay\n", frame.name.c_str());
        return;
    }
    Figures f = Measure(m, t, pushes, nullptr);
    f.losing = losing;
    f.openings = openings;
    f.openingsKept = openingsKept;
    const int blind = static_cast<int>(BlindSpots(m).size());
    const int strictBlind = blind; // one measure since the metrics library's; both fields stay for old candidate files
    if (blind > 0) {
        if (kDebug)
            std::fprintf(stderr, "%s: %d blind spots after shaping\n", frame.name.c_str(), blind);
        return;
    }
    std::printf("cand frame=%s w=%d h=%d boxes=%zu pushes=%zu depth=%d%s states=%ld game=%s at=%d never=%d "
                "switches=%d run=%d open=%d/%d lose=%.3f corr=%.3f store=%d marks=%d floor=%d blind=%d strict=%d "
                "kept=%d keptat=%d,%d complete=%d "
                "tree=%d tag=%s\n",
                frame.name.c_str(), m.w, m.h, boxes.size(), pushes.size(), static_cast<int>(depth), far.tree ? "" : "+",
                game.states,
                game.solved       ? "solves"
                : game.noSolution ? "none"
                                  : "beyond",
                f.onTarget, f.neverPushed, f.switches, f.longestRun, f.openings, f.openingsKept, f.losing, f.corridor,
                f.straightStore, f.passMarks, f.floor, blind, strictBlind, kept >= 0 ? 1 : 0,
                kept >= 0 ? kept % m.w : -1, kept >= 0 ? kept / m.w : -1, far.tree && far.complete ? 1 : 0,
                far.treeSize, tag.c_str());
    if (!frame.idea.empty())
        std::printf("idea %s\n", frame.idea.c_str());
    for (const std::string& r : m.rows)
        std::printf("%s\n", r.c_str());
    std::printf("sol %s\n\n", moves.c_str());
    std::fflush(stdout);
}

void Design(const Frame& frame, std::vector<int> targets, const Options& o, std::mt19937& rng, const std::string& tag)
{
    DesignMap m = frame.map;
    for (int c = 0; c < m.w * m.h; ++c)
        if (m.At(c) == '.')
            m.Set(c, ' ');
    for (int c : targets)
        m.Set(c, '.');
    int kept = -1;
    if (!WallBlindSpots(m, frame.symmetry, o.keepBlind, kept, o.fixRounds)) {
        if (kDebug)
            std::fprintf(stderr, "%s: blind spots stay\n", frame.name.c_str());
        return;
    }
    if (o.keepBlind && kept < 0)
        return;
    m = Trim(m, {&kept});
    Terrain solved = GameTerrain(m);
    if (kept >= 0)
        solved.dead[kept] = 1;
    solved.boxes.clear();
    for (int c = 0; c < m.w * m.h; ++c)
        if (solved.target[c])
            solved.boxes.push_back(c);
    PullTree tree(solved);
    tree.Run(o.cap);
    const int maxDepth = tree.MaxDepth();
    if (maxDepth < o.minDepth) {
        if (kDebug) {
            std::fprintf(stderr, "%s: depth %d, %d positions\n", frame.name.c_str(), maxDepth, tree.Size());
            for (int c = 0; c < m.w * m.h; ++c)
                std::fprintf(stderr, "%c%s", solved.dead[c] ? '*' : m.At(c), c % m.w == m.w - 1 ? "\n" : "");
        }
        return;
    }
    for (int kind = 0; kind < 2; ++kind) {
        FarPosition far;
        const int s = Deepest(tree, solved, {}, kind, rng);
        if (s < 0) {
            if (kDebug)
                std::fprintf(stderr, "%s: no far position of kind %d\n", frame.name.c_str(), kind);
            continue;
        }
        far.boxes = tree.Boxes(s);
        far.region = tree.Region(s);
        far.pushes = tree.Solution(s);
        far.tree = &tree;
        far.treeSize = tree.Size();
        far.complete = tree.Complete();
        // Chained searches: from the far position, search backwards again and
        // again. The pushes still solve the map but are no longer known to be fewest.
        std::vector<std::unique_ptr<PullTree>> chain;
        for (int k = 0; k < o.chain; ++k) {
            chain.push_back(std::make_unique<PullTree>(solved));
            PullTree& next = *chain.back();
            next.RunFrom(far.boxes, far.region[0], o.cap);
            const int s2 = Deepest(next, solved, far.pushes, kind, rng);
            if (s2 < 0 || next.Depth(s2) == 0)
                break;
            std::vector<Push> pushes = next.Solution(s2);
            pushes.insert(pushes.end(), far.pushes.begin(), far.pushes.end());
            far.boxes = next.Boxes(s2);
            far.region = next.Region(s2);
            far.pushes = pushes;
            far.tree = nullptr;
            far.treeSize += next.Size();
        }
        Emit(frame, m, kept, solved, far, o, tag, rng);
    }
}

// A candidate's head line with its corridor share, straight store and blind
// spots measured again; empty when the map is damaged or its kept mark is one
// the pass sets.
std::string Remeasured(std::string head, const DesignMap& m)
{
    if (m.h < 3 || m.w < 3)
        return {};
    for (const std::string& r : m.rows)
        if (static_cast<int>(r.size()) != m.w)
            return {};
    int keeper = -1;
    for (int c = 0; c < m.w * m.h; ++c)
        if (m.At(c) == '^')
            keeper = c;
    if (keeper < 0)
        return {};
    const Terrain t = GameTerrain(m);
    const size_t at = head.find(" keptat=");
    if (at != std::string::npos && head.find(" kept=1") != std::string::npos) {
        int kx = -1, ky = -1;
        std::sscanf(head.c_str() + at + 8, "%d,%d", &kx, &ky);
        if (kx < 0 || ky < 0 || kx >= m.w || ky >= m.h || t.passOnly[ky * m.w + kx] || m.rows[ky][kx] != '*')
            return {};
    }
    const Figures f = Measure(m, t, {}, nullptr);
    const int blind = static_cast<int>(BlindSpots(m).size());
    char value[32];
    auto replace = [&](const char* name, const char* text) {
        const std::string key = std::string(" ") + name + "=";
        const size_t from = head.find(key);
        if (from == std::string::npos) {
            head += key + text;
            return;
        }
        const size_t end = head.find(' ', from + 1);
        head.replace(from + key.size(), (end == std::string::npos ? head.size() : end) - from - key.size(), text);
    };
    std::snprintf(value, sizeof value, "%.3f", f.corridor);
    replace("corr", value);
    std::snprintf(value, sizeof value, "%d", f.straightStore);
    replace("store", value);
    std::snprintf(value, sizeof value, "%d", blind);
    replace("blind", value);
    replace("strict", value);
    return head;
}

bool ParseOptions(int argc, char** argv, int from, Options& o)
{
    for (int i = from; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() { return i + 1 < argc ? argv[++i] : "0"; };
        if (a == "--cap")
            o.cap = std::atol(value());
        else if (a == "--sym")
            o.symmetry = std::atoi(value());
        else if (a == "--wall")
            o.wallShare = std::atof(value());
        else if (a == "--min-depth")
            o.minDepth = std::atoi(value());
        else if (a == "--keep-blind")
            o.keepBlind = true;
        else if (a == "--fix")
            o.fixRounds = std::atoi(value());
        else if (a == "--chain")
            o.chain = std::atoi(value());
        else if (a == "--keep")
            o.keepShare = std::atof(value());
        else if (a == "--store")
            o.targetMode = 1;
        else if (a == "--scatter")
            o.targetMode = 0;
        else
            return false;
    }
    return true;
}

int Usage()
{
    std::fprintf(stderr, "usage: ld_design random W H BOXES SEED TRIES [options]\n"
                         "       ld_design frames FILE BOXES SEED TRIES [options]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    Options o;
    const std::string mode = argv[1];
    if (mode == "random" && argc >= 7) {
        const int w = std::atoi(argv[2]), h = std::atoi(argv[3]), boxes = std::atoi(argv[4]);
        std::mt19937 rng(static_cast<unsigned>(std::atol(argv[5])));
        const int tries = std::atoi(argv[6]);
        if (!ParseOptions(argc, argv, 7, o) || w < 5 || h < 5 || w > 20 || h > 16)
            return Usage();
        for (int t = 0; t < tries; ++t) {
            RoomStyle style;
            style.w = w;
            style.h = h;
            style.symmetry = o.symmetry >= 0 ? o.symmetry : (rng() % 4 == 0 ? 1 + static_cast<int>(rng() % 2) : 0);
            style.wallShare = o.wallShare > 0 ? o.wallShare : 0.12 + 0.18 * (rng() % 100) / 100.0;
            style.cornerCuts = static_cast<int>(rng() % 4);
            style.maxOpen2x2 = 3 + static_cast<int>(rng() % std::max(2, w * h / 8));
            Frame frame;
            frame.map = RandomRoom(style, rng);
            frame.symmetry = style.symmetry;
            if (frame.map.rows.empty()) {
                if (kDebug)
                    std::fprintf(stderr, "no room\n");
                continue;
            }
            frame.name = "room" + std::to_string(w) + "x" + std::to_string(h) + "s" + argv[5] + "t" +
                         std::to_string(t) + (style.symmetry ? "m" + std::to_string(style.symmetry) : "");
            const std::vector<int> targets = PickTargets(frame.map, boxes, o.targetMode, rng);
            if (!targets.empty())
                Design(frame, targets, o, rng, argv[5]);
        }
        return 0;
    }
    if (mode == "remeasure") {
        // Candidate files read back and measured again with today's figures
        // (corridor share, straight store, blind spots), so that files written
        // by older versions are judged like new ones. A candidate that keeps a
        // mark is dropped when the pass marks its kept cell after all.
        std::ifstream in(argv[2]);
        std::string line, head;
        std::vector<std::string> block;
        while (std::getline(in, line)) {
            if (line.rfind("cand ", 0) == 0) {
                head = line;
                block.clear();
                continue;
            }
            if (head.empty())
                continue;
            block.push_back(line);
            if (line.rfind("sol ", 0) != 0)
                continue;
            DesignMap m;
            for (const std::string& r : block)
                if (r.rfind("idea ", 0) != 0 && r.rfind("sol ", 0) != 0)
                    m.rows.push_back(r);
            m.h = static_cast<int>(m.rows.size());
            m.w = m.h ? static_cast<int>(m.rows[0].size()) : 0;
            const std::string fields = Remeasured(head, m);
            if (!fields.empty()) {
                std::printf("%s\n", fields.c_str());
                for (const std::string& r : block)
                    std::printf("%s\n", r.c_str());
                std::printf("\n");
            }
            head.clear();
        }
        return 0;
    }
    if (mode == "show") {
        // Each frame with what the game and the lone-box measures make of it:
        // '*' marked dead at load, 'X' lost for a lone box but unmarked (blind).
        std::string err;
        for (const Frame& frame : ReadFrames(argv[2], err)) {
            const Terrain t = GameTerrain(frame.map);
            const std::vector<char> live = LoneBoxLive(frame.map);
            std::printf("%s\n", frame.name.c_str());
            for (int c = 0; c < frame.map.w * frame.map.h; ++c)
                std::printf("%c%s",
                            t.wall[c]     ? '+'
                            : t.target[c] ? '.'
                            : t.dead[c]   ? '*'
                            : !live[c]    ? 'X'
                                          : ' ',
                            c % frame.map.w == frame.map.w - 1 ? "\n" : "");
        }
        return 0;
    }
    if (mode == "frames" && argc >= 6) {
        std::string err;
        const std::vector<Frame> frames = ReadFrames(argv[2], err);
        if (!err.empty()) {
            std::fprintf(stderr, "%s\n", err.c_str());
            return 1;
        }
        const int boxes = std::atoi(argv[3]);
        std::mt19937 rng(static_cast<unsigned>(std::atol(argv[4])));
        const int tries = std::atoi(argv[5]);
        if (!ParseOptions(argc, argv, 6, o))
            return Usage();
        for (const Frame& frame : frames) {
            std::vector<int> fixed;
            for (int c = 0; c < frame.map.w * frame.map.h; ++c)
                if (frame.map.At(c) == '.')
                    fixed.push_back(c);
            for (int t = 0; t < tries; ++t) {
                std::vector<int> targets = fixed;
                if (targets.empty())
                    targets = PickTargets(frame.map, boxes, o.targetMode, rng);
                if (!targets.empty())
                    Design(frame, targets, o, rng, argv[4]);
            }
        }
        return 0;
    }
    return Usage();
}
