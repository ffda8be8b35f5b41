#include "v4_agents.h"

#include <algorithm>

#include "factories.h"

namespace v4 {

void Ghost::Init(const Plan& plan) {
    for (int n = 0; n < NodeCount; ++n) memory_[n] = plan[CellOf(n).x][CellOf(n).y];
    path_.clear();
}

Position Ghost::Play(int x, int y, int vitamin, const View& view) {
    const Position here(x, y);
    NodeFlood(NodeOf(here), [this](int n) { return memory_[n] != Mur; }, flood_);

    for (int d = 0; d < DirectionCount; ++d) {
        Position cell = here;
        for (int i = 0; i < ViewLength; ++i) {
            cell = Neighbour(cell, d);
            const int code = view[d][i];
            if (code == SeenGobbix) path_ = TracePath(flood_, NodeOf(cell));
            if (code == Mur || code == Porte || code == SeenGobbix || code == SeenFantome) break;
            memory_[NodeOf(cell)] = code;
        }
    }

    if (path_.empty()) {
        // A random cell still holding a pellet, if the memory has any left.
        if (std::find(memory_.begin(), memory_.end(), static_cast<int>(Gomme)) != memory_.end()) {
            int target;
            do target = RandomInt(0, NodeCount - 1);
            while (memory_[target] != Gomme);
            path_ = TracePath(flood_, target);
        }
        if (path_.empty()) return here;   // nothing left to explore, or out of reach
    }
    const int next = path_.front();
    memory_[next] = Rien;   // visited, even if the engine refuses the step
    path_.erase(path_.begin());
    return CellOf(next);
}

Player::Player() : floods_(new Flood[NodeCount]) {}

void Player::Init(const Plan& plan) {
    for (int n = 0; n < NodeCount; ++n) {
        const int code = plan[CellOf(n).x][CellOf(n).y];
        memory_[n] = (code == Gomme || code == Vitamine) ? UnconfirmedFood : code;
    }
    ghosts_.clear();
    path_.clear();
    auto notWall = [this](int n) { return memory_[n] != Mur; };
    for (int n = 0; n < NodeCount; ++n)
        if (memory_[n] != Mur) NodeFlood(n, notWall, floods_[n]);
        else floods_[n].Clear();
}

void Player::AgeGhostMemories() {
    for (GhostMemory& ghost : ghosts_) --ghost.life;
    ghosts_.erase(std::remove_if(ghosts_.begin(), ghosts_.end(), [](const GhostMemory& g) { return g.life <= 0; }),
                  ghosts_.end());
    for (GhostMemory& ghost : ghosts_) {
        // One step along the way to where the player was when it saw the ghost.
        const int parent = floods_[ghost.recorded].parent[ghost.estimate];
        if (floods_[ghost.estimate].distance[ghost.recorded] > 1 && parent != NoNode)
            ghost.estimate = parent;
        else
            ghost.estimate = ghost.recorded;
    }
}

void Player::RememberView(int x, int y, int self, const View& view) {
    for (int d = 0; d < DirectionCount; ++d) {
        Position cell(x, y);
        for (int i = 0; i < ViewLength; ++i) {
            cell = Neighbour(cell, d);
            const int code = view[d][i];
            if (code == Mur) break;
            if (code == SeenFantome) {
                if (static_cast<int>(ghosts_.size()) < MaxGhostMemories)
                    ghosts_.push_back(GhostMemory{NodeOf(cell), self, GhostMemoryLife, NoNode});
                break;
            }
            memory_[NodeOf(cell)] = code;
            if (code == Porte || code == SeenGobbix) break;
        }
    }
    // A ray round the torus shows the player's own cell as SeenGobbix; the
    // player stands there and has eaten whatever it held. Left as it is, the
    // cell would block the player's own flood and freeze it.
    memory_[self] = Rien;
}

int Player::DangerNode(const GhostMemory& ghost, int self) const {
    const Flood& fromGhost = floods_[ghost.estimate];
    const int distance = fromGhost.distance[self];
    // Never the player's own cell, which would block its whole flood: a ghost
    // next to it blocks the ghost's own cell instead.
    if (distance <= 0) return NoNode;
    int node = self;
    for (int step = std::max(1, distance / 2); step > 0 && fromGhost.parent[node] != NoNode; --step)
        node = fromGhost.parent[node];
    return node;
}

int Player::ChooseTarget() const {
    for (int food : {static_cast<int>(Vitamine), static_cast<int>(Gomme), UnconfirmedFood}) {
        int best = NoNode;
        for (int n = 0; n < NodeCount; ++n)
            if (memory_[n] == food && flood_.distance[n] != -1 &&
                (best == NoNode || flood_.distance[n] < flood_.distance[best]))
                best = n;
        if (best != NoNode) return best;
    }
    return NoFoodNode;
}

Position Player::Play(int x, int y, int vitamin, const View& view) {
    const Position here(x, y);
    const int self = NodeOf(here);
    AgeGhostMemories();
    RememberView(x, y, self, view);
    for (GhostMemory& ghost : ghosts_) ghost.danger = DangerNode(ghost, self);

    auto passable = [&](int n) {
        if (memory_[n] >= Mur) return false;
        if (vitamin == 0)
            for (const GhostMemory& ghost : ghosts_)
                if (ghost.danger == n) return false;
        return true;
    };
    NodeFlood(self, passable, flood_);
    path_ = TracePath(flood_, ChooseTarget());
    if (path_.empty()) return here;
    memory_[path_.front()] = Rien;
    return CellOf(path_.front());
}

}  // namespace v4

REGISTER_STRATEGY_VERSION(4, "Exploration", v4::Ghost, v4::Player);
