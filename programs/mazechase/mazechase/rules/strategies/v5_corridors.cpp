#include "v5_corridors.h"

#include <climits>

#include "factories.h"

namespace v5 {
namespace {

// The cell that entry i of ray d stands for, on the torus.
Position RayCell(Position at, int d, int i) {
    const Position& step = DirectionSteps[d];
    return Wrap(Position(at.x + step.x * (i + 1), at.y + step.y * (i + 1)));
}

// Index of the first Vitamine in the run of entries of ray d open by the
// player rule, when it is below bound; -1 otherwise.
int VitaminIndexBelow(const View& view, int d, int bound) {
    for (int i = 0; i < ViewLength && i < bound && EntryOpen(view, d, i, false); ++i) {
        if (view[d][i] == Vitamine) return i;
        if (view[d][i] == SeenGobbix) break;
    }
    return -1;
}

// The run of ray d open by the player rule reaches the player.
bool RayShowsPlayer(const View& view, int d) {
    for (int i = 0; i < ViewLength && EntryOpen(view, d, i, false); ++i)
        if (view[d][i] == SeenGobbix) return true;
    return false;
}

void Strike(Candidates& candidates, int direction) {
    for (auto it = candidates.begin(); it != candidates.end(); ++it)
        if (*it == direction) {
            candidates.erase(it);
            return;
        }
}

// Counters that only grow must not overflow in a very long level.
void CountUp(int& counter) {
    if (counter < INT_MAX) ++counter;
}

}  // namespace

int Reverse(int direction) {
    switch (direction) {
        case Up: return Down;
        case Down: return Up;
        case Right: return Left;
        case Left: return Right;
        default: return NoDirection;
    }
}

bool EntryOpen(const View& view, int d, int i, bool asFantome) {
    int code = view[d][i];
    if (code == Mur || code == SeenFantome) return false;
    return asFantome || code != Porte;
}

bool IsJunction(Position cell, const Plan& plan) {
    int open = 0;
    for (int d = 0; d < DirectionCount; ++d) {
        Position next = Neighbour(cell, d);
        int code = plan[next.x][next.y];
        if (code != Mur && code != Porte) ++open;
    }
    return open > 2;
}

bool IsCrossroads(const View& view) {
    int open = 0;
    for (int d = 0; d < DirectionCount; ++d) {
        int code = view[d][0];
        if (code != Mur && code != Porte && code != SeenFantome) ++open;
    }
    return open > 2;
}

int GhostIndexInRay(const View& view, int d) {
    for (int i = 0; i < ViewLength; ++i) {
        int code = view[d][i];
        if (code == SeenFantome) return i;
        if (!EntryOpen(view, d, i, false) || code == SeenGobbix) return -1;
    }
    return -1;
}

bool GhostInCorridor(const View& view, Position at, const Plan& plan) {
    for (int d = 0; d < DirectionCount; ++d) {
        int openEntries = GhostIndexInRay(view, d);
        if (openEntries < 0) continue;
        for (int i = 0; i < openEntries; ++i) {
            if (!IsJunction(RayCell(at, d, i), plan)) continue;
            if (openEntries / 2 < i + 1) return true;
            break;
        }
    }
    return false;
}

// ----------------------------------------------------------------- the ghost

void CorridorFantome::Init(const Plan& plan) {
    memory_ = plan;
    replan_ = true;
    lastVitamin_ = 0;
    playerSeen_ = false;
}

Position CorridorFantome::Play(int x, int y, int vitamin, const View& view) {
    Position at(x, y);
    bool inHouse = memory_[x][y] == Maison;
    if (vitamin == 1 && inHouse) return at;

    bool danger = GhostInCorridor(view, at, memory_);
    bool decide = replan_ || IsCrossroads(view) || direction_ == NoDirection ||
                  !EntryOpen(view, direction_, 0, false) || inHouse || vitamin != lastVitamin_ || danger;
    if (!decide) return Neighbour(at, direction_);

    replan_ = false;
    lastVitamin_ = vitamin;
    bool onDoor = memory_[x][y] == Porte;
    Candidates candidates;
    for (int d = 0; d < DirectionCount; ++d) {
        if (!EntryOpen(view, d, 0, inHouse)) continue;
        // The engine never lets a ghost go from the door back into the house;
        // asking for it would keep the ghost on the door for good.
        if (onDoor && view[d][0] == Maison) continue;
        candidates.push_back(d);
    }
    for (int d = 0; d < DirectionCount; ++d) {
        for (int i = 0; i < ViewLength && EntryOpen(view, d, i, false); ++i) {
            if (view[d][i] == SeenGobbix) {
                if (vitamin == 0) playerSeen_ = true;
                break;   // the player is no part of the maze: the cell keeps what was known of it
            }
            Position cell = RayCell(at, d, i);
            memory_[cell.x][cell.y] = view[d][i];
        }
    }

    if (danger) {
        Candidates safe;
        for (int d : candidates)
            if (GhostIndexInRay(view, d) < 0) safe.push_back(d);
        if (!safe.empty()) candidates = safe;
    }

    if (candidates.empty()) return at;
    if (candidates.size() > 1) Strike(candidates, Reverse(direction_));
    direction_ = candidates.size() == 1 ? candidates.front() : ChooseAmong(candidates, at, view, inHouse);
    return Neighbour(at, direction_);
}

int CorridorFantome::ChooseAmong(const Candidates& candidates, Position at, const View& view, bool inHouse) {
    if (inHouse) {
        // Heads for the door: each door cell of the half-plane pulls by 1 / r2.
        return GravityPick(
            candidates, at, 0.0,
            [this](Position cell, double r2) { return memory_[cell.x][cell.y] == Porte ? 1.0 / r2 : 0.0; },
            [](int) { return false; });
    }
    if (playerSeen_) {
        for (int d : candidates)
            if (RayShowsPlayer(view, d)) return d;
        // Out of sight: follow the trail of eaten pellets when it is the only one.
        int trail = NoDirection, trails = 0;
        for (int d : candidates)
            if (view[d][0] == Rien) {
                trail = d;
                ++trails;
            }
        if (trails == 1) return trail;
        playerSeen_ = false;
    }
    return candidates[RandomInt(0, static_cast<int>(candidates.size()) - 1)];
}

// ---------------------------------------------------------------- the player

void CorridorGobbix::Init(const Plan& plan) {
    memory_ = plan;
    for (auto& column : visits_)
        for (int& count : column) count = 0;
    lastPositions_.clear();
    replan_ = true;
    lastVitamin_ = 0;
    movesSinceDanger_ = NeverInDanger;
    movesSinceVitaminChange_ = 0;
}

void CorridorGobbix::RecordVisit(Position at) {
    lastPositions_.push_back(at);
    ++visits_[at.x][at.y];
    if (lastPositions_.size() == 31) {
        Position oldest = lastPositions_.front();
        --visits_[oldest.x][oldest.y];
        lastPositions_.pop_front();
    }
}

Position CorridorGobbix::Play(int x, int y, int vitamin, const View& view) {
    Position at(x, y);
    RecordVisit(at);
    CountUp(movesSinceDanger_);
    CountUp(movesSinceVitaminChange_);
    if (vitamin != lastVitamin_) movesSinceVitaminChange_ = 0;
    bool danger = GhostInCorridor(view, at, memory_);

    bool blocked = direction_ == NoDirection;
    if (!blocked) {
        int ahead = view[direction_][0];
        blocked = vitamin == 0 ? !EntryOpen(view, direction_, 0, false) : (ahead == Mur || ahead == Porte);
    }
    bool decide = replan_ || IsCrossroads(view) || blocked || vitamin != lastVitamin_ || danger;
    if (!decide) return Neighbour(at, direction_);

    lastVitamin_ = vitamin;
    replan_ = false;
    Candidates candidates;
    for (int d = 0; d < DirectionCount; ++d) {
        int ahead = view[d][0];
        // Under a vitamin the ghosts no longer block the way.
        bool open = vitamin == 0 ? EntryOpen(view, d, 0, false) : (ahead != Mur && ahead != Porte);
        if (open) candidates.push_back(d);
    }
    if (danger) {
        movesSinceDanger_ = 0;
        StrikeDangerous(candidates, view, vitamin);
    }
    if (movesSinceDanger_ < 10 || vitamin == 1) PreferVitamins(candidates, view, vitamin);
    PreferPellets(candidates, view, at);

    if (candidates.empty()) return at;
    if (candidates.size() > 1) Strike(candidates, Reverse(direction_));
    direction_ = candidates.size() == 1 ? candidates.front() : ChooseAmong(candidates, at);
    return Neighbour(at, direction_);
}

void CorridorGobbix::StrikeDangerous(Candidates& candidates, const View& view, int vitamin) const {
    Candidates kept;
    for (int d : candidates) {
        int ghost = GhostIndexInRay(view, d);
        if (vitamin == 0) {
            // A vitamin on the way turns the ghost into a meal.
            if (ghost < 0 || VitaminIndexBelow(view, d, ghost) >= 0) kept.push_back(d);
        } else if (ghost >= 0 && ghost < 37 - movesSinceVitaminChange_) {
            kept.push_back(d);   // a ghost near enough to be caught before the vitamin ends
        }
    }
    if (!kept.empty()) candidates = kept;
}

void CorridorGobbix::PreferVitamins(Candidates& candidates, const View& view, int vitamin) const {
    Candidates kept;
    int bound = INT_MAX;
    for (int d : candidates) {
        int found = VitaminIndexBelow(view, d, bound);
        if (found >= 0) {
            bound = found;
            if (vitamin == 0) kept.push_back(d);   // under a vitamin, no vitamin is wasted
        } else if (vitamin == 1) {
            kept.push_back(d);
        }
    }
    if (!kept.empty()) candidates = kept;
}

void CorridorGobbix::PreferPellets(Candidates& candidates, const View& view, Position at) {
    Candidates kept;
    int bound = INT_MAX;
    for (int d : candidates) {
        if (!EntryOpen(view, d, 0, false)) {
            if (bound == 0) kept.push_back(d);
            continue;
        }
        int walked = 0;
        bool found = false;
        for (int i = 0; i < ViewLength && EntryOpen(view, d, i, false); ++i) {
            walked = i + 1;
            int code = view[d][i];
            if (code == SeenGobbix) break;   // its own cell, seen round the torus
            Position cell = RayCell(at, d, i);
            memory_[cell.x][cell.y] = code;
            if (code == Gomme && i < bound) {
                bound = i;
                found = true;
                break;
            }
        }
        if (found || walked == bound) kept.push_back(d);
    }
    if (!kept.empty()) candidates = kept;
}

int CorridorGobbix::ChooseAmong(const Candidates& candidates, Position at) const {
    // Pellets and vitamins remembered in each half-plane attract by the inverse
    // square of their distance; ways that lead back to cells visited more than
    // once lately are not scored.
    return GravityPick(
        candidates, at, -1.0,
        [this](Position cell, double r2) {
            int code = memory_[cell.x][cell.y];
            if (code == Gomme) return 10.0 / r2;
            if (code == Vitamine) return 50.0 / r2;
            return 0.0;
        },
        [this, at](int d) {
            Position next = Neighbour(at, d);
            return visits_[next.x][next.y] > 1;
        });
}

}  // namespace v5

REGISTER_STRATEGY_VERSION(5, "Couloirs+gravité", v5::CorridorFantome, v5::CorridorGobbix);
