#include "v8_agents.h"

#include "factories.h"
#include "v8_escape_race.h"

namespace v8 {
namespace {

constexpr int VitaminMoves = 35;
constexpr int GhostNear = 11;        // a ghost believed this fresh is a threat
constexpr int StaleForHunt = 50;     // ghosts believed older than this are not hunted
constexpr int NearSmallGroup = 10;   // a small group this near is eaten first
constexpr int FleeReach = 42;

Position StepTowards(const Plan& plan, Position at, Position target) {
    return Stepped(at, FirstStep(plan, at, target));
}

}  // namespace

void MapGobbix::Init(const Plan& plan) {
    plan_ = plan;
    mode_ = NotStarted;
}

MapGobbix::Target MapGobbix::EatTarget(Position at, const Plan& base, Plan& withoutVitamins) const {
    // Vitamins are not crossed on the way to pellets: they are kept for when
    // the ghosts come.
    withoutVitamins = base;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (values_[x][y] == Vitamine) withoutVitamins[x][y] = Mur;

    Target target;
    Position group = NearestInWindow(withoutVitamins, at, values_, 100, 500);
    if (group != NoCell) {
        // A small group close by is finished before the nearest one.
        int smallest = SmallestAbove(values_, 100, 500);
        Position small = NearestInWindow(withoutVitamins, at, values_, smallest, 9);
        if (small != NoCell && PathLength(withoutVitamins, at, small) + (smallest - 100) < NearSmallGroup)
            group = small;
        target.cell = group;
        target.over = &withoutVitamins;
        return target;
    }
    // No pellet known: look where pellets may be left, then for a vitamin.
    for (auto window : {std::pair<int, int>(-336, -100), std::pair<int, int>(-700, -500)}) {
        Position unseen = NearestInWindow(withoutVitamins, at, values_, window.first, window.second);
        if (unseen != NoCell) {
            target.cell = unseen;
            target.over = &withoutVitamins;
            return target;
        }
    }
    Position vitamin = NearestInWindow(base, at, values_, Vitamine, 9);
    if (vitamin != NoCell) {
        target.cell = vitamin;
        target.over = &base;
    }
    return target;
}

Position MapGobbix::FleeAnswer(Position at) {
    const IntGrid& ghosts = ghostsMap_.Values();
    std::vector<Source> near;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (ghosts[x][y] > 0 && ghosts[x][y] <= GhostNear) near.push_back({Position(x, y), ghosts[x][y]});
    IntGrid ghostDistance = DistancesFrom(plan_, near, 0);
    EscapeRace race = EscapeFrom(plan_, at, ghostDistance);
    Plan safe = SafePlan(plan_, at, race);

    Position candidate = NoCell;
    auto within = [&](Position cell) { return cell != NoCell && PathLength(safe, at, cell) <= FleeReach; };
    Position vitamin = NearestInWindow(safe, at, values_, Vitamine, 9);
    if (within(vitamin)) candidate = vitamin;
    if (candidate == NoCell) candidate = NearestInWindow(safe, at, values_, 100, 300);
    if (candidate == NoCell) {
        Position unseen = NearestInWindow(safe, at, values_, -750, -600);
        if (within(unseen)) candidate = unseen;
    }
    if (candidate == NoCell) {
        Plan safeWithoutVitamins;
        candidate = EatTarget(at, safe, safeWithoutVitamins).cell;
    }
    if (candidate == NoCell) candidate = NearestInWindow(safe, at, race.depth, EscapeDepth, 9);
    if (candidate == NoCell) candidate = NearestInWindow(plan_, at, values_, 1, 9);
    if (candidate == NoCell) candidate = NearestInWindow(plan_, at, values_, 100, 300);
    return StepTowards(plan_, at, candidate);
}

Position MapGobbix::Play(int x, int y, int vitamin, const View& view) {
    (void)vitamin;   // the player counts its vitamin itself, from the cell it ate
    const Position at(x, y);
    last_ = at;
    lastView_ = view;
    if (mode_ == NotStarted) {
        vitaminCounter_ = 0;
        ghostsMap_.Reset(plan_, false, true);
        // Pellets all around: a fresh level. Otherwise some were eaten before
        // this player came (after a death) and where they are is unknown.
        bool fresh = true;
        for (int d = 0; d < DirectionCount; ++d) fresh = fresh && view[d][0] != Rien;
        values_ = StartValues(plan_, !fresh);
        mode_ = Eat;
    }

    // Under a vitamin the ghosts move every other tick.
    if (vitaminCounter_ % 2 == 0) ghostsMap_.Spread(plan_);
    ghostsMap_.Observe(at, view);
    UpdateValues(values_, at, view, plan_);

    if (mode_ == Eat || mode_ == Flee) {
        int nearest = SmallestAbove(ghostsMap_.Values(), 0, NoSighting);
        if (nearest <= GhostNear && vitaminCounter_ == 0)
            mode_ = Flee;
        else if (nearest == 1 && vitaminCounter_ != 0)
            mode_ = Hunt;
        else
            mode_ = Eat;
    }

    Position answer = at;
    bool targeted = true;
    if (mode_ == Hunt) {
        int freshest = SmallestAbove(ghostsMap_.Values(), 0, NoSighting);
        Position ghost = freshest < StaleForHunt ? NearestInWindow(plan_, at, ghostsMap_.Values(), freshest, 9) : NoCell;
        if (ghost != NoCell)
            answer = StepTowards(plan_, at, ghost);
        else
            mode_ = Eat;
    }
    if (mode_ == Eat) {
        Plan withoutVitamins;
        Target target = EatTarget(at, plan_, withoutVitamins);
        // Nothing left to aim at: stay.
        targeted = target.over != nullptr;
        if (targeted) answer = StepTowards(*target.over, at, target.cell);
    } else if (mode_ == Flee) {
        answer = FleeAnswer(at);
    }

    answer = Wrap(answer);
    // The end of a vitamin ends the hunt.
    if (vitaminCounter_ != 0 && --vitaminCounter_ == 0) mode_ = Eat;
    if (!targeted) return answer;
    if (ghostsMap_.Value(answer) == 1) ghostsMap_.Arrival(answer);
    if (values_.at(answer) == Vitamine) {
        vitaminCounter_ = VitaminMoves;
        mode_ = Hunt;
    }
    values_.at(answer) = 0;
    return answer;
}

}  // namespace v8

REGISTER_STRATEGY_VERSION(8, "Cartes et modes", v8::MapFantome, v8::MapGobbix);
