/*
 * Turns the measured figures of the designed maps into report lines, one per target, in a fixed
 * order. Targets that count maps go through CountLine, which applies a predicate to each map and
 * fills in the count, the map numbers and the verdict; the medians, frame families and lulls build
 * their lines by hand. Nothing is measured here beyond combining figures: the work values arrive
 * ready in the arguments, and the limits come from the header.
 */
#include "WorkTargets.h"

#include <algorithm>

namespace ld {

// The list is taken by value because sorting reorders it. An even count averages the two middle
// values: 4, 5, 7, 9 gives h = 2 and (5 + 7) / 2 = 6.
double Median(std::vector<double> v)
{
    // Without this, an empty list would take the even branch and index before the first element.
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t h = v.size() / 2;
    return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

namespace {

// A line counting the maps that pass `counts`, met when at most `limit` do.
template <typename F>
CTargetLine CountLine(const std::string& what, const std::vector<CDesignedWork>& designed, int limit, F counts)
{
    CTargetLine l{what, 0, "<=", static_cast<double>(limit)};
    for (const CDesignedWork& d : designed)
        if (counts(d)) {
            ++l.value;
            l.maps += " " + std::to_string(d.nMap);
        }
    l.ok = l.value <= limit;
    return l;
}

// One single series has to hold the whole family: maps 7 and 8 listed in two different series give
// false.
bool InOneSeries(const std::vector<int>& family, const std::vector<std::vector<int>>& series)
{
    for (const auto& s : series)
        if (std::all_of(family.begin(), family.end(),
                        [&](int m) { return std::find(s.begin(), s.end(), m) != s.end(); }))
            return true;
    return false;
}

} // namespace

std::vector<CTargetLine> WorkTargets(const std::vector<CDesignedWork>& designed, const CWorkFigures& reference,
                                     const std::vector<std::vector<int>>& families,
                                     const std::vector<std::vector<int>>& series)
{
    std::vector<CTargetLine> lines;
    lines.push_back(CountLine("symmetric floors", designed, MAX_SYMMETRIC_FLOORS,
                              [](const CDesignedWork& d) { return d.bSymmetric; }));
    lines.push_back(CountLine("maps solved by the obvious matching", designed, MAX_OBVIOUS_MATCHING,
                              [](const CDesignedWork& d) { return d.work.bObviousMatching; }));
    lines.push_back(CountLine("maps whose opening has one legal push", designed, MAX_FORCED_OPENINGS,
                              [](const CDesignedWork& d) { return d.work.nOpenings == 1; }));
    // Both ends of a tier are inclusive, and a map outside every tier, such as 31, is not judged
    // here. A tier with no maps has median 0 and so misses its target.
    for (const CPushesPerBoxTier& tier : PUSHES_PER_BOX_TIERS) {
        std::vector<double> v;
        for (const CDesignedWork& d : designed)
            if (d.nMap >= tier.nFirst && d.nMap <= tier.nLast)
                v.push_back(d.work.PushesPerBox());
        CTargetLine l{"median pushes per box in " + std::to_string(tier.nFirst) + "-" + std::to_string(tier.nLast),
                      Median(v), ">=", tier.minMedian};
        l.ok = l.value >= tier.minMedian;
        lines.push_back(l);
    }
    lines.push_back(CountLine("maps leaving over 15 % of the floor untouched", designed, 0,
                              [](const CDesignedWork& d) { return d.work.untouchedShare > MAX_UNTOUCHED_SHARE; }));
    {
        CTargetLine l{"frame families beyond one series", 0, "=", 0};
        // With no series given, size alone decides, so a family of 5 passes and one of 6 counts.
        // Otherwise even a pair of maps counts unless one series holds both.
        for (const auto& f : families)
            if (series.empty() ? f.size() > MAX_SERIES_MAPS : !InOneSeries(f, series)) {
                ++l.value;
                l.maps += " (";
                for (size_t i = 0; i < f.size(); ++i)
                    l.maps += (i ? " " : "") + std::to_string(f[i]);
                l.maps += ")";
            }
        l.ok = l.value == 0;
        lines.push_back(l);
    }
    lines.push_back(CountLine("conveyor maps (3 boxes repeat a run of 4 pushes)", designed, 0,
                              [](const CDesignedWork& d) { return d.work.nQueueBoxes >= QUEUE_BOXES; }));
    {
        // A park is let off only where the box really waits at the far end.
        auto parked = [](const CDesignedWork& d) {
            // The wait is the least over all the map's long hauls, so one box that turns straight
            // back denies the exemption to the whole map.
            return !d.parking.empty() && d.work.nLeastHaulWait >= MIN_PARK_WAIT;
        };
        CTargetLine l =
            CountLine("out-and-back hauls of one box over 3 cells", designed, 0,
                      [&](const CDesignedWork& d) { return d.work.nLongestHaul > MAX_HAUL_CELLS && !parked(d); });
        // Parked maps were never counted above, so they are only listed with their reasons. A map
        // whose reason does not hold stays counted and gets an extra note.
        for (const CDesignedWork& d : designed)
            if (d.work.nLongestHaul > MAX_HAUL_CELLS && parked(d))
                l.exempt.push_back(std::to_string(d.nMap) + " (" + std::to_string(d.work.nLongestHaul) +
                                   " cells, waits " + std::to_string(d.work.nLeastHaulWait) + " pushes): " + d.parking);
            else if (d.work.nLongestHaul > MAX_HAUL_CELLS && !d.parking.empty())
                l.maps += " (" + std::to_string(d.nMap) + " is given as a park, but its box waits there " +
                          std::to_string(d.work.nLeastHaulWait) + " pushes)";
        lines.push_back(l);
    }
    {
        // This target is a minimum, so the operator, limit and verdict that CountLine set for a
        // maximum are all replaced below.
        CTargetLine l = CountLine("maps with 10 or more boxes", designed, 0,
                                  [](const CDesignedWork& d) { return d.work.nBoxes >= STORE_BOXES; });
        l.op = ">=";
        l.limit = MIN_STORE_MAPS;
        l.ok = l.value >= MIN_STORE_MAPS;
        lines.push_back(l);
    }
    {
        // A score equal to the reference counts as hard enough.
        CTargetLine l = CountLine("maps 7-30 as hard as map 3", designed, 0, [&](const CDesignedWork& d) {
            return d.nMap <= EARLY_LAST_MAP && d.work.Score() >= reference.Score();
        });
        l.op = ">=";
        l.limit = MIN_EARLY_AS_HARD;
        l.ok = l.value >= MIN_EARLY_AS_HARD;
        lines.push_back(l);
    }
    {
        // Only maps with a whole push graph have a whole score; the others
        // (a lower bound) are neither judged nor counted as neighbours.
        CTargetLine l{"lulls (1.5 below the median of six neighbours)", 0, "=", 0};
        std::vector<const CDesignedWork*> scored;
        for (const CDesignedWork& d : designed)
            if (d.work.bGraph)
                scored.push_back(&d);
        const int n = static_cast<int>(scored.size());
        for (int i = 0; i < n; ++i) {
            std::vector<double> around;
            // Neighbours are taken by place in the scored list, not by map number, and the window
            // is cut at both ends, so the first map has at most three.
            for (int j = std::max(0, i - LULL_NEIGHBOURS); j <= std::min(n - 1, i + LULL_NEIGHBOURS); ++j)
                if (j != i)
                    around.push_back(scored[j]->work.Score());
            // A drop of exactly 1.5 counts: around a median of 8.5, a score of 7.0 is a lull and
            // 7.1 is not.
            if (scored[i]->work.Score() <= Median(around) - MAX_LULL) {
                ++l.value;
                l.maps += " " + std::to_string(scored[i]->nMap);
            }
        }
        l.ok = l.value == 0;
        lines.push_back(l);
    }
    return lines;
}

} // namespace ld
