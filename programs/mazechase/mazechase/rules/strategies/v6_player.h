// Version 6 player: eats the nearest pellet of its score map, flees the ghosts
// it remembers and, under a vitamin, hunts the ghost it saw.
#pragma once
#include "strategy.h"
#include "v6_distance_table.h"

namespace v6 {

enum PlayerMode : int { Pellets = 0, HuntGhost = 1, FleeGhosts = 2 };

// Shared by every player agent of this version.
struct PlayerCourse {
    int mode = Pellets;
    int direction = ClockLeft;   // a ClockSteps index
};
PlayerCourse& PlayerCourseState();

struct GhostMemory {
    Position cell;
    int lifetime = 0;
};

class ScoreMapGobbix : public Gobbix {
public:
    ScoreMapGobbix();
    ~ScoreMapGobbix() override;
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    // For tests.
    const Grid& ScoreMap() const { return score_; }
    const Grid& FleeMap() const { return flee_; }
    Position PelletTarget() const { return pelletTarget_; }
    Position HuntTarget() const { return huntTarget_; }
    const GhostMemory& Memory(int i) const { return memories_[i & 3]; }

private:
    void FirstMove(Position me);
    void ChoosePelletTarget(Position me);
    void RecordView(Position me, const View& view);
    void RememberGhosts(Position me, int vitamin, const View& view);
    void BuildFleeMap(Position me, int previousMode);
    void AddPelletPull(Position me, int previousMode);
    void ChooseMode(PlayerCourse& course, Position me, int vitamin, const View& view);
    void ChooseDirection(PlayerCourse& course, Position me);

    Plan plan_{};
    Grid score_{};
    Grid flee_{};
    DistanceTable table_;
    bool firstMove_ = true;
    Position pelletTarget_, huntTarget_;
    bool huntReached_ = false;
    int vitaminCountdown_ = 0;
    GhostMemory memories_[4];
};

}  // namespace v6
