// Version 7 ghost: finds its way on a graph of the maze, learns which of the
// four ghosts it is from its start cell and plays that role: guards pellets
// on junctions, steps aside to ambush a passing player, hides in its own
// quarter under a vitamin and, for role 4 after 5000 moves, roams on the
// player's eaten trail.
#pragma once
#include "strategy.h"
#include "v7_cell_graph.h"

namespace v7 {

constexpr int RoamingAfter = 5000;   // moves before role 4 turns into a roaming hunter

class RoleFantome : public Fantome {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    // For tests.
    int Role() const { return role_; }
    bool Guarding() const { return guarding_; }
    bool Hidden() const { return hidden_; }
    int WaitCounter() const { return wait_; }
    const RouteQueue& Route() const { return route_; }
    const Plan& Memory() const { return memory_; }
    void SetTickCounter(int ticks) { ticks_ = ticks; }

private:
    void RecordView(Position me, const View& view);
    bool Roaming() const { return role_ == 4 && ticks_ >= RoamingAfter; }
    bool RouteLeadsOn(Position me) const;
    Position Go(Position cell);       // pop, fill, answer
    Position Answer(Position cell);   // fill, answer (after a pop of the step's own)
    Position Ambush(Position me, int playerDistance, const View& view);
    Position Roam(Position me, const View& view);
    Position FollowTrail(Position me, bool& lost);
    Position RandomStep(Position me);

    Plan memory_{};
    CellGraph graph_;
    PathTable paths_;
    RouteQueue route_;
    int role_ = 0;
    int ticks_ = 0, wait_ = 0;
    bool guarding_ = false, hidden_ = false, pelletDone_ = false, trailing_ = false;
    bool moved_ = false;
};

}  // namespace v7
