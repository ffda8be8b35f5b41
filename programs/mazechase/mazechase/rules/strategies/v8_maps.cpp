#include "v8_maps.h"

#include <algorithm>
#include <deque>

namespace v8 {
namespace {

bool IsCorridor(int code) { return code == Rien || code == Gomme || code == Vitamine; }

// The cell k + 1 steps along view row d from `at`.
Position AlongRow(Position at, int d, int k) {
    Position cell = at;
    for (int i = 0; i <= k; ++i) cell = Stepped(cell, StepOfViewRow[d]);
    return cell;
}

}  // namespace

// ------------------------------------------------------------------ beliefs

void BeliefMap::Reset(const Plan& plan, bool wholeMap, bool houseToo) {
    wholeMap_ = wholeMap;
    label_.Fill(0);
    for (bool& used : labelUsed_) used = false;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            int code = plan[x][y];
            bool possible = IsCorridor(code) || (houseToo && (code == Porte || code == Maison));
            value_[x][y] = possible ? NoSighting : 0;
        }
}

void BeliefMap::Spread(const Plan& plan) {
    const IntGrid before = value_;
    const IntGrid labelsBefore = label_;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            int a = before[x][y];
            if (a <= 0) continue;
            for (const Move& move : Neighbours(plan, Position(x, y), true)) {
                int& current = value_.at(move.cell);
                if (current != 0 && current < a) continue;
                current = a + 1;
                if (!wholeMap_) label_.at(move.cell) = labelsBefore[x][y];
            }
        }
}

void BeliefMap::Observe(Position at, const View& view) {
    value_.at(at) = 0;
    if (!wholeMap_) label_.at(at) = 0;
    const int opponent = wholeMap_ ? SeenGobbix : SeenFantome;
    for (int d = 0; d < DirectionCount; ++d)
        for (int k = 0; k < ViewLength; ++k) {
            int code = view[d][k];
            Position cell = AlongRow(at, d, k);
            if (IsCorridor(code)) {
                value_.at(cell) = 0;
                continue;
            }
            // A ray that went all the way round meets the viewer itself.
            if (code == opponent && cell != at) Sighting(cell);
            break;
        }
}

void BeliefMap::FreeLabel(int label) {
    if (label <= 0 || label >= LabelCount) return;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (label_[x][y] == label) {
                value_[x][y] = NoSighting;
                label_[x][y] = 0;
            }
    labelUsed_[label] = false;
}

int BeliefMap::TakeLabel() {
    for (int label = 1; label < LabelCount; ++label)
        if (!labelUsed_[label]) return label;
    // Labels left on no cell any more can be taken again.
    bool carried[LabelCount] = {};
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) carried[label_[x][y]] = true;
    for (int label = 1; label < LabelCount; ++label)
        if (!carried[label]) return label;
    // All nine follow someone: give up the one whose trail is the oldest.
    int stalest = 1, stalestFreshness = -1;
    for (int label = 1; label < LabelCount; ++label) {
        int freshness = NoSighting + 1;
        for (int x = 0; x < PlanWidth; ++x)
            for (int y = 0; y < PlanHeight; ++y)
                if (label_[x][y] == label && value_[x][y] > 0 && value_[x][y] < freshness) freshness = value_[x][y];
        if (freshness > stalestFreshness) {
            stalestFreshness = freshness;
            stalest = label;
        }
    }
    FreeLabel(stalest);
    return stalest;
}

void BeliefMap::Sighting(Position cell) {
    if (wholeMap_) {
        value_.Fill(0);
        value_.at(cell) = 1;
        return;
    }
    int label = label_.at(cell);
    if (label > 0)
        FreeLabel(label);
    else
        label = TakeLabel();
    labelUsed_[label] = true;
    value_.at(cell) = 1;
    label_.at(cell) = label;
}

void BeliefMap::Arrival(Position cell) {
    if (wholeMap_) {
        // Not there any more: the player is looked for from its start again.
        value_.Fill(0);
        value_.at(Position(10, 10)) = 1;
        return;
    }
    // An opponent met there was eaten and went back to the house.
    int label = label_.at(cell);
    FreeLabel(label);
    for (int x = HouseRowFirstX; x <= HouseRowLastX; ++x) value_[x][HouseRowY] = ReturnedToHouse;
    label_.at(cell) = label;
}

// ------------------------------------------------------------------- values

IntGrid StartValues(const Plan& plan, bool pelletsUnknown) {
    IntGrid values;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            int code = plan[x][y];
            if (pelletsUnknown && (code == Gomme || code == Vitamine))
                values[x][y] = -1;
            else
                values[x][y] = code == Gomme ? PelletSeen : code;
        }
    return values;
}

void UpdateValues(IntGrid& values, Position at, const View& view, const Plan& plan) {
    // 1. What the view shows.
    for (int d = 0; d < DirectionCount; ++d)
        for (int k = 0; k < ViewLength; ++k) {
            int code = view[d][k];
            if (code != Rien && code != Gomme && code != Vitamine) break;
            values.at(AlongRow(at, d, k)) = code == Gomme ? PelletSeen : code;
        }

    // 2. Unseen cells beside eaten corridors: -301, -302, ... going away.
    IntGrid visited;
    visited.Fill(0);
    std::deque<Position> wave;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (values[x][y] == 0) {
                visited[x][y] = 1;
                wave.push_back(Position(x, y));
            }
    while (!wave.empty()) {
        Position cell = wave.front();
        wave.pop_front();
        for (const Move& move : Neighbours(plan, cell, false)) {
            if (visited.at(move.cell) || values.at(move.cell) >= 0) continue;
            values.at(move.cell) = values.at(cell) == 0 ? -301 : values.at(cell) - 1;
            visited.at(move.cell) = 1;
            wave.push_back(move.cell);
        }
    }

    // 3. Unseen cells beside known pellets: nudged up by their distance from
    // the pellets, or taken as pellets themselves when no eaten corridor is near.
    IntGrid depth;
    depth.Fill(0);
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (IsPelletValue(values[x][y])) {
                depth[x][y] = 1;
                wave.push_back(Position(x, y));
            }
    while (!wave.empty()) {
        Position cell = wave.front();
        wave.pop_front();
        for (const Move& move : Neighbours(plan, cell, false)) {
            if (depth.at(move.cell) || values.at(move.cell) >= 0) continue;
            int d = depth.at(cell) + 1;
            depth.at(move.cell) = d;
            int& value = values.at(move.cell);
            if (value < -299)
                value += d;
            else
                value = plan[move.cell.x][move.cell.y] == Vitamine ? Vitamine : PelletSeen;
            wave.push_back(move.cell);
        }
    }

    // 4. Vitamins not seen lately sink into their own window (once: a value
    // already there is not lowered again, so it cannot drift without end).
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (plan[x][y] == Vitamine && values[x][y] != Vitamine && values[x][y] != 0 && values[x][y] > -500)
                values[x][y] -= 300;

    // 5. Pellet groups: every cell of a connected group holds 100 + its size.
    IntGrid grouped;
    grouped.Fill(0);
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            if (grouped[x][y] || !IsPelletValue(values[x][y])) continue;
            std::vector<Position> group{Position(x, y)};
            grouped[x][y] = 1;
            for (size_t i = 0; i < group.size(); ++i)
                for (const Move& move : Neighbours(plan, group[i], false)) {
                    if (grouped.at(move.cell) || !IsPelletValue(values.at(move.cell))) continue;
                    grouped.at(move.cell) = 1;
                    group.push_back(move.cell);
                }
            // A group of 200 cells or more stays in the pellet range.
            int value = std::min(100 + static_cast<int>(group.size()), 299);
            for (Position cell : group) values.at(cell) = value;
        }
}

}  // namespace v8
