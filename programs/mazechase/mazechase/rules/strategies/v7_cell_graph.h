// Version 7's maps: a graph of the maze cells of rows 1 to 14, shortest
// paths from one cell over it, and the route an agent plans ahead.
#pragma once
#include <utility>
#include <vector>

#include "plan.h"

namespace v7 {

constexpr int Unreached = 10000;   // the distance of a cell no path reaches
constexpr int FirstGraphRow = 1, LastGraphRow = 14;
const Position TunnelWest(0, 7), TunnelEast(20, 7);

using CellTest = bool (*)(int code);

class CellGraph {
public:
    // tunnelAlways: the tunnel edge is added even when its cells do not pass
    // (the ghost's graph); otherwise only when both pass.
    void Build(const Plan& plan, CellTest passes, bool tunnelAlways);

    const std::vector<Position>& Nodes() const { return nodes_; }
    const std::vector<std::pair<Position, Position>>& Edges() const { return edges_; }
    // Neighbour cells of node i, in the order the edges list them.
    const std::vector<Position>& NeighboursOf(int node) const { return neighbours_[node]; }
    // The node of a cell, or -1 when the cell is not in the graph.
    int NodeOf(Position cell) const;

private:
    std::vector<Position> nodes_;
    std::vector<std::pair<Position, Position>> edges_;
    std::vector<std::vector<Position>> neighbours_;
    int nodeIndex_[PlanWidth][PlanHeight];
};

// Distances and shortest paths from one start cell. Among paths of equal
// length, the one through the earliest node (in node order) is kept.
class PathTable {
public:
    void ShortestPaths(const CellGraph& graph, Position start);
    // Unreached for a cell that is not in the graph or that no path reaches.
    int DistanceTo(Position cell) const;
    // The cells from the first step up to and including the cell; empty for
    // the start itself and for a cell that no path reaches.
    std::vector<Position> PathTo(Position cell) const;

private:
    const CellGraph* graph_ = nullptr;
    std::vector<int> distance_;
    std::vector<int> previous_;
};

// The cells an agent answered and plans to answer: r[0] the one it answered
// two moves ago (where it came from), r[1] the one it answers now, r[2].. the
// ones after.
class RouteQueue {
public:
    static constexpr int Length = 31;
    void Pop();                     // r[i] := r[i + 1]; the last cell stays
    void Fill(Position cell);       // r[1] .. r[30] := cell
    // r[1].. := the path; past its end the path's last cell. An empty path
    // leaves the route as it was.
    void Load(const std::vector<Position>& path);
    Position& operator[](int i) { return cells_[i]; }
    const Position& operator[](int i) const { return cells_[i]; }

private:
    Position cells_[Length];
};

}  // namespace v7
