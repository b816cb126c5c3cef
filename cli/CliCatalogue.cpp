// voskel-cli catalogue [--solutions FILE]: the figures of every map of the
// compiled catalogue (size, boxes, stored marks, marks the pass adds at load,
// and with a solutions file the pushes of each shipped solution), then every
// figure the whole catalogue must show, each against its required value.
// Needs nothing but the program itself, so it runs from an installed tree.
#include "cli/Commands.h"

#include "board/Catalogue.h"
#include "board/CatalogueCheck.h"
#include "board/CatalogueText.h"

#include <cstdio>
#include <cstring>
#include <string>

int CliCatalogue(int argc, char** argv)
{
    const char* pszSolutions = nullptr;
    if (argc == 2 && std::strcmp(argv[0], "--solutions") == 0)
        pszSolutions = argv[1];
    else if (argc != 0) {
        std::fprintf(stderr, "usage: voskel-cli catalogue [--solutions FILE]\n");
        return 2;
    }
    std::map<int, std::string> solutions;
    if (pszSolutions) {
        std::string error;
        if (!ReadSolutionsFile(pszSolutions, solutions, error)) {
            std::fprintf(stderr, "voskel-cli: %s\n", error.c_str());
            return 2;
        }
    }
    std::vector<std::string> codes;
    for (int n = 1; n <= MAP_COUNT; ++n)
        codes.emplace_back(GetCatalogueMap(n), MAP_CELLS);
    const std::vector<CMapFacts> facts = MeasureCatalogue(codes, pszSolutions ? &solutions : nullptr);

    std::printf("map  cols rows boxes stored added pushes\n");
    for (const CMapFacts& f : facts) {
        const std::string pushes = pszSolutions ? std::to_string(f.nPushes) : "-";
        std::printf("%3d  %4d %4d %5d %6d %5d %6s\n", f.nMap, f.nCols, f.nRows, f.nBoxes, f.nStored, f.nAdded,
                    pushes.c_str());
    }
    bool allOk = true;
    std::printf("\n");
    for (const CCatalogueFigure& f : CatalogueFigures(facts, pszSolutions != nullptr)) {
        allOk = allOk && f.Ok();
        const std::string required = (f.atLeast ? "at least " : "") + std::to_string(f.required);
        std::printf("%-46s %6ld  required %-12s %s\n", f.name.c_str(), f.value, required.c_str(),
                    f.Ok() ? "ok" : "FAIL");
    }
    return allOk ? 0 : 1;
}
