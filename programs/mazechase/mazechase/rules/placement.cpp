/*
 * Sets the player's start and the four vitamin cells for a level. They are either read from a plan
 * that already marks them, or drawn at random among the Rien, Gomme and Vitamine cells. A separate
 * check refuses plans a game cannot start on. Random draws come from the shared game generator, so
 * a fixed seed gives the same layout.
 */
#include "placement.h"

#include <vector>

#include "move_rules.h"
#include "random_int.h"

namespace {

bool IsPlacementCell(int code) { return code == Rien || code == Gomme || code == Vitamine; }

// Draws an index below n the way the game always has: (r * n) / 32768.
int DrawIndex(int n) { return static_cast<int>((static_cast<long long>(GameRandom()) * n) / (GameRandomMax + 1)); }

// Takes candidate i out by moving the last one into its slot.
Position TakeCandidate(std::vector<Position>& candidates, int i) {
    Position taken = candidates[i];
    // Order is not kept, so the next draw indexes the reshuffled list, and each cell can be taken
    // only once.
    candidates[i] = candidates.back();
    candidates.pop_back();
    return taken;
}

}  // namespace

bool FindFixedPlacement(const Plan& plan, Position& start) {
    int empty = 0, vitamins = 0;
    for (int x = 0; x < PlanWidth; ++x) {
        for (int y = 0; y < PlanHeight; ++y) {
            if (plan[x][y] == Rien) {
                ++empty;
                // With several Rien cells, start ends up at the last one scanned, but the count
                // makes the function return false then.
                start = Position(x, y);
            } else if (plan[x][y] == Vitamine) {
                ++vitamins;
            }
        }
    }
    return empty == 1 && vitamins == 4;
}

int CountPlacementCells(const Plan& plan) {
    int count = 0;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (IsPlacementCell(plan[x][y])) ++count;
    return count;
}

bool PlaceAtRandom(Plan& plan, Position& start) {
    std::vector<Position> candidates;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (IsPlacementCell(plan[x][y])) candidates.push_back(Position(x, y));
    // The size is checked before any cell changes, so a refused plan stays as it was.
    if (static_cast<int>(candidates.size()) < MinPlacementCells) return false;
    // Old Rien and Vitamine cells become Gomme, so only the cells drawn below are left as Rien or
    // Vitamine.
    for (const Position& p : candidates) plan[p.x][p.y] = Gomme;

    GameRandom();
    // With 200 candidates and r = 16384, DrawIndex gives (16384 * 200) / 32768 = 100; r never
    // reaches 32768, so the index stays below n.
    start = TakeCandidate(candidates, DrawIndex(static_cast<int>(candidates.size())));
    plan[start.x][start.y] = Rien;
    for (int v = 0; v < 4; ++v) {
        Position vitamin = TakeCandidate(candidates, DrawIndex(static_cast<int>(candidates.size())));
        plan[vitamin.x][vitamin.y] = Vitamine;
    }
    return true;
}

bool CheckPlayablePlan(const Plan& plan, bool randomPlacement, std::string* error) {
    if (randomPlacement && CountPlacementCells(plan) < MinPlacementCells) {
        if (error) *error = "le plan a moins de 5 cases pour le joueur et les vitamines";
        return false;
    }
    // Ghosts start on fixed cells regardless of the plan, so a wall on any of them makes the plan
    // unplayable.
    for (const Position& ghost : FantomeStarts) {
        if (plan[ghost.x][ghost.y] == Mur) {
            if (error) *error = "les fantomes partent des cases (8, 8) a (11, 8), qui ne doivent pas etre des murs";
            return false;
        }
    }
    return true;
}
