/*
 * The ghost plays in modes. Its first move sets its role from its start column and starts in
 * Leaving or Corner. Each move spreads and corrects its belief maps of the player and of the
 * ghosts, updates the value map, and switches modes as a vitamin starts or ends. It then leaves
 * the house, flees, or hunts and patrols. vitaminCounter_ falls by 2 per move and sizes how long
 * flight must last.
 */
#include "v8_agents.h"

#include <algorithm>

namespace v8 {
namespace {

constexpr int VitaminMoves = 35;
// Beliefs older than this are too stale to hunt on.
constexpr int FreshBelief = 11;
constexpr int FewGuardCells = 20;

bool IsCorridor(int code) { return code == Rien || code == Gomme || code == Vitamine; }

Position StepTowards(const Plan& plan, Position at, Position target) {
    return Stepped(at, FirstStep(plan, at, target));
}

// Each role's corner; role 0 has none.
bool CornerOfRole(int role, Position& corner) {
    static const Position corners[4] = {Position(1, 1), Position(1, 14), Position(19, 1), Position(19, 14)};
    if (role < 1 || role > 4) return false;
    corner = corners[role - 1];
    return true;
}

}  // namespace

void MapFantome::Init(const Plan& plan) {
    plan_ = plan;
    mode_ = NotStarted;
}

void MapFantome::Start(int x, int vitamin) {
    // Role 1 to 4 follows the start column: x = 8 gives role 1 and x = 11 gives role 4; other
    // columns give 0.
    vitaminCounter_ = vitamin ? VitaminMoves : 0;
    playerMap_.Reset(plan_, true, false);
    ghostsMap_.Reset(plan_, false, true);
    values_ = StartValues(plan_, false);
    mode_ = vitamin ? Leaving : Corner;
    // The ghosts start side by side in the house, one role each.
    role_ = (x >= 8 && x <= 11) ? x - 7 : 0;
}

Position MapFantome::LeaveHouse(Position at) const {
    // Step 4 is used while x is below 10 and step 2 while it is above; at x = 10 step 1 is used
    // while y exceeds 6, else the ghost stays.
    if (at.x < 10) return Stepped(at, 4);
    if (at.x > 10) return Stepped(at, 2);
    return at.y > 6 ? Stepped(at, 1) : at;
}

Position MapFantome::StepAwayFromGhosts(Position at) const {
    std::vector<Source> ghosts;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            int value = ghostsMap_.Values()[x][y];
            // Belief values 1 to 4 mark recent ghost sightings; the neighbour farthest from them
            // is chosen, ties going to the first.
            if (value >= 1 && value <= 4) ghosts.push_back({Position(x, y), 0});
        }
    IntGrid distance = DistancesFrom(plan_, ghosts, Unreachable);
    Position best = at;
    int bestDistance = -1;
    for (const Move& move : Neighbours(plan_, at, true))
        if (distance.at(move.cell) > bestDistance) {
            bestDistance = distance.at(move.cell);
            best = move.cell;
        }
    return best;
}

Position MapFantome::Flee(Position at) {
    const IntGrid& player = playerMap_.Values();
    const int freshest = SmallestAbove(player, 0, NoSighting);

    // Where the player could be first: every possible cell starts at 1.
    std::vector<Source> possible;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (player[x][y] != 0) possible.push_back({Position(x, y), 1});
    IntGrid playerFirst = DistancesFrom(plan_, possible, Unreachable);

    // The cells this ghost reaches first, moving every other tick.
    IntGrid mine;
    mine.Fill(0);
    mine.at(at) = 1;
    std::vector<Position> wave{at};
    int farthest = 1;
    for (size_t i = 0; i < wave.size(); ++i) {
        Position cell = wave[i];
        // The wave is read in order of its values, so farthest ends as the largest value kept.
        farthest = mine.at(cell);
        for (const Move& move : Neighbours(plan_, cell, false)) {
            if (mine.at(move.cell) != 0) continue;
            int reach = playerFirst.at(move.cell);
            // A cell is kept when the ghost gets there before the player could, or when the
            // vitamin runs out first. For example, from a cell at 1 the next cell gets 3 and is
            // kept if the player's reach there is 4 or more.
            if (mine.at(cell) + 2 < reach || vitaminCounter_ + 1 < reach) {
                mine.at(move.cell) = mine.at(cell) + 2;
                wave.push_back(move.cell);
            }
        }
    }
    Plan safe = plan_;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (mine[x][y] == 0) safe[x][y] = Mur;

    // The player is freshly seen and the safe area reaches no further than the vitamin's remaining
    // moves (at most 10).
    if (freshest == 1 && farthest <= std::min(vitaminCounter_ + 1, 10)) {
        // Cornered with the player in sight: slip past it sideways.
        Position playerCell = NearestInWindow(plan_, at, player, 1, 9);
        int towards = FirstStep(plan_, at, playerCell);
        if (towards == 0) return at;
        // For towards = 1, after = 2, before = 4 and back = 3; for towards = 4, after = 1, before
        // = 3 and back = 2.
        const int after = towards % 4 + 1, before = (towards + 2) % 4 + 1, back = (towards + 1) % 4 + 1;
        for (int step : {after, before}) {
            Position cell = Stepped(at, step);
            if (IsCorridor(plan_[cell.x][cell.y])) return cell;
        }
        return Stepped(at, back);
    }

    Position target = NearestInWindow(safe, at, mine, farthest, 9);
    if (target == at) {
        if (SmallestAbove(ghostsMap_.Values(), 0, NoSighting) > 5) return at;
        return StepAwayFromGhosts(at);
    }
    return StepTowards(safe, at, target);
}

Position MapFantome::HuntOrPatrol(Position at) {
    const IntGrid& player = playerMap_.Values();
    const int freshness = SmallestAbove(player, 0, NoSighting);
    // A belief of 11 or less is hunted: the ghost heads for the nearest cell with that freshness.
    if (freshness <= FreshBelief) return StepTowards(plan_, at, NearestInWindow(plan_, at, player, freshness, 9));

    if (mode_ == Corner) {
        Position corner;
        if (CornerOfRole(role_, corner)) {
            Position answer = StepTowards(plan_, at, corner);
            if (answer == corner) mode_ = Guard;
            // A corner that cannot be reached is given up for guarding.
            if (answer != at || at == corner) return answer;
        }
        mode_ = Guard;
    }

    Position target = NearestInWindow(plan_, at, values_, GuardMark, 9);
    if (target == NoCell) {
        int marked = 0;
        for (int x = 0; x < PlanWidth; ++x)
            for (int y = 0; y < PlanHeight; ++y)
                if (values_[x][y] > 100 && values_[x][y] < 500) {
                    values_[x][y] = GuardMark;
                    ++marked;
                }
        if (marked < FewGuardCells) mode_ = GuardFew;
        target = NearestInWindow(plan_, at, values_, GuardMark, 9);
    }
    if (target == at) {
        // On its target, the ghost steps to its first open neighbour to keep moving.
        std::vector<Move> moves = Neighbours(plan_, at, false);
        return moves.empty() ? at : moves.front().cell;
    }
    return StepTowards(plan_, at, target);
}

Position MapFantome::Play(int x, int y, int vitamin, const View& view) {
    const Position at(x, y);
    last_ = at;
    lastView_ = view;
    if (mode_ == NotStarted) Start(x, vitamin);

    // The counter follows the vitamin flag: it drops to 0 when the flag clears and restarts at 35
    // when a vitamin begins.
    if (vitaminCounter_ != 0 && vitamin == 0) vitaminCounter_ = 0;
    if (vitaminCounter_ == 0 && vitamin == 1) vitaminCounter_ = VitaminMoves;

    // Under a vitamin the player moves twice between two of our moves.
    playerMap_.Spread(plan_);
    if (vitaminCounter_ != 0) playerMap_.Spread(plan_);
    playerMap_.Observe(at, view);
    ghostsMap_.Spread(plan_);
    ghostsMap_.Observe(at, view);
    UpdateValues(values_, at, view, plan_);

    if ((mode_ == Leaving || mode_ == Flight) && vitaminCounter_ == 0) mode_ = Guard;
    if ((mode_ == Guard || mode_ == Corner || mode_ == GuardFew) && vitaminCounter_ != 0) {
        int here = plan_[x][y];
        // In the house or on its door the ghost leaves first; anywhere else it flees.
        mode_ = (here == Maison || here == Porte) ? Leaving : Flight;
    }

    Position answer;
    if (mode_ == Leaving)
        answer = LeaveHouse(at);
    else if (mode_ == Flight)
        answer = Flee(at);
    else
        answer = HuntOrPatrol(at);

    answer = Wrap(answer);
    // The player moves twice per ghost move under a vitamin, so the counter falls by 2, never
    // below 0.
    if (vitaminCounter_ != 0) vitaminCounter_ = std::max(0, vitaminCounter_ - 2);
    if (playerMap_.Value(answer) == 1) playerMap_.Arrival(answer);
    return answer;
}

}  // namespace v8
