/*
 * Drives a version 7 ghost by role. On a start cell it steps up and takes a role from its column;
 * in the house it heads for the cell above the door. Outside, it chooses among stepping onto an
 * adjacent player, following its route, guarding pellets, ambushing, hiding under a vitamin and
 * roaming. Each Play records the view into memory_ and recomputes paths_ from the ghost's cell.
 * route_ holds where the ghost came from, its answer and later plans, while the flags and wait_
 * decide which branch the next move takes.
 */
#include "v7_ghost.h"

#include <climits>
#include <vector>

#include "move_rules.h"
#include "v7_sight.h"

namespace v7 {
namespace {

const Position AboveDoor(10, 5), OnDoor(10, 6), Nowhere(0, 0);
constexpr int ManyGommes = 80;            // enough pellets left to guard junctions
// Indexed by x − 8 for the start cells x = 8..11 of row 8, so x = 10 gives role 1.
constexpr int RoleOfStartColumn[4] = {2, 3, 1, 4};   // start cells (8, 8) .. (11, 8)
constexpr int TrailLostWait = 3;
// Bounds the random draws in RandomStep before it falls back to a fixed scan.
constexpr int MaxRandomDraws = 1000;

bool InHouse(Position p) { return (p.x >= 8 && p.x <= 12 && p.y >= 7 && p.y <= 8) || p == OnDoor; }
// Doors are graph cells, so paths can lead out of the house through the door.
bool IsGraphCell(int code) { return code != Mur; }
bool IsOpenForTrail(int code) { return code < Mur; }   // Rien, Gomme, Vitamine

Position FirstStepOr(const std::vector<Position>& path, Position stay) { return path.empty() ? stay : path[0]; }

}  // namespace

void RoleFantome::Init(const Plan& plan) {
    memory_ = plan;
    // tunnelAlways is set, so the tunnel edge joins the graph even when its cells do not pass.
    graph_.Build(plan, IsGraphCell, true);
    ticks_ = wait_ = 0;
    guarding_ = hidden_ = pelletDone_ = trailing_ = false;
    moved_ = false;
}

Position RoleFantome::Go(Position cell) {
    // The old answer r[1] becomes r[0], the cell the ghost came from; every planned cell then
    // becomes the new answer.
    route_.Pop();
    route_.Fill(cell);
    return cell;
}

Position RoleFantome::Answer(Position cell) {
    // r[0] is not touched here, so callers that want it moved call route_.Pop() first.
    route_.Fill(cell);
    return cell;
}

// The planned route still leads somewhere, and its next cell is a step the
// ghost can take (a route broken by a refused move is not followed for ever).
bool RoleFantome::RouteLeadsOn(Position me) const {
    // r[2] is the cell the next Pop moves into r[1]. A route filled with the ghost's own cell
    // leads nowhere.
    return route_[2] != me && IsStayOrSingleStep(me, route_[2]);
}

void RoleFantome::RecordView(Position me, const View& view) {
    for (int d = 0; d < DirectionCount; ++d)
        for (int i = 1; i <= ViewLength; ++i) {
            int code = view[d][i - 1];
            // A wall ends the ray unrecorded; a door or an agent is recorded and then ends it.
            if (code == Mur) break;
            Position cell = CellAlong(me, d, i);
            memory_[cell.x][cell.y] = code;
            if (code == Porte || code == SeenGobbix || code == SeenFantome) break;
        }
}

Position RoleFantome::Play(int x, int y, int vitamin, const View& view) {
    Position me(x, y);
    // Both counters saturate instead of overflowing.
    if (wait_ > INT_MIN) --wait_;
    if (ticks_ < INT_MAX) ++ticks_;
    // A ghost first asked away from the start cells (never in a game) starts
    // with a route that leads nowhere rather than to (0, 0).
    if (!moved_ && !(y == 8 && x >= 8 && x <= 11)) route_.Fill(me);
    moved_ = true;

    // From a start cell the ghost always steps straight up and takes its role.
    if (y == 8 && x >= 8 && x <= 11) {
        route_.Pop();
        role_ = RoleOfStartColumn[x - 8];
        return Position(x, 7);
    }
    RecordView(me, view);
    paths_.ShortestPaths(graph_, me);

    // Under a vitamin, a ghost on the door cell stays there.
    if (vitamin == 1 && me == OnDoor) return Go(me);
    if (InHouse(me)) {
        route_.Pop();
        std::vector<Position> out = paths_.PathTo(AboveDoor);
        // When no path reaches the cell above the door, the ghost stays put.
        if (out.empty()) return Answer(me);
        route_.Load(out);
        return route_[1];
    }
    Sighting player = NearestPlayer(view);
    // Clears the flags; when a ray's first cell holds the player, the ghost steps onto it.
    // Otherwise the move goes on to later rules with the route already popped.
    if (player.index == 0 && vitamin == 0) {
        pelletDone_ = trailing_ = hidden_ = false;
        route_.Pop();
        for (int d = 0; d < DirectionCount; ++d)
            if (view[d][0] == SeenGobbix) return Answer(Neighbour(me, d));
    }
    if (!Roaming() && RouteLeadsOn(me)) {
        route_.Pop();
        return route_[1];
    }
    // Many pellets left: guard the nearest one on a junction.
    if (vitamin == 0 && !guarding_ && wait_ < 1 && !pelletDone_ && CountGommes(memory_) >= ManyGommes && !Roaming()) {
        hidden_ = false;
        route_.Pop();
        Position target = NearestTurnPellet(memory_, paths_);
        if (target != Nowhere) {
            // Being one step from the target sets guarding_, so a later sighting leads to Ambush.
            if (paths_.DistanceTo(target) < 2) guarding_ = true;
            return Answer(FirstStepOr(paths_.PathTo(target), me));
        }
        // No pellet remains on a junction: pelletDone_ stops this branch on later moves, and the
        // ghost heads for the nearest pellet instead.
        pelletDone_ = true;
        Position pellet = NearestGomme(memory_, paths_, me);
        if (pellet != Nowhere) return Answer(FirstStepOr(paths_.PathTo(pellet), me));
    }
    int distance = player.index;
    if (distance == -1 || vitamin == 1) {
        if (vitamin == 1) {
            // A hidden ghost stays still for as long as the vitamin lasts.
            if (hidden_) return Answer(me);
            guarding_ = trailing_ = pelletDone_ = false;
            route_.Pop();
            Position hiding = QuadrantHidingCell(role_, memory_, paths_);
            // hidden_ is set one step short of the hiding cell, so the ghost stops once it has
            // stepped in.
            if (paths_.DistanceTo(hiding) == 1) hidden_ = true;
            return Answer(FirstStepOr(paths_.PathTo(hiding), me));
        }
    } else if (guarding_ && !Roaming()) {
        return Ambush(me, distance, view);
    }
    // Few pellets left: guard the nearest one.
    if (!pelletDone_ && !guarding_ && CountGommes(memory_) < ManyGommes && !Roaming()) {
        hidden_ = false;
        route_.Pop();
        Position pellet = NearestGomme(memory_, paths_);
        if (pellet != Nowhere) {
            // Reaching one step from the pellet sets pelletDone_, which ends this guard branch.
            if (paths_.DistanceTo(pellet) == 1) pelletDone_ = true;
            return Answer(FirstStepOr(paths_.PathTo(pellet), me));
        }
    }
    if (Roaming()) return Roam(me, view);
    return Answer(me);
}

// The player comes along the corridor: step into the side cell and wait
// there for as many moves as the player needs to pass.
Position RoleFantome::Ambush(Position me, int playerDistance, const View& view) {
    hidden_ = guarding_ = false;
    route_.Pop();
    // A player 3 cells away gives 4 waiting moves: r[1] to r[4] become the side cell, and the rest
    // stay on the ghost's cell.
    int waitMoves = playerDistance + 1;
    int along = LastRayWithPlayer(view);
    Position side;
    // The side cell is perpendicular to the player's ray: right, else left, for a vertical ray;
    // up, else down, for a horizontal one.
    if (along == Up || along == Down) {
        side = Neighbour(me, Right);
        if (IsWallOrDoor(memory_[side.x][side.y])) side = Neighbour(me, Left);
    } else {
        side = Neighbour(me, Up);
        if (IsWallOrDoor(memory_[side.x][side.y])) side = Neighbour(me, Down);
    }
    route_.Fill(me);
    wait_ = waitMoves;
    for (int i = 1; i <= waitMoves && i < RouteQueue::Length; ++i) route_[i] = side;
    return route_[1];
}

Position RoleFantome::Roam(Position me, const View& view) {
    hidden_ = false;
    Sighting player = NearestPlayer(view);
    if (!player.Seen()) {
        if (RouteLeadsOn(me)) {
            route_.Pop();
            return route_[1];
        }
        if (trailing_) {
            bool lost = false;
            Position next = FollowTrail(me, lost);
            if (!lost) return Go(next);
            // wait_ = 3 keeps the many-pellet guard branch closed for the next two moves.
            wait_ = TrailLostWait;
            trailing_ = false;
        }
        return Go(RandomStep(me));
    }
    route_.Pop();
    trailing_ = true;
    if (RandomInt(1, 20) == 1) return Answer(me);
    // The player's cell lies index + 1 steps along its ray; a player on the adjacent cell ends
    // trailing.
    int steps = player.index + 1;
    if (steps == 1) trailing_ = false;
    Position toward = CellAlong(me, LastRayWithPlayer(view), steps);
    std::vector<Position> path = paths_.PathTo(toward);
    if (path.empty()) return Answer(me);
    route_.Load(path);
    return route_[1];
}

// Along the trail of eaten corridor the player left: sets lost when the
// neighbours do not tell which way it went.
Position RoleFantome::FollowTrail(Position me, bool& lost) {
    // r[0] is where the ghost came from.
    Position from = route_[0];
    std::vector<Position> open;
    for (int d = 0; d < DirectionCount; ++d) {
        Position n = Neighbour(me, d);
        if (IsOpenForTrail(memory_[n.x][n.y])) open.push_back(n);
    }
    auto isOpen = [&](Position p) {
        for (Position o : open)
            if (o == p) return true;
        return false;
    };
    auto eatenRule = [&](size_t considered) {
        std::vector<Position> eaten;
        for (size_t i = 0; i < considered && i < open.size(); ++i)
            if (memory_[open[i].x][open[i].y] == Rien) eaten.push_back(open[i]);
        // The way is clear only when exactly two of the first considered open neighbours are
        // eaten; the ghost then takes the one it did not come from.
        if (eaten.size() != 2) {
            lost = true;
            return me;
        }
        return eaten[0] != from ? eaten[0] : eaten[1];
    };
    switch (open.size()) {
        // A dead end keeps the ghost in place; a single opening is taken even when it leads back.
        case 0: return me;
        case 1: return open[0];
        case 2: return open[0] != from ? open[0] : open[1];
        case 3:
            for (int q = 0; q < DirectionCount; ++q) {
                Position ahead = Neighbour(me, q);
                // The ghost came straight through this cell with the cell ahead open, so it takes
                // the third opening, the side branch.
                if (Neighbour(from, q) != me || !isOpen(ahead) || !isOpen(from)) continue;
                for (Position o : open)
                    if (o != from && o != ahead) return o;
            }
            return eatenRule(3);
        default: return eatenRule(4);
    }
}

// A random open neighbour, never down into the door from above it and not
// back where the ghost came from unless that is the only way.
Position RoleFantome::RandomStep(Position me) {
    auto allowed = [&](int d, bool mayGoBack) {
        Position n = Neighbour(me, d);
        if (IsWallOrDoor(memory_[n.x][n.y])) return false;
        if (me == AboveDoor && d == Down) return false;
        return mayGoBack || n != route_[0];
    };
    bool any = false;
    for (int d = 0; d < DirectionCount; ++d) any = any || allowed(d, false);
    if (any) {
        // If 1000 draws miss, the first forward direction in order is taken; with only the way
        // back open it is taken, and with none the ghost stays.
        for (int draws = 0; draws < MaxRandomDraws; ++draws) {
            int d = RandomInt(0, 3);
            if (allowed(d, false)) return Neighbour(me, d);
        }
        for (int d = 0; d < DirectionCount; ++d)
            if (allowed(d, false)) return Neighbour(me, d);
    }
    for (int d = 0; d < DirectionCount; ++d)
        if (allowed(d, true)) return Neighbour(me, d);
    return me;
}

}  // namespace v7
