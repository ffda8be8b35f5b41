/*
 * A wandering ghost and a ray-scoring player, plus the search helpers both use. The ghost goes
 * through LeaveHouse until it has stood on the door cell. After that it steps at a player in
 * sight, keeps after one lost within the last three moves, or takes a random step that avoids
 * reversing. The player's Play first runs Record to fold the view into its pellet map, then scores
 * the first 15 entries of each ray and moves toward the direction holding the top score. When it
 * sees neither pellet nor ghost and has seen no ghost for more than 9 moves, it floods a distance
 * map from the nearest remembered pellet with FloodFrom and follows it with StepTowards.
 */
#include "v11_ray_scores.h"

#include <climits>
#include <deque>

#include "factories.h"

namespace v11 {
namespace {

constexpr Position DoorCell(10, 6);
constexpr int Unreached = 1000;
// A chasing ghost whose heading is its only way out still moves: after this
// many draws it takes the player's direction, which is always open.
constexpr int MaxChaseDraws = 1000;

// No wrapping here, unlike RayCell; LeaveHouse returns this cell as the ghost's move.
Position Offset(Position at, int d) { return Position(at.x + DirectionSteps[d].x, at.y + DirectionSteps[d].y); }

// Entry i of a ray lies i + 1 cells from at, so entry 0 is the adjacent cell; the result is
// wrapped back onto the grid so it can index map_.
Position RayCell(Position at, int d, int i) {
    return Wrap(Position(at.x + DirectionSteps[d].x * (i + 1), at.y + DirectionSteps[d].y * (i + 1)));
}

// A ghost may not take this way: a wall, the door from outside, a fellow ghost.
bool Blocked(int code) { return code == Mur || code == Porte || code == SeenFantome; }

// Squared straight-line distance with no wrap, so cells across the side edge count as far apart;
// squares order cells the same as true distances.
int Distance2(Position a, Position b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

}  // namespace

// With NoDirection (5) as d the default branch lets every e through, so an agent with no heading
// yet may move any way.
bool NotReverse(int d, int e) {
    switch (d) {
        case Up: return e != Down;
        case Down: return e != Up;
        case Right: return e != Left;
        case Left: return e != Right;
        default: return true;
    }
}

Position EuclidNearest(const PelletMap& map, int key, Position at) {
    Position best(-1, -1);
    int bestDistance = INT_MAX;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (map[x][y] == key && Distance2(Position(x, y), at) < bestDistance) {
                bestDistance = Distance2(Position(x, y), at);
                best = Position(x, y);
            }
    if (bestDistance != INT_MAX) return best;
    Position drawn;
    // A draw is kept once it is walkable or at squared distance 9 or more; if all 50 fail, the
    // last draw is returned anyway.
    for (int i = 0; i < 50; ++i) {
        int dx = RandomInt(0, PlanWidth - 1);
        int dy = RandomInt(0, PlanHeight - 1);
        drawn = Position(dx, dy);
        if (map[dx][dy] != NotWalkable || Distance2(drawn, at) >= 9) break;
    }
    return Wrap(drawn);
}

// Every cell is reset first so an earlier flood never leaks in; the target gets 0 even when the
// map marks it NotWalkable, and the flood still spreads from it.
void FloodFrom(Position target, const PelletMap& map, DistanceMap& dist) {
    for (auto& column : dist.cells)
        for (int& value : column) value = Unreached;
    target = Wrap(target);
    dist[target.x][target.y] = 0;
    // Breadth first: each cell is settled once, at the depth a depth-first
    // flood that lowers it on every shorter way would end with.
    std::deque<Position> queue{target};
    while (!queue.empty()) {
        Position cell = queue.front();
        queue.pop_front();
        int depth = dist[cell.x][cell.y] + 1;
        for (int d = 0; d < DirectionCount; ++d) {
            Position n = Neighbour(cell, d);
            // NotWalkable cells are never entered, so a cell cut off by them keeps Unreached
            // (1000).
            if (map[n.x][n.y] == NotWalkable || dist[n.x][n.y] <= depth) continue;
            dist[n.x][n.y] = depth;
            queue.push_back(n);
        }
    }
}

// The first neighbour in direction order that is not farther wins, which can be one at the same
// distance as at; on the target, the only cell at 0, no neighbour qualifies and NoDirection comes
// back.
int StepTowards(Position at, const DistanceMap& dist) {
    for (int d = 0; d < DirectionCount; ++d) {
        Position n = Neighbour(at, d);
        if (dist[n.x][n.y] <= dist[at.x][at.y]) return d;
    }
    return NoDirection;
}

// ----------------------------------------------------------------- the ghost

void WandererFantome::Init(const Plan& plan) {
    plan_ = plan;
    out_ = false;
    recentlySeen_ = false;
    moves_ = 0;
    lastSighting_ = 0;
}

Position WandererFantome::Play(int x, int y, int vitamin, const View& view) {
    Position at(x, y);
    // out_ latches: once the ghost has stood on the door cell it stays true, and LeaveHouse is no
    // longer used.
    if (at == DoorCell) out_ = true;
    ++moves_;
    bool chase = vitamin == 0;
    // A sighting stays recent for 3 moves: seen on move 10, recentlySeen_ holds through move 13
    // and is dropped on move 14.
    if (moves_ - lastSighting_ > 3) recentlySeen_ = false;

    if (!out_) return LeaveHouse(at, vitamin, view);

    // Rays are scanned in direction order and the first player found wins; a wall, door or other
    // ghost ends a ray, so a player behind one is not seen.
    for (int k = 0; k < DirectionCount; ++k)
        for (int i = 0; i < ScoredEntries; ++i) {
            int code = view[k][i];
            if (code == Mur || code == Porte || code == SeenFantome) break;
            if (code != SeenGobbix) continue;
            lastSighting_ = moves_;
            recentlySeen_ = true;
            dir_ = k;
            // The scan broke on any wall, door or ghost before reaching the player, so entry 0 of
            // ray k is none of these.
            if (chase) return Neighbour(at, k);
            // Under a vitamin: anywhere but straight away from the player.
            int e = k;
            // E.g. with the player seen Up, Down is refused, and Up, Left or Right are taken only
            // where entry 0 is neither door nor wall.
            for (int draw = 0; draw < MaxChaseDraws; ++draw) {
                int drawn = RandomInt(0, 3);
                if (NotReverse(k, drawn) && view[drawn][0] != Porte && view[drawn][0] != Mur) {
                    e = drawn;
                    break;
                }
            }
            dir_ = e;
            return Neighbour(at, e);
        }

    if (recentlySeen_ && chase) {
        // Keeps after the player it has just lost, without turning back.
        RandomInt(0, 3);
        // The discarded draw just above only advances the generator; after 40 refused draws here
        // the ghost falls through to RandomStep.
        for (int draw = 0; draw < 40; ++draw) {
            int e = RandomInt(0, 3);
            if (NotReverse(dir_, e) && !Blocked(view[e][0])) {
                dir_ = e;
                return Neighbour(at, e);
            }
        }
    }
    return RandomStep(at, view);
}

Position WandererFantome::LeaveHouse(Position at, int vitamin, const View& view) {
    for (int k = 0; k < DirectionCount; ++k) {
        if (vitamin == 1 && view[k][0] == Porte) {
            // Only the ray's last entry is looked at, and a ray that stops on
            // the door right away holds a wall there: a ghost under a vitamin
            // does not take a door next to it.
            if (view[k][ViewLength - 1] == Porte) return Offset(at, k);
            continue;
        }
        // Looks up to 6 entries along the ray; a wall, ghost or player ends the look, and a door
        // seen first sends the ghost one plain step that way.
        for (int l = 0; l <= 5; ++l) {
            int code = view[k][l];
            if (code == Mur || code == SeenFantome || code == SeenGobbix) break;
            if (code == Porte) return Offset(at, k);
        }
    }
    // Down, right or left, never up.
    RandomInt(1, 3);
    // The draw above is discarded as in Play; directions 1 to 3 only, and if 40 draws all hit a
    // wall or ghost next door the ghost stays put.
    for (int draw = 0; draw < 40; ++draw) {
        int f = RandomInt(1, 3);
        if (view[f][0] != SeenFantome && view[f][0] != Mur) return Offset(at, f);
    }
    return at;
}

Position WandererFantome::RandomStep(Position at, const View& view) {
    int e = RandomInt(0, 3);
    // Redraws, up to 20 times, only while a draw is both blocked and a reversal; a draw that is
    // just one of these ends the loop.
    for (int draw = 0; draw < 20 && Blocked(view[e][0]) && !NotReverse(dir_, e); ++draw) e = RandomInt(0, 3);
    // An open, non-reversing draw is taken at once.
    if (!Blocked(view[e][0]) && NotReverse(dir_, e)) return Neighbour(at, e);
    // Otherwise any unblocked draw will do, a reversal included; after 40 blocked draws the last
    // one is returned even though blocked.
    for (int draw = 0; draw < 40 && Blocked(view[e][0]); ++draw) e = RandomInt(0, 3);
    return Neighbour(at, e);
}

// ---------------------------------------------------------------- the player

void RayScoreGobbix::Init(const Plan& plan) {
    // Only cells whose plan holds Gomme or Vitamine start walkable, at 0; every other cell starts
    // NotWalkable, and only Record's write to the player's own cell can clear that mark.
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            map_[x][y] = plan[x][y] == Gomme || plan[x][y] == Vitamine ? 0 : NotWalkable;
    dir_ = NoDirection;
    lastGhostDir_ = 0;
    moves_ = 0;
    lastGhostMove_ = 0;
}

void RayScoreGobbix::Record(Position at, const View& view) {
    for (int d = 0; d < DirectionCount; ++d) {
        // A ray whose first entry is a wall is skipped; others are read up to 15 entries or the
        // first door or wall.
        if (view[d][0] == Mur) continue;
        for (int i = 0; i < ScoredEntries; ++i) {
            int code = view[d][i];
            if (code == Porte || code == Mur) break;
            if (code == Gomme || code == Vitamine) {
                Position cell = RayCell(at, d, i);
                // Codes are stored as seen, so a pellet cell holds Gomme's value; cells marked
                // NotWalkable keep their mark.
                if (map_[cell.x][cell.y] != NotWalkable) map_[cell.x][cell.y] = code;
            }
            if (code == SeenFantome || code == SeenGobbix) break;   // the ray ends there
        }
    }
    // The player's own cell drops to 0, clearing a pellet just eaten (and any NotWalkable mark) so
    // EuclidNearest no longer picks it.
    map_[at.x][at.y] = 0;
}

Position RayScoreGobbix::Play(int x, int y, int vitamin, const View& view) {
    Position at(x, y);
    Record(at, view);
    ++moves_;
    // Read before the flag changes below: 100 with no vitamin running, else moves since it began;
    // on the first vitamin move the flag is still false so since is 100, a move later it is 1.
    int since = vitaminFlag_ ? moves_ - vitaminStart_ : 100;
    int bonus = 0;
    if (vitamin == 1)
        bonus = 1;
    else
        vitaminFlag_ = false;
    // A vitamin run starts on its first move and lasts until a move comes with vitamin not 1,
    // which clears the flag.
    if (vitamin == 1 && !vitaminFlag_) {
        vitaminStart_ = moves_;
        vitaminFlag_ = true;
    }
    // A ghost stays fresh for 9 moves after it was last seen.
    bool fresh = moves_ - lastGhostMove_ <= 9;
    bool stale = !fresh;

    int scores[DirectionCount][ScoredEntries] = {};
    bool sawFood = false, sawGhost = false;
    for (int s = 0; s < DirectionCount; ++s) {
        // Turning back costs 70 on every entry of the row; the ghost's last direction gains 20
        // under a vitamin while fresh.
        int rev = NotReverse(dir_, s) ? 0 : -70;
        int hint = s == lastGhostDir_ && fresh && vitamin == 1 ? 20 : 0;
        int t = rev + hint;
        for (int i = 0; i < ScoredEntries; ++i) {
            int code = view[s][i];
            if (code == Porte || code == Mur || code == SeenGobbix) break;
            if (code == Vitamine) {
                // Vitamins score 45 minus the index, 30 less under a vitamin: index 2, no
                // reversal, no vitamin gives 43.
                scores[s][i] = t - 30 * bonus - i + 45;
            } else if (code == Gomme) {
                // Pellets score 30 minus the index plus 0 to 10 of jitter, 8 more with empty
                // corridor behind; index 1 with Rien behind scores 37 to 47.
                scores[s][i] = RandomInt(0, 10) + t - i + 30 + (view[s][i + 1] == Rien ? 8 : 0);
                targetMode_ = false;
                sawFood = true;
            } else if (code == Rien) {
                // Empty corridor ignores distance: 15 plus 0 to 10 of jitter.
                scores[s][i] = RandomInt(0, 10) + t + 15;
            } else if (code == SeenFantome) {
                // The ghost's row scores 1000 under a vitamin, 0 otherwise, and 1500 less when
                // since is below i + 1: with since 3, a ghost at index 3 under a vitamin makes the
                // row -500.
                bool outOfReach = since < i + 1;
                stale = false;
                // The whole row up to the ghost (the ray ends on it).
                int score = (vitamin == 1 ? 1000 : 0) - (outOfReach ? 1500 : 0);
                for (int j = 0; j <= i; ++j) scores[s][j] = score;
                lastGhostDir_ = s;
                lastGhostMove_ = moves_;
                targetMode_ = false;
                sawGhost = true;
                break;
            }
        }
    }

    bool nothingSeen = !sawFood && !sawGhost;
    if (nothingSeen && at == target_) targetMode_ = false;
    // Heads for the nearest remembered pellet (key 1) through a flood from it; a target 50 random
    // draws failed to place still gets flooded.
    if (nothingSeen && stale) {
        targetMode_ = true;
        target_ = EuclidNearest(map_, 1, at);
        FloodFrom(target_, map_, dist_);
        int m = StepTowards(at, dist_);
        if (m == NoDirection) return at;   // already on the target
        Position next = Neighbour(at, m);
        // A step onto a NotWalkable cell is refused and the scores below decide instead.
        if (map_[next.x][next.y] != NotWalkable) {
            dir_ = m;
            return next;
        }
    }

    // Unscored entries stay 0, so unless every entry of every row is scored below 0, best is at
    // least 0, and when no score tops zero any row holding an unscored entry matches.
    int best = -100;
    for (const auto& row : scores)
        for (int score : row)
            if (score > best) best = score;
    // The first direction whose neighbour is walkable on map_ and whose row holds the best score
    // wins; the player stays when none does.
    for (int i = 0; i < DirectionCount; ++i) {
        Position next = Neighbour(at, i);
        if (map_[next.x][next.y] == NotWalkable) continue;
        for (int score : scores[i])
            if (score == best) {
                dir_ = i;
                return next;
            }
    }
    return at;
}

}  // namespace v11

REGISTER_STRATEGY_VERSION(11, "Scores de rayons", v11::WandererFantome, v11::RayScoreGobbix);
