// Random rooms built from small wall pieces inside a walled rectangle, and the
// helpers that turn a room plus boxes, targets and keeper into catalogue rows.
#pragma once
#include <random>

#include <string>
#include <vector>

namespace ld {

struct RoomStyle {
    double wallShare = 0.25; // share of the inner cells that become wall pieces
    int cornerCuts = 2;      // corners cut off the outline, at most
    int maxOpen2x2 = 6;      // open 2 x 2 floor squares allowed
    int maxDeadEnds = 2;     // floor cells with three walls around
};

// A w x h grid of '+' and ' ' whose floor is connected, touches every side
// of the inner rectangle and obeys the style. Empty when no room was found.
std::vector<std::string> GenerateRoom(int w, int h, const RoomStyle& style, std::mt19937& rng, int attempts = 200);

// Rows with boxes, targets and keeper filled in (cells numbered y * 20 + x,
// as CellOf numbers them; rooms fit the grid); walls that touch no floor become outside cells, and every
// floor cell the game's dead-square pass marks is stored as '*'.
std::vector<std::string> Compose(const std::vector<std::string>& room, const std::vector<int>& targets,
                                 const std::vector<int>& boxes, int keeper);

} // namespace ld
