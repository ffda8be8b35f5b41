// Version 9: agents that keep a direction and change it by rules on what
// they see, and use a least-cost search to go somewhere definite.
#pragma once
#include "strategy.h"

namespace v9 {

// Rows of a view, read from entry 0 up to the code that ends the ray.
// Index of the first `code` in row d, or -1 when the ray ends before it.
int IndexInRow(const View& view, int d, int code);
// Entry 0 of row d is one of Mur, Porte (and SeenFantome when ghostsBlock).
bool RowBlocked(const View& view, int d, bool ghostsBlock);

class SteeringFantome : public Fantome {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    int Direction() const { return dir_; }
    Position Target() const { return target_; }
    int Countdown() const { return countdown_; }

private:
    void Wander(Position at, const View& view);
    void LookForPlayer(Position at, const View& view);

    int dir_ = Up;
    Plan plan_{};
    Position target_;     // the player's last seen cell; (0, 0) for none
    int countdown_ = 0;   // moves left to chase it
};

class SteeringGobbix : public Gobbix {
public:
    // What the player is heading for.
    enum TargetKind { NoTarget = 0, VitaminTarget = 1, GhostTarget = 2, EscapeTarget = 3 };

    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    int Direction() const { return dir_; }
    Position Target() const { return target_; }
    int Countdown() const { return countdown_; }
    int Kind() const { return kind_; }
    const Plan& Memory() const { return memory_; }

    // The cells the player thinks hold the nearest pellet / vitamin, or
    // `from` when its memory holds none.
    Position NearestPelletCell(Position from) const;
    Position NearestVitaminCell(Position from) const;
    // 1 when the cell beside `cell` on the right of direction d is open, else 2
    // when the one on the left is, else 0 (no wrapping).
    int SideOpen(int d, Position cell) const;

private:
    void Record(Position at, const View& view);
    void ExpireTarget(Position at, int vitamin, const View& view);
    void SetTarget(Position target, int kind);
    void ClearTarget() { SetTarget(Position(), NoTarget); countdown_ = 0; }
    bool MemoryHoldsPellet() const;

    void SteerAlongCorridor(const View& view);
    void HeadForPellet(Position at, int vitamin, const View& view);
    void AvoidGhosts(Position at, const View& view);
    void HuntGhosts(Position at, const View& view);
    void DashForVitamin(Position at, const View& view);
    void EscapeWhenCornered(Position at, const View& view);
    void TargetNearestGhost(Position at, const View& view);
    void FollowTarget(Position at, int vitamin, const View& view);

    int dir_ = Right, prevDir_ = Right, prevPrevDir_ = Right;
    Plan memory_{};
    Position target_;
    int countdown_ = 0;
    int kind_ = NoTarget;
    // The pellet the player last headed for.
    Position pelletGoal_;
    bool hasPelletGoal_ = false;
};

}  // namespace v9
