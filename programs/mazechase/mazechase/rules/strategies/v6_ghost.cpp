#include "v6_ghost.h"

#include "v6_map_dump.h"
#include "v6_shared_state.h"

namespace v6 {
namespace {

constexpr int TrackingLength = 8;      // moves a sighting keeps the ghost tracking
constexpr int HomePull = 100;          // on the neighbours leading home
constexpr int OpenAreaWeight = 8;
constexpr int TrackingWeight = 21;
constexpr int OpenAreaReach = 10;      // open areas farther than this do not pull
constexpr int MaxWanderDraws = 10000;  // only a broken generator needs more

bool StopsRay(int code) { return code == Mur || code == Porte || code == SeenGobbix || code == SeenFantome; }

}  // namespace

GhostSlotTable& GhostSlots() {
    static GhostSlotTable table;
    return table;
}

ScoreMapFantome::ScoreMapFantome() { GhostCreated(); }
ScoreMapFantome::~ScoreMapFantome() { GhostDestroyed(); }

void ScoreMapFantome::Init(const Plan& plan) {
    plan_ = plan;
    score_ = ScoreMapOf(plan);
    // Open-area cells: open cells with fewer than four blocked cells among
    // their eight surrounding ones (crossings, wide places to flee into).
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            int blocked = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((dx || dy) && score_[Wrap(Position(x + dx, y + dy))] == BlockedScore) ++blocked;
            openArea_[x][y] = score_.values[x][y] != BlockedScore && blocked < 4;
        }
    // Every grid is filled, walls' included, so a tracked cell that ends in a
    // wall still reads defined values.
    table_.FillAll(score_);
    tracked_ = lastSeen_ = Position(0, 0);
    countdown_ = 0;
    firstMove_ = true;
}

void ScoreMapFantome::End() {
    GhostSlotTable& table = GhostSlots();
    int slot = ((table.counter - 1) % 4 + 4) % 4;   // the counter may still be -1
    table.slots[slot].mode = Wander;
    table.slots[slot].direction = ClockUp;
}

Position ScoreMapFantome::Play(int x, int y, int vitamin, const View& view) {
    Position me(x, y);
    if (firstMove_) {
        for (int cx = 0; cx < PlanWidth; ++cx)
            for (int cy = 0; cy < PlanHeight; ++cy)
                if (!IsBlocked(plan_[cx][cy])) table_.ShortFlood(Position(cx, cy), plan_);
        firstMove_ = false;
    }
    GhostSlotTable& table = GhostSlots();
    table.counter = (table.counter + 1) % 4;
    GhostSlot& slot = table.slots[table.counter];
    slot.handling = Decide;
    HouseRule(slot, me, vitamin, view);
    if (slot.handling == Decide) {
        Track(me, vitamin, view);
        BuildDecisionMap(me, table.counter);
        WriteMapDump("plan.txt", decision_);
        ChooseMode(slot, me, vitamin);
        ChooseDirection(slot, me);
    }
    if (slot.handling == StayPut) return me;
    return ClockNeighbour(me, slot.direction);
}

// Out of the house by the door; under a vitamin the ghosts inside keep still.
void ScoreMapFantome::HouseRule(GhostSlot& slot, Position me, int vitamin, const View& view) const {
    int code = plan_[me.x][me.y];
    if (vitamin == 1) {
        if (code == Maison) slot.handling = StayPut;
        return;
    }
    if (code == Porte) {
        slot.handling = HouseRoute;
        slot.direction = ClockUp;
    } else if (code == Maison) {
        slot.handling = HouseRoute;
        Position right(me.x + 1, me.y), left(me.x - 1, me.y);
        if (view[Up][0] != Mur && view[Up][0] != SeenFantome)
            slot.direction = ClockUp;
        else if (InsidePlan(right) && plan_[right.x][right.y] != Mur && me.x <= 9)
            slot.direction = ClockRight;
        else if (FantomeCanEnter(plan_, left) && me.x >= 11)
            slot.direction = ClockLeft;
        else
            slot.direction = ClockRight;
    }
}

void ScoreMapFantome::Track(Position me, int vitamin, const View& view) {
    bool seen = false;
    for (int d = 0; d < DirectionCount; ++d)
        for (int i = 0; i < ViewLength; ++i) {
            int code = view[d][i];
            if (code == SeenGobbix) {
                tracked_ = lastSeen_ = CellAlongRay(me, d, i + 1);
                countdown_ = TrackingLength;
                seen = true;
            }
            if (StopsRay(code)) break;
        }
    if (!seen && countdown_ > 0) --countdown_;
    // Under a vitamin the player is expected to come for the ghost: the
    // tracked cell is moved two cells toward it.
    if (vitamin == 1 && countdown_ != TrackingLength && countdown_ != 0) {
        --countdown_;
        int d = DescentStep(tracked_, me, table_);
        tracked_ = ClockNeighbour(ClockNeighbour(tracked_, d), d);
    }
}

// The pull of open areas on one neighbour of the ghost: the distance of the
// farthest open-area cell (within reach) that this neighbour leads toward.
int ScoreMapFantome::OpenAreaPull(Position me, Position neighbour) const {
    int pull = 0;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            if (!openArea_[x][y]) continue;
            Position area(x, y);
            int distance = table_.At(area, me);
            if (distance < 1 || distance > OpenAreaReach) continue;
            if (table_.At(area, neighbour) == distance - 1 && distance > pull) pull = distance;
        }
    return pull;
}

void ScoreMapFantome::BuildDecisionMap(Position me, int slotIndex) {
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            Position cell(x, y);
            if (IsBlocked(plan_[x][y])) {
                decision_[cell] = BlockedScore;
                continue;
            }
            decision_[cell] = TrackingWeight * countdown_ * table_.At(tracked_, cell);
        }
    Position home = SlotHomes[slotIndex];
    int homeDistance = table_.At(home, me);
    for (int d = 0; d < 4; ++d) {
        Position next = ClockNeighbour(me, d);
        if (decision_[next] == BlockedScore) continue;
        if (table_.At(home, next) == homeDistance - 1) decision_[next] += HomePull;
        decision_[next] += OpenAreaWeight * OpenAreaPull(me, next);
    }
}

void ScoreMapFantome::ChooseMode(GhostSlot& slot, Position me, int vitamin) const {
    if (vitamin == 1) {
        slot.mode = Flee;
        return;
    }
    if (slot.mode == Wander && countdown_ > 0) slot.mode = Hunt;
    bool keep = me != lastSeen_ && (slot.mode == Wander || (slot.mode == Hunt && countdown_ > 0));
    if (!keep) slot.mode = Wander;
}

void ScoreMapFantome::ChooseDirection(GhostSlot& slot, Position me) const {
    switch (slot.mode) {
        case Wander:
            slot.direction = (slot.direction + WanderTurn(slot, me)) % 4;
            break;
        case Hunt:
            slot.direction = DescentStep(me, lastSeen_, table_);
            break;
        default: {
            int best = -1;
            for (int d = 0; d < 4; ++d) {
                int value = decision_[ClockNeighbour(me, d)];
                if (value != BlockedScore && value >= 0 && value >= best) {
                    best = value;
                    slot.direction = d;
                }
            }
        }
    }
}

// A random turn (0 ahead, 1 right, 3 left) toward a cell that is not blocked;
// never back, unless the way back is the only way out (a dead end), and no
// turn at all when the ghost is walled in.
int ScoreMapFantome::WanderTurn(const GhostSlot& slot, Position me) const {
    auto open = [&](int turn) { return score_[ClockNeighbour(me, (slot.direction + turn) % 4)] != BlockedScore; };
    if (!open(0) && !open(1) && !open(3)) return open(2) ? 2 : 0;
    for (int draws = 0; draws < MaxWanderDraws; ++draws) {
        int turn = GameRandom() % 4;
        if (turn != 2 && open(turn)) return turn;
    }
    return open(0) ? 0 : open(1) ? 1 : 3;
}

}  // namespace v6
