// Version 4: both agents plan whole paths over numbered cells. The ghost
// explores, walking stored paths to random cells it has not visited yet, and
// re-plans toward the player whenever it sees it; vitamins change nothing for
// it. The player floods from every cell once, remembers the ghosts it saw and
// moves their estimates toward where it was then, and walks toward the
// nearest vitamin, pellet or unexplored cell, keeping clear of the cells
// halfway to each remembered ghost unless a vitamin is in force.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "v4_nodes.h"

namespace v4 {

// The player's memory code of a cell that may hold food it has not seen yet.
constexpr int UnconfirmedFood = -1;
// Where the player goes when it knows of no food: the cell (3, 1).
constexpr int NoFoodNode = 24;
constexpr int GhostMemoryLife = 4;
constexpr int MaxGhostMemories = 20;

class Ghost : public Fantome {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    int MemoryAt(Position p) const { return memory_[NodeOf(p)]; }
    const std::vector<int>& Path() const { return path_; }

private:
    std::array<int, NodeCount> memory_{};
    Flood flood_;
    std::vector<int> path_;
};

struct GhostMemory {
    int estimate;   // where the ghost is thought to be
    int recorded;   // the player's node when it was seen
    int life;       // moves left
    int danger;     // the node kept clear this move, or NoNode
};

class Player : public Gobbix {
public:
    Player();
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    int MemoryAt(Position p) const { return memory_[NodeOf(p)]; }
    const std::vector<GhostMemory>& GhostMemories() const { return ghosts_; }

private:
    void AgeGhostMemories();
    void RememberView(int x, int y, int self, const View& view);
    int DangerNode(const GhostMemory& ghost, int self) const;
    int ChooseTarget() const;

    std::array<int, NodeCount> memory_{};
    Flood flood_;
    // The flood from every node that is not a wall, over the level's plan.
    std::unique_ptr<Flood[]> floods_;
    std::vector<int> path_;
    std::vector<GhostMemory> ghosts_;
};

}  // namespace v4
