// Version 8's maps of the grid, kept up to date from the agent's views: where
// the opponent may be (belief) and where the pellets are (values).
#pragma once
#include "view.h"
#include "v8_searches.h"

namespace v8 {

// Belief values: 0 the opponent is known not to be there; v > 0 it could be
// there, v - 1 moves after a sighting; NoSighting when nothing is known.
constexpr int NoSighting = 336;
constexpr int LabelCount = 10;   // label 0 is "none", 1..9 follow one opponent each
// The house row a ghost eaten by the player comes back to.
constexpr int HouseRowY = 8, HouseRowFirstX = 8, HouseRowLastX = 12;
constexpr int ReturnedToHouse = 50;

class BeliefMap {
public:
    // Whole-map mode follows one opponent (the player, as seen by a ghost):
    // a sighting replaces the whole map. Label mode follows several (the
    // ghosts): each sighting is tied to a label.
    void Reset(const Plan& plan, bool wholeMap, bool houseToo);

    // One move of the opponents: every cell next to a possible cell becomes
    // possible one move later (with its label).
    void Spread(const Plan& plan);
    // What the view at `at` shows: the own cell and open cells along each row
    // are empty; an opponent at the end of a row is a sighting.
    void Observe(Position at, const View& view);
    void Sighting(Position cell);
    // The agent reached a cell where the opponent was just seen.
    void Arrival(Position cell);

    const IntGrid& Values() const { return value_; }
    int Value(Position p) const { return value_.at(p); }
    int Label(Position p) const { return label_.at(p); }
    bool WholeMap() const { return wholeMap_; }

private:
    void FreeLabel(int label);
    int TakeLabel();

    IntGrid value_{};
    IntGrid label_{};
    bool labelUsed_[LabelCount] = {};
    bool wholeMap_ = true;
};

// Pellet values: PelletSeen for a pellet cell just seen, 100 + n for a cell of
// a connected group of n pellet cells; Rien 0, Vitamine 2, Mur..Maison their
// codes; negative near eaten corridors where nothing was seen (about -301
// and below), and lower still (about -601) on unseen vitamins; 8 marks a
// ghost's guard target.
constexpr int PelletSeen = 101;
constexpr int GuardMark = 8;

// The map of a plan as the agent starts with it: Gomme as PelletSeen; with
// pelletsUnknown, Gomme and Vitamine as -1 (to be worked out from the views).
IntGrid StartValues(const Plan& plan, bool pelletsUnknown);

// Brings the value map up to date with the view seen from `at`.
void UpdateValues(IntGrid& values, Position at, const View& view, const Plan& plan);

// True for a value that stands for a pellet cell (single or in a group).
inline bool IsPelletValue(int value) { return value > 100 && value < 300; }

}  // namespace v8
