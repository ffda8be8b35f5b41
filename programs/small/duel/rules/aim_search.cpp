/*
 * Searches a grid of candidate clicks by flying full shots. Clicks are tried farthest from the
 * shooter first, because launch speed grows with click distance. FindHit tightens its step limit
 * so that each later hit must be strictly quicker. HitShare counts the hits over the whole grid.
 */
#include "aim_search.h"

#include <algorithm>
#include <vector>

namespace {

struct Click {
    int x, y;
    double far;
};

// Spacing 4 gives 128 by 128 = 16384 clicks. stable_sort keeps row order among equal distances, so
// the search is repeatable.
std::vector<Click> Grid(int shooter, int spacing) {
    Vec2 from = ShooterOf(shooter).position;
    std::vector<Click> clicks;
    for (int y = 0; y < DuelWindowSize; y += spacing)
        for (int x = 0; x < DuelWindowSize; x += spacing)
            clicks.push_back({x, y, (Vec2(x, y) - from).Length()});
    std::stable_sort(clicks.begin(), clicks.end(), [](const Click& a, const Click& b) { return a.far > b.far; });
    return clicks;
}

}  // namespace

Aim FindHit(const Discs& discs, int shooter, int spacing, int quickEnough, int maxSteps) {
    // steps starts at maxSteps + 1, so the first limit is maxSteps; after a 4000-step hit, later
    // flights are capped at 3999.
    Aim best{false, 0, 0, maxSteps + 1};
    for (const Click& c : Grid(shooter, spacing)) {
        ShotResult r = SimulateShot(discs, shooter, c.x, c.y, std::min(maxSteps, best.steps - 1));
        if (r.hit) {
            best = {true, c.x, c.y, r.steps};
            if (r.steps <= quickEnough) break;
        }
    }
    return best;
}

double HitShare(const Discs& discs, int shooter, int spacing) {
    int hits = 0, all = 0;
    for (const Click& c : Grid(shooter, spacing)) {
        hits += SimulateShot(discs, shooter, c.x, c.y).hit ? 1 : 0;
        all++;
    }
    // Assumes a positive spacing, which makes the grid hold at least the click (0, 0), so all is
    // never zero.
    return double(hits) / all;
}
