// voskel-cli: the game's core from a shell (print maps, catalogue figures, run the solver).
#include "cli/Commands.h"

#include <cstdio>
#include <cstring>

namespace {

// The text goes to stderr, so standard output stays free for results; the return value 2 becomes
// the exit code.
int Usage()
{
    // The helper range is plain text here, while CliSolve checks against
    // CSolverVariant::MAX_HELPERS, so a change to that limit needs this text edited too.
    std::fprintf(stderr,
                 "usage: voskel-cli map N           print map N as stored in the catalogue\n"
                 "       voskel-cli catalogue [--solutions FILE]\n"
                 "                                  figures of every map and of the whole catalogue,\n"
                 "                                  with FILE's shipped solutions replayed\n"
                 "       voskel-cli solve N         run the game's solver on map N\n"
                 "       voskel-cli solve --all [--jobs J] [--push-lists]\n"
                 "                                  every map, J searches at a time (default: one per core\n"
                 "                                  this process may use), with each map's pushes if asked\n"
                 "   measurement flags, for timing the solver rather than for play:\n"
                 "       voskel-cli solve N --helpers H\n"
                 "                                  map N with H helper threads (0 to 4) instead of the game's count\n"
                 "       voskel-cli solve N --resident\n"
                 "                                  the game's resident size before and after searches of map N\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a subcommand argv[1] is null, which strcmp must not be given.
    if (argc < 2)
        return Usage();
    const char* cmd = argv[1];
    // Each subcommand gets only what follows its name: for "voskel-cli solve 5 --resident", argc 4
    // becomes 2 and argv[0] is "5", not a program name.
    if (std::strcmp(cmd, "map") == 0)
        return CliMap(argc - 2, argv + 2);
    if (std::strcmp(cmd, "catalogue") == 0)
        return CliCatalogue(argc - 2, argv + 2);
    if (std::strcmp(cmd, "solve") == 0)
        return CliSolve(argc - 2, argv + 2);
    // An unknown word ends here; the match is exact and case-sensitive.
    return Usage();
}
