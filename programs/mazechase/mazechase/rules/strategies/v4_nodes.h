// Version 4's graph: cells numbered as nodes, level-by-level floods that keep
// each node's parent, and whole paths traced back from them.
#pragma once
#include <array>
#include <vector>

#include "strategy.h"

namespace v4 {

constexpr int NodeCount = PlanCells;   // node n is the cell (n mod 21, n div 21)
constexpr int NoNode = -1;

inline int NodeOf(Position p) { return p.x + PlanWidth * p.y; }
inline Position CellOf(int node) { return Position(node % PlanWidth, node / PlanWidth); }

// Up, down, left, right, wrapping on both axes (the order the floods use).
std::array<int, 4> NodeNeighbours(int node);

struct Flood {
    std::array<int, NodeCount> distance;   // -1 where the flood did not reach
    std::array<int, NodeCount> parent;     // the node each one was reached from
    Flood() { Clear(); }
    void Clear() {
        distance.fill(-1);
        parent.fill(NoNode);
    }
};

// A level-by-level flood from source over the nodes passable() accepts. A
// source that is not passable floods nothing.
template <typename Passable>
void NodeFlood(int source, Passable passable, Flood& flood) {
    flood.Clear();
    flood.distance[source] = 0;
    if (!passable(source)) return;
    std::vector<int> level{source}, nextLevel;
    for (int depth = 1; !level.empty(); ++depth) {
        nextLevel.clear();
        for (int node : level)
            for (int n : NodeNeighbours(node))
                if (flood.distance[n] == -1 && passable(n)) {
                    flood.distance[n] = depth;
                    flood.parent[n] = node;
                    nextLevel.push_back(n);
                }
        level.swap(nextLevel);
    }
}

// The nodes from the source's neighbour to target, following the parents;
// empty when target was not reached (or is the source).
std::vector<int> TracePath(const Flood& flood, int target);

}  // namespace v4
