#pragma once
// What the designed set must show by the measure of a person's work: few twin
// rooms, few maps the plain guess solves, few forced openings, boxes that
// travel, no unused floor, no repeated frames, conveyors or long hauls of one
// box, a few large store maps, and a climb that is hard early and has no
// lulls. Each target is one line of the report, met or not.

#include "WorkMeasure.h"

#include <string>
#include <vector>

namespace ld {

constexpr int MAX_SYMMETRIC_FLOORS = 12;
constexpr int MAX_OBVIOUS_MATCHING = 55;
constexpr int MAX_FORCED_OPENINGS = 12;         // maps whose opening has one legal push
constexpr double MAX_UNTOUCHED_SHARE = 0.15;    // of the keeper's floor, per map
constexpr int MAX_HAUL_CELLS = LONG_HAUL_CELLS; // out and back of one box
constexpr int MIN_PARK_WAIT = 3;                // pushes of other boxes a parked box waits through, at the least
constexpr int QUEUE_BOXES = 3;                  // boxes repeating one run make a conveyor
constexpr int MAX_SERIES_MAPS = 5;              // a frame family no larger than a series
constexpr int STORE_BOXES = 10;
constexpr int MIN_STORE_MAPS = 4;
constexpr int EARLY_LAST_MAP = 30;   // designed maps up to this one...
constexpr int MIN_EARLY_AS_HARD = 8; // ...at least this many as hard as the reference map
constexpr int REFERENCE_MAP = 3;
constexpr double MAX_LULL = 1.5;   // below the median of the designed neighbours
constexpr int LULL_NEIGHBOURS = 3; // on each side

struct CPushesPerBoxTier {
    int nFirst, nLast;
    double minMedian;
};
constexpr CPushesPerBoxTier PUSHES_PER_BOX_TIERS[] = {{7, 30, 4.5}, {33, 55, 5.5}, {56, 133, 6.0}};

struct CDesignedWork {
    int nMap = 0;
    CWorkFigures work;
    bool bSymmetric = false;
    // Why a long out-and-back haul is the map's point: the box has to find
    // the place where it waits while the others move. Empty for most maps;
    // a map with a reason whose boxes do wait (MIN_PARK_WAIT) is counted
    // apart, not as a haul.
    std::string parking{};
};

struct CTargetLine {
    std::string what;
    double value = 0;
    const char* op = "=";
    double limit = 0;
    bool ok = true;
    std::string maps{}; // the maps that miss it, or that count
    // Maps let off the target, each with its reason, one a line.
    std::vector<std::string> exempt{};
};

// designed: every designed map present, ascending; reference: the work of
// REFERENCE_MAP; families: groups of maps sharing a frame (FrameFamilies);
// series: the catalogue's series, one list of maps each (may be empty).
std::vector<CTargetLine> WorkTargets(const std::vector<CDesignedWork>& designed, const CWorkFigures& reference,
                                     const std::vector<std::vector<int>>& families,
                                     const std::vector<std::vector<int>>& series);

// The median of values (0 for none).
double Median(std::vector<double> values);

} // namespace ld
