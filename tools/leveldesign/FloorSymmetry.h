#pragma once
// Floors that look the same turned or mirrored ("twin rooms"), and families
// of maps drawn on one frame: the catalogue's look, measured on the floor the
// keeper reaches (FloorOverlap.h), boxes and marks left out.

#include "FloorOverlap.h"

#include <vector>

namespace ld {

// Whether the floor is its own image under a mirror or a turn.
bool IsSymmetricFloor(const CBoard& board);

// A map and another whose floors overlap this much (or more) share a frame.
constexpr double FRAME_FAMILY_OVERLAP = 0.75;

// Groups of two or more of the given maps linked by shared frames (a map in
// a group shares a frame with at least one other in it), each ascending.
std::vector<std::vector<int>> FrameFamilies(const CFloorIndex& index, const std::vector<int>& maps,
                                            const std::vector<std::array<CFloorMask, 8>>& orientations);

} // namespace ld
