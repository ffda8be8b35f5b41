// Version 6 ghost: wanders, hunts the player's last known cell or flees it
// under a vitamin, on a table of bounded distances. The four ghosts share a
// slot table and find their slot by the order in which the engine calls them.
#pragma once
#include "strategy.h"
#include "v6_distance_table.h"

namespace v6 {

enum GhostMode : int { Wander = 0, Hunt = 1, Flee = 2 };
enum SlotHandling : int { Decide = 0, StayPut = 1, HouseRoute = 2 };

struct GhostSlot {
    int mode = Wander;
    int direction = ClockUp;   // a ClockSteps index
    int handling = Decide;
};

// Shared by every ghost agent of this version.
struct GhostSlotTable {
    int counter = -1;   // the slot of the last ghost that played
    GhostSlot slots[4];
};
GhostSlotTable& GhostSlots();

// Where each slot's ghost is drawn back to.
constexpr Position SlotHomes[4] = {Position(1, 2), Position(1, 12), Position(18, 14), Position(17, 1)};

class ScoreMapFantome : public Fantome {
public:
    ScoreMapFantome();
    ~ScoreMapFantome() override;
    void Init(const Plan& plan) override;
    void End() override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    // For tests: what the ghost last saw and decided.
    Position TrackedCell() const { return tracked_; }
    Position LastSeenCell() const { return lastSeen_; }
    int TrackingCountdown() const { return countdown_; }
    const Grid& DecisionMap() const { return decision_; }

private:
    void HouseRule(GhostSlot& slot, Position me, int vitamin, const View& view) const;
    void Track(Position me, int vitamin, const View& view);
    void BuildDecisionMap(Position me, int slotIndex);
    int OpenAreaPull(Position me, Position neighbour) const;
    void ChooseMode(GhostSlot& slot, Position me, int vitamin) const;
    void ChooseDirection(GhostSlot& slot, Position me) const;
    int WanderTurn(const GhostSlot& slot, Position me) const;

    Plan plan_{};
    Grid score_{};
    Grid decision_{};
    bool openArea_[PlanWidth][PlanHeight] = {};
    DistanceTable table_;
    bool firstMove_ = true;
    Position tracked_, lastSeen_;
    int countdown_ = 0;
};

}  // namespace v6
