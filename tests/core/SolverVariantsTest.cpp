// Every variant of the search commits the same states as the plain one, in
// the same order, with the same links, and ends the same way.
#include "SolverTestHelpers.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace solver_test;

namespace {

struct CVariantCase {
    std::string name;
    CSolverInput input;
    uint32_t nMaxStates;
};

void ExpectSameSearches(const CVariantCase& c)
{
    SCOPED_TRACE(c.name);
    CReferenceSearch plain(c.input, CReferenceForm::Plain(), c.nMaxStates);
    ASSERT_TRUE(plain.InitSolver());
    const ESearchEnd plainEnd = plain.SearchPushes(RunCommand());
    const uint32_t nPlainCursor = plain.CursorSlot();
    const std::vector<uint8_t> plainPool(plain.State(0), plain.State(0) + plain.StateCount() * plain.StateSize());
    std::vector<uint8_t> plainPushes;
    if (plainEnd == ESearchEnd::SOLVED)
        for (const auto& p : plain.ExtractSolution())
            plainPushes.insert(plainPushes.end(), {uint8_t(p->x0), uint8_t(p->y0), uint8_t(p->x1), uint8_t(p->y1)});

    for (const CReferenceForm& variant : AllVariants()) {
        SCOPED_TRACE(VariantName(variant));
        CReferenceSearch other(c.input, variant, c.nMaxStates);
        ASSERT_TRUE(other.InitSolver());
        EXPECT_EQ(other.SearchPushes(RunCommand()), plainEnd);
        ASSERT_EQ(other.StateCount(), plain.StateCount());
        EXPECT_EQ(other.CursorSlot(), nPlainCursor);
        const std::vector<uint8_t> pool(other.State(0), other.State(0) + other.StateCount() * other.StateSize());
        if (pool != plainPool) {
            for (uint32_t s = 0; s < other.StateCount(); ++s)
                ASSERT_EQ(std::memcmp(other.State(s), &plainPool[s * plain.StateSize()], plain.StateSize()), 0)
                    << "first different state: " << s;
        }
        if (plainEnd == ESearchEnd::SOLVED) {
            std::vector<uint8_t> pushes;
            for (const auto& p : other.ExtractSolution())
                pushes.insert(pushes.end(), {uint8_t(p->x0), uint8_t(p->y0), uint8_t(p->x1), uint8_t(p->y1)});
            EXPECT_EQ(pushes, plainPushes);
        }
    }
}

} // namespace

TEST(SolverVariants, SameStatesOnTheSmallerMaps)
{
    CFakePlatform platform;
    for (int nMap : {1, 2, 3, 4, 5, 11, 31, 32, 70, 98, 134})
        ExpectSameSearches({"map " + std::to_string(nMap), CatalogueInput(nMap), SOLVER_MAX_STATES});
}

TEST(SolverVariants, SameStatesUpToACapOnTheLargerMaps)
{
    CFakePlatform platform;
    // Far into the search of maps whose pools fill up or nearly so; the plain
    // form's pass over the pool limits how far.
    for (int nMap : {6, 9, 20, 92})
        ExpectSameSearches({"map " + std::to_string(nMap), CatalogueInput(nMap), 3000});
}

TEST(SolverVariants, SameFullPoolsInBothIndexedFormsOnTheLargerMaps)
{
    // Beyond the plain form's reach: the game's form against the region-tree
    // one over whole searches, the pool filled or nearly so.
    CFakePlatform platform;
    for (int nMap : {6, 9, 20, 92}) {
        SCOPED_TRACE(nMap);
        const CSolverInput input = CatalogueInput(nMap);
        CReferenceSearch tree(input, CReferenceForm::RegionTree());
        CSolverSearch fast(input, CSolverVariant::OneCore());
        ASSERT_TRUE(tree.InitSolver());
        ASSERT_TRUE(fast.InitSolver());
        EXPECT_EQ(fast.SearchPushes(RunCommand()), tree.SearchPushes(RunCommand()));
        ASSERT_EQ(fast.StateCount(), tree.StateCount());
        EXPECT_GT(fast.StateCount(), 200000u);
        EXPECT_EQ(fast.CursorSlot(), tree.CursorSlot());
        for (uint32_t s = 0; s < fast.StateCount(); ++s)
            ASSERT_EQ(std::memcmp(fast.State(s), tree.State(s), fast.StateSize()), 0) << "first different state: " << s;
    }
}

TEST(SolverVariants, SameStatesOnHandMadeMaps)
{
    CFakePlatform platform;
    const std::vector<std::pair<std::string, std::vector<std::string>>> maps = {
        // Boxes that cut a winding region in two, over and over.
        {"corridors",
         // clang-format off
         {"++++++++++",
          "+^  + .  +",
          "+ # +  # +",
          "+ ++++ + +",
          "+  #     +",
          "++ + ++#.+",
          "+.   +   +",
          // clang-format on
          "++++++++++"}},
        // One open room: few cut cells, many ways round.
        {"room",
         // clang-format off
         {"++++++++",
          "+      +",
          "+ #  # +",
          "+  ^   +",
          "+ .##. +",
          "+   .. +",
          // clang-format on
          "++++++++"}},
        // Junctions and a ring: a box pushed into a junction cuts off the
        // branch behind it (cells of larger index among them), one pushed
        // round the ring parts nothing.
        {"junctions",
         // clang-format off
         {"+++++++++++",
          "+^   #   .+",
          "+ +++ +++ +",
          "+ + #   + +",
          "+ + +++ + +",
          "+  #  #  .+",
          "+++ +++ +++",
          "+.     #.++",
          // clang-format on
          "+++++++++++"}},
        // Pockets the keeper can only enter once a box has moved.
        {"pockets",
         // clang-format off
         {"+++++++++",
          "+ + + + +",
          "+ # # # +",
          "+^  .  .+",
          "+ # # # +",
          "+ + + +.+",
          // clang-format on
          "+++++++++"}},
    };
    for (const auto& [name, rows] : maps) {
        ExpectSameSearches({name, RowsInput(rows, true), SOLVER_MAX_STATES});
        // Without the marking pass the searches grow large; their beginning will do.
        ExpectSameSearches({name + " without dead squares", RowsInput(rows), 2500});
    }
}

TEST(SolverVariants, SameStatesOnDamagedMaps)
{
    // Cells at random: no keeper, several keepers, keepers and boxes on the
    // map's edge, open edges. Nothing the catalogue holds, but the searches
    // must stay inside their grids and still agree.
    CFakePlatform platform;
    std::mt19937 rng(20240611);
    const char codes[] = "+- *.#@^$";
    for (int n = 0; n < 400; ++n) {
        std::vector<std::string> rows(1 + rng() % GRID_ROWS);
        const size_t nCols = 1 + rng() % GRID_COLS;
        for (std::string& row : rows)
            for (size_t x = 0; x < nCols; ++x)
                row += rng() % 3 ? ' ' : codes[rng() % 9];
        ExpectSameSearches({"damaged map " + std::to_string(n), RowsInput(rows), 300});
    }
}
