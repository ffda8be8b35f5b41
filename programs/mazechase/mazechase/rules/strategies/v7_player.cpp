/*
 * The player keeps two copies of the maze: memory_, rewritten from each view with ghosts marked,
 * and lastKnown_, which holds the same cells without ghost marks so that old marks can be undone
 * on the next move. Play refreshes memory_ first, then picks one case: step back off a vitamin
 * just eaten, run for a vitamin when a ghost is adjacent, stand still, charge under a vitamin, or
 * graze. Each case pops route_ once, then fills it with the chosen cell through Go or Answer.
 * Graph A and graph B are rebuilt and searched from the player's cell before any pathfinding.
 */
#include "v7_player.h"

#include "move_rules.h"
#include "v7_sight.h"

namespace v7 {
namespace {

const Position Nowhere(0, 0);
constexpr int Far = 100;

// Graph A lets the player through every code below Mur; graph B also stops at Vitamine, so paths
// in B never cross a vitamin cell.
bool PassesA(int code) { return code < Mur; }
bool PassesB(int code) { return code < Vitamine; }

// Neighbours are listed in direction order, so callers that fall back on open[0] take the first
// open direction.
std::vector<Position> OpenNeighbours(const Plan& memory, Position me) {
    std::vector<Position> open;
    for (int d = 0; d < DirectionCount; ++d) {
        Position n = Neighbour(me, d);
        if (memory[n.x][n.y] < Mur) open.push_back(n);
    }
    return open;
}

}  // namespace

// Both copies start as the given plan, and both graphs are built once on it so the graphs exist
// before the first move.
void GraphGobbix::Init(const Plan& plan) {
    memory_ = lastKnown_ = plan;
    committed_ = false;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (plan[x][y] == Rien) route_.Fill(Position(x, y));
    ListVitamins();
    graphA_.Build(memory_, PassesA, false);
    graphB_.Build(memory_, PassesB, false);
}

Position GraphGobbix::Go(Position cell) {
    route_.Pop();
    route_.Fill(cell);
    return cell;
}

Position GraphGobbix::Answer(Position cell) {
    route_.Fill(cell);
    return cell;
}

void GraphGobbix::ListVitamins() {
    vitamins_.clear();
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (memory_[x][y] == Vitamine) vitamins_.push_back(Position(x, y));
}

// memory_ changes on every move through views and danger marks, so both graphs are rebuilt before
// distances from the current cell are computed.
void GraphGobbix::RebuildGraphs(Position me) {
    graphA_.Build(memory_, PassesA, false);
    graphB_.Build(memory_, PassesB, false);
    pathsA_.ShortestPaths(graphA_, me);
    pathsB_.ShortestPaths(graphB_, me);
}

// A ray that comes round to the player ends there: its own cell is Rien, and
// marking it otherwise would cut it out of its graphs.
void GraphGobbix::RecordView(Position me, const View& view) {
    for (int d = 0; d < DirectionCount; ++d)
        for (int i = 1; i <= ViewLength; ++i) {
            // Index i - 1 of a ray holds the cell i steps away, which matches CellAlong(me, d, i).
            int code = view[d][i - 1];
            // A wall, a door or the player ends the ray unwritten; a ghost is written and then
            // ends it, since what lies beyond was not seen this move.
            if (code == Mur || code == Porte || code == SeenGobbix) break;
            Position cell = CellAlong(me, d, i);
            memory_[cell.x][cell.y] = code;
            if (code == SeenFantome) break;
        }
}

Position GraphGobbix::Play(int x, int y, int vitamin, const View& view) {
    Position me(x, y);
    // The player's own cell is stored as Rien, because whatever was on it has been eaten.
    memory_[x][y] = Rien;
    // Ghost marks from earlier moves, and danger marks left by Graze, are put back to the code
    // lastKnown_ holds, before the new view adds fresh ghost marks.
    for (int cy = 1; cy < PlanHeight; ++cy)
        for (int cx = 0; cx < PlanWidth; ++cx)
            if (memory_[cx][cy] == SeenFantome) memory_[cx][cy] = lastKnown_[cx][cy];
    RecordView(me, view);
    // lastKnown_ skips SeenFantome cells, so it keeps the code from before a ghost arrived; danger
    // marks are added after this copy and so revert on the next move.
    for (int cx = 0; cx < PlanWidth; ++cx)
        for (int cy = 0; cy < PlanHeight; ++cy)
            if (memory_[cx][cy] != SeenFantome) lastKnown_[cx][cy] = memory_[cx][cy];

    // Just ate a vitamin with no ghost around: back where it came from (only
    // when that is a step away; otherwise the player would stay on the
    // vitamin's cell for ever, its list never updated).
    bool onVitamin = false;
    // vitamins_ still lists the cells from the previous move, so this is true on the move after
    // the player reaches a vitamin cell.
    for (Position v : vitamins_) onVitamin = onVitamin || v == me;
    if (onVitamin) {
        bool ghostNext = false;
        for (int d = 0; d < DirectionCount; ++d) {
            Position n = Neighbour(me, d);
            ghostNext = ghostNext || memory_[n.x][n.y] == SeenFantome;
        }
        // route_[0] is read as the cell the player came from; the player goes back only when that
        // cell is one step away and no ghost is adjacent.
        Position back = route_[0];
        if (!ghostNext && back != me && IsStayOrSingleStep(me, back)) {
            committed_ = true;
            return Go(back);
        }
    }
    // Graph B blocks vitamin cells, so it is rebuilt only when the list's size changes.
    size_t before = vitamins_.size();
    ListVitamins();
    if (vitamins_.size() != before) graphB_.Build(memory_, PassesB, false);

    // With no vitamin active, a ghost on the next cell (distance 0) starts a run for a vitamin,
    // and a ghost at distance 1 keeps the player on its own cell.
    if (vitamin == 0) {
        int ghost = GhostDistance(view, me);
        if (ghost == 0 && !vitamins_.empty()) return RunToVitamin(me);
        if (ghost == 1) {
            route_.Pop();
            return Answer(me);
        }
    } else {
        Position answer;
        if (UnderVitamin(me, view, answer)) return answer;
    }
    return Graze(me, view);
}

// A ghost is next to the player: run for the nearest vitamin that no ghost stands on.
Position GraphGobbix::RunToVitamin(Position me) {
    route_.Pop();
    RebuildGraphs(me);
    Position best = Nowhere;
    int bestDistance = Far;
    for (Position v : vitamins_) {
        if (memory_[v.x][v.y] == SeenFantome) continue;
        // Distances come from graph A, the only graph in which vitamin cells can be reached; only
        // values below Far can be chosen.
        int distance = pathsA_.DistanceTo(v);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = v;
        }
    }
    std::vector<Position> path = bestDistance < Far ? pathsA_.PathTo(best) : std::vector<Position>();
    if (!path.empty()) {
        route_.Load(path);
        // Committing when the next step is a vitamin makes UnderVitamin follow the loaded route on
        // the moves after.
        if (memory_[route_[1].x][route_[1].y] == Vitamine) committed_ = true;
        return route_[1];
    }
    // When no vitamin can be reached, the player takes the first open neighbour, or stays put when
    // it is boxed in.
    std::vector<Position> open = OpenNeighbours(memory_, me);
    return Answer(open.empty() ? me : open[0]);
}

// Under a vitamin: charge a ghost in sight, or carry on with the plan in
// hand. False when the default grazing applies.
bool GraphGobbix::UnderVitamin(Position me, const View& view, Position& answer) {
    // Rays stop at vitamins here, so a ghost behind a vitamin cannot be charged.
    Sighting ghost = NearestGhost(view, me, true);
    if (ghost.Seen()) {
        route_.Pop();
        // A ghost at index 0 is taken in one step, so nothing remains to commit to; a farther
        // ghost keeps the charge going over later moves.
        committed_ = ghost.index != 0;
        // Index 2 means the ghost is 3 cells away; route entries 1 to 3 get the cells along the
        // ray, cut short at the queue's length.
        int steps = ghost.index + 1;
        route_.Fill(CellAlong(me, ghost.direction, steps));
        for (int i = 1; i <= steps && i < RouteQueue::Length; ++i) route_[i] = CellAlong(me, ghost.direction, i);
        answer = route_[1];
        return true;
    }
    if (!committed_) return false;
    if (me == route_[2]) {
        // At the end of the plan: go on along a corridor, not back, not onto a vitamin.
        std::vector<Position> open = OpenNeighbours(memory_, me);
        // A corridor continuation is chosen only when exactly two neighbours are open; otherwise
        // grazing decides.
        if (open.size() != 2) return false;
        if (open[0] == route_[0] && memory_[open[1].x][open[1].y] != Vitamine) {
            answer = Go(open[1]);
            return true;
        }
        if (memory_[open[0].x][open[0].y] != Vitamine) {
            answer = Go(open[0]);
            return true;
        }
        // Both ways are blocked by vitamins, so the commitment is dropped and grazing takes over.
        committed_ = false;
        return false;
    }
    // The plan still has steps: pop and take its next cell.
    route_.Pop();
    answer = route_[1];
    return true;
}

// The default: mark the cells around seen ghosts as dangerous, then eat the
// nearest pellet that avoids them.
Position GraphGobbix::Graze(Position me, const View& view) {
    route_.Pop();
    for (int d = 0; d < DirectionCount; ++d)
        for (int i = 0; i < ViewLength; ++i) {
            int code = view[d][i];
            // A ghost at index i stands i + 1 cells away. Pellets beside it lose their Gomme code,
            // so they cannot be chosen as targets, and they are cut from graph B when it is
            // rebuilt.
            if (code == SeenFantome) {
                Position ghost = CellAlong(me, d, i + 1);
                for (int n = 0; n < DirectionCount; ++n) {
                    Position around = Neighbour(ghost, n);
                    if (memory_[around.x][around.y] == Gomme) memory_[around.x][around.y] = SeenFantome;
                }
                break;
            }
            if (code == Mur || code == Porte || code == SeenGobbix) break;
        }
    RebuildGraphs(me);

    ClusterSizes clusters = PelletClusters(memory_);
    Position chosen = Nowhere;
    int best = Far, bestCluster = 0;
    bool anyGomme = false;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            Position cell(x, y);
            if (memory_[x][y] != Gomme || cell == me) continue;
            anyGomme = true;
            int distance = pathsB_.DistanceTo(cell);
            // Ties on distance go to the smaller group. For example, two pellets at distance 4,
            // one alone (0) and one among five (4), lead to the lone pellet; full ties keep the
            // first cell in scan order.
            if (distance < best || (distance == best && clusters[cell] < bestCluster)) {
                best = distance;
                bestCluster = clusters[cell];
                chosen = cell;
            }
        }
    if (chosen != Nowhere) {
        std::vector<Position> path = pathsB_.PathTo(chosen);
        return Answer(path.empty() ? me : path[0]);
    }
    // Pellets remain but none is reachable: step into the first open direction shown by the view,
    // or stay put.
    if (anyGomme) {
        for (int d = 0; d < DirectionCount; ++d)
            if (view[d][0] < Mur) return Answer(Neighbour(me, d));
        return Answer(me);
    }
    // When no pellet is left, the player heads for the nearest vitamin through graph A.
    Position vitamin = Nowhere;
    int nearest = Far;
    for (Position v : vitamins_) {
        int distance = pathsA_.DistanceTo(v);
        if (distance < nearest) {
            nearest = distance;
            vitamin = v;
        }
    }
    if (nearest < Far) {
        std::vector<Position> path = pathsA_.PathTo(vitamin);
        if (!path.empty()) return Answer(path[0]);
    }
    return me;
}

}  // namespace v7
