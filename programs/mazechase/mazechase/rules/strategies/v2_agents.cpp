#include "v2_agents.h"

#include "factories.h"

namespace v2 {
namespace {

bool OpenForPlayer(int code) { return code != Mur && code != Porte && code != Maison; }

// The directions tried, in order, to get away from what lies in direction
// toward: the three next ones in turn, toward itself last. Without a known
// direction (NoDirection) only up, down and right are tried.
int AwayCandidate(int toward, int attempt) { return attempt < 3 ? (toward + 1 + attempt + 4) % 4 : toward; }

}  // namespace

void Ghost::Init(const Plan& plan) {
    plan_ = plan;
    goal_ = Position(10, 5);
}

Position Ghost::DrawGoal(Position here) const {
    bool any = false;
    for (int x = 1; x < PlanWidth && !any; ++x)
        for (int y = 1; y < PlanHeight && !any; ++y) any = OpenForPlayer(plan_[x][y]);
    if (!any) return here;
    for (;;) {
        Position goal(RandomInt(1, 20), RandomInt(1, 15));
        if (OpenForPlayer(plan_[goal.x][goal.y])) return goal;
    }
}

Position Ghost::Play(int x, int y, int vitamin, const View& view) {
    const Position here(x, y);
    ViewScan scan;
    ScanView(plan_, x, y, view, LookForPlayer, scan);
    if (scan.playerSeen && here != goal_) {
        if (vitamin == 0) {
            goal_ = scan.player;
            const int d = DirectionTo(plan_, here, goal_);
            if (d != NoDirection && FantomeCanEnter(plan_, Neighbour(here, d))) return Neighbour(here, d);
        } else {
            const int toward = DirectionTo(plan_, here, scan.player);
            for (int attempt = 0; attempt < 4; ++attempt) {
                const int d = AwayCandidate(toward, attempt);
                if (d == NoDirection) continue;
                const Position next = Neighbour(here, d);
                if (plan_[next.x][next.y] != Mur) return next;
            }
        }
    }
    if (here == goal_) goal_ = DrawGoal(here);
    const int d = DirectionTo(plan_, here, goal_);
    if (d == NoDirection) {
        // The flood does not reach this cell from the goal: wait here and
        // choose another goal on the next move rather than wait for ever.
        goal_ = here;
        return here;
    }
    return Neighbour(here, d);
}

void Player::Init(const Plan& plan) {
    plan_ = plan;
    reverse_ = NoDirection;
}

bool Player::Enterable(Position here, int direction) const {
    if (direction == NoDirection) return false;
    return GobbixCanEnter(plan_, Neighbour(here, direction));
}

Position Player::Play(int x, int y, int vitamin, const View& view) {
    const Position here(x, y);
    ViewScan scan;
    const int seen = ScanView(plan_, x, y, view, LookForGhosts, scan);
    MarkEmptyFromView(x, y, plan_, view);

    // The step toward source, except that the way back from a flight is
    // replaced by its opposite; the remembered way back is spent either way.
    auto towardAvoidingReverse = [&](Position source) {
        int d = DirectionTo(plan_, here, source);
        if (d != NoDirection && d == reverse_) d = Opposite(d);
        reverse_ = NoDirection;
        return d;
    };

    if (seen == ScanPellet) {
        const int d = towardAvoidingReverse(scan.pellet);
        if (Enterable(here, d)) return Neighbour(here, d);
    } else if (seen == ScanGhost && vitamin == 1) {
        const int d = DirectionTo(plan_, here, scan.ghost);
        reverse_ = NoDirection;
        if (Enterable(here, d)) return Neighbour(here, d);
    } else if (seen == ScanGhost) {
        const int toward = DirectionTo(plan_, here, scan.ghost);
        for (int attempt = 0; attempt < 4; ++attempt) {
            const int d = AwayCandidate(toward, attempt);
            if (!Enterable(here, d)) continue;
            reverse_ = Opposite(d);
            return Neighbour(here, d);
        }
    } else {
        // Column 20 and row 15 are not searched.
        for (int px = 0; px < PlanWidth - 1; ++px)
            for (int py = 0; py < PlanHeight - 1; ++py) {
                if (plan_[px][py] != Gomme) continue;
                const int d = towardAvoidingReverse(Position(px, py));
                if (Enterable(here, d)) return Neighbour(here, d);
            }
    }

    reverse_ = NoDirection;
    for (int d = 0; d < DirectionCount; ++d)
        if (Enterable(here, d)) return Neighbour(here, d);
    return here;   // walled in
}

}  // namespace v2

REGISTER_STRATEGY_VERSION(2, "Flot directionnel", v2::Ghost, v2::Player);
