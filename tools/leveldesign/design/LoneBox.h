// Where a single box can still be brought to a target. A box on cell b with
// the keeper in one of the regions around it is a position; the keeper may
// push the box from any cell of its region. A cell is live when some region
// next to it gives a position from which pushes reach a target.
#pragma once

#include "DesignMap.h"

#include <vector>

namespace design {

// live[c] for every cell; walls are never live. Stored and pass marks are
// ignored: this is what the marks should describe.
std::vector<char> LoneBoxLive(const DesignMap& m, const Terrain& t);

// The same with the walls alone in mind: the box may be pushed from any side
// whose cell is floor, whether or not the keeper could get there. This is the
// looser measure; a cell it finds lost is lost under the strict one too.
std::vector<char> WallsOnlyLive(const DesignMap& m, const Terrain& t);

// Floor cells the keeper reaches from `keeper` (boxes ignored) where a lone box
// is not live (strictly, or by the walls alone) and that carry no mark after loading: pushes the guard cannot warn of.
std::vector<int> BlindSpots(const DesignMap& m, const Terrain& t, int keeper, bool strict);

}  // namespace design
