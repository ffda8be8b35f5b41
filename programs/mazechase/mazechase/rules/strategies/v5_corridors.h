// Version 5: agents that run along corridors and decide only at crossroads or
// when something changes. They build a list of candidate directions from the
// view, strike out those that lead into danger, never turn back while another
// way remains, and pick among the rest.
#pragma once
#include <deque>
#include <vector>

#include "strategy.h"

namespace v5 {

// Directions, in DirectionSteps order; a decision keeps their order.
using Candidates = std::vector<int>;

// No direction chosen yet: every test of the current direction then asks for a decision.
constexpr int NoDirection = -1;

int Reverse(int direction);

// Entry i of ray d is neither Mur nor SeenFantome, and for the player not Porte either.
bool EntryOpen(const View& view, int d, int i, bool asFantome);

// More than two of the cell's four neighbours (on the torus) are neither Mur nor Porte.
bool IsJunction(Position cell, const Plan& plan);

// More than two rays start on a cell that is none of Mur, Porte, SeenFantome.
bool IsCrossroads(const View& view);

// Index of the ghost that ends ray d after its run of entries open by the
// player rule (a SeenGobbix entry ends the run too); -1 when the ray ends on
// something else.
int GhostIndexInRay(const View& view, int d);

// A ghost is coming down a corridor and will be met before a side way can be
// taken: some ray ends on a ghost after j open entries and j / 2 is smaller
// than the distance of the first junction among those j cells. Without a
// junction there is no danger.
bool GhostInCorridor(const View& view, Position at, const Plan& plan);

// Scores each candidate by the cells of its half-plane (rows above y for up,
// below for down, columns right of x for right, left of x for left); the
// first candidate is the choice at startScore, a higher score takes over and
// an equal one takes over when RandomInt(0, 1) is not 1. Candidates for which
// skip(d) holds are not scored.
template <typename CellScore, typename Skip>
int GravityPick(const Candidates& candidates, Position at, double startScore, CellScore cellScore, Skip skip);

class CorridorFantome : public Fantome {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

private:
    int ChooseAmong(const Candidates& candidates, Position at, const View& view, bool inHouse);

    Plan memory_{};
    int direction_ = NoDirection;
    bool replan_ = true;
    int lastVitamin_ = 0;
    bool playerSeen_ = false;
};

class CorridorGobbix : public Gobbix {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

private:
    void RecordVisit(Position at);
    void StrikeDangerous(Candidates& candidates, const View& view, int vitamin) const;
    void PreferVitamins(Candidates& candidates, const View& view, int vitamin) const;
    void PreferPellets(Candidates& candidates, const View& view, Position at);
    int ChooseAmong(const Candidates& candidates, Position at) const;

    // "A very large value": danger was never seen.
    static constexpr int NeverInDanger = 1073741823;

    Plan memory_{};
    int visits_[PlanWidth][PlanHeight] = {};
    std::deque<Position> lastPositions_;
    int direction_ = NoDirection;
    bool replan_ = true;
    int lastVitamin_ = 0;
    int movesSinceDanger_ = NeverInDanger;
    int movesSinceVitaminChange_ = 0;
};

// ---------------------------------------------------------------------------

template <typename CellScore, typename Skip>
int GravityPick(const Candidates& candidates, Position at, double startScore, CellScore cellScore, Skip skip) {
    int choice = candidates.front();
    double best = startScore;
    for (int d : candidates) {
        if (skip(d)) continue;
        int xFrom = 0, xTo = PlanWidth, yFrom = 0, yTo = PlanHeight;
        switch (d) {
            case Up: yTo = at.y; break;
            case Down: yFrom = at.y + 1; break;
            case Right: xFrom = at.x + 1; break;
            default: xTo = at.x; break;
        }
        double score = 0;
        for (int cx = xFrom; cx < xTo; ++cx)
            for (int cy = yFrom; cy < yTo; ++cy) {
                double r2 = double(cx - at.x) * (cx - at.x) + double(cy - at.y) * (cy - at.y);
                score += cellScore(Position(cx, cy), r2);
            }
        if (score > best) {
            choice = d;
            best = score;
        } else if (score == best && RandomInt(0, 1) != 1) {
            choice = d;
        }
    }
    return choice;
}

}  // namespace v5
