/*
 * Builds version 7's cell graph from a plan, computes shortest paths over it, and keeps the
 * fixed-length route an agent plans. Build lists edges between passing cells of rows 1 to 14, plus
 * the tunnel edge, then numbers the passing cells row by row and makes each node's neighbour list
 * from the edges. PathTable runs a unit-cost Dijkstra from one start and keeps a pointer to the
 * graph, so the graph must outlive the table and stay unchanged between ShortestPaths and the
 * queries. RouteQueue shifts, fills and loads its 31 cells in place.
 */
#include "v7_cell_graph.h"

#include <functional>
#include <queue>

namespace v7 {

void CellGraph::Build(const Plan& plan, CellTest passes, bool tunnelAlways) {
    auto pass = [&](Position p) { return passes(plan[p.x][p.y]); };
    edges_.clear();
    // y runs 1 to 13 and pairs with y + 1, so both ends of every vertical edge lie in the graph
    // rows.
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = FirstGraphRow; y < LastGraphRow; ++y)
            if (pass(Position(x, y)) && pass(Position(x, y + 1))) edges_.push_back({Position(x, y), Position(x, y + 1)});
    for (int x = 0; x + 1 < PlanWidth; ++x)
        for (int y = FirstGraphRow; y <= LastGraphRow; ++y)
            if (pass(Position(x, y)) && pass(Position(x + 1, y))) edges_.push_back({Position(x, y), Position(x + 1, y)});
    // With tunnelAlways, a tunnel end that does not pass gets no node; the edge then appears only
    // in the other end's neighbour list.
    if (tunnelAlways || (pass(TunnelWest) && pass(TunnelEast))) edges_.push_back({TunnelWest, TunnelEast});

    nodes_.clear();
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) nodeIndex_[x][y] = -1;
    for (int y = FirstGraphRow; y <= LastGraphRow; ++y)
        for (int x = 0; x < PlanWidth; ++x)
            if (pass(Position(x, y))) {
                // Nodes are numbered row by row, then by column; this numbering sets the tie order
                // in ShortestPaths.
                nodeIndex_[x][y] = static_cast<int>(nodes_.size());
                nodes_.push_back(Position(x, y));
            }
    neighbours_.assign(nodes_.size(), {});
    for (const auto& edge : edges_) {
        int a = NodeOf(edge.first), b = NodeOf(edge.second);
        if (a >= 0) neighbours_[a].push_back(edge.second);
        if (b >= 0) neighbours_[b].push_back(edge.first);
    }
}

int CellGraph::NodeOf(Position cell) const {
    return InsidePlan(cell) ? nodeIndex_[cell.x][cell.y] : -1;
}

void PathTable::ShortestPaths(const CellGraph& graph, Position start) {
    graph_ = &graph;
    size_t count = graph.Nodes().size();
    distance_.assign(count, Unreached);
    previous_.assign(count, -1);
    int first = graph.NodeOf(start);
    // A start outside the graph leaves every distance Unreached and every predecessor -1.
    if (first < 0) return;
    distance_[first] = 0;
    // Nodes leave in order of distance, then of node number.
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    std::vector<bool> done(count, false);
    open.push({0, first});
    while (!open.empty()) {
        int node = open.top().second;
        open.pop();
        if (done[node]) continue;
        done[node] = true;
        for (Position next : graph.NeighboursOf(node)) {
            int other = graph.NodeOf(next);
            if (other < 0) continue;   // an edge to a cell outside the graph leads nowhere
            // The strict < keeps the first predecessor found. Nodes leave in (distance, number)
            // order, so this is the lowest-numbered neighbour one step nearer the start.
            if (distance_[node] + 1 < distance_[other]) {
                distance_[other] = distance_[node] + 1;
                previous_[other] = node;
                open.push({distance_[other], other});
            }
        }
    }
}

int PathTable::DistanceTo(Position cell) const {
    int node = graph_ ? graph_->NodeOf(cell) : -1;
    return node < 0 ? Unreached : distance_[node];
}

std::vector<Position> PathTable::PathTo(Position cell) const {
    std::vector<Position> path;
    int node = graph_ ? graph_->NodeOf(cell) : -1;
    // The start has distance 0, so the loop below never runs and its path is empty.
    if (node < 0 || distance_[node] >= Unreached) return path;
    // The chain back to the start is as long as the distance; a longer one
    // would be broken, and is not followed.
    for (int steps = distance_[node]; steps > 0 && node >= 0; --steps) {
        path.push_back(graph_->Nodes()[node]);
        node = previous_[node];
    }
    // The chain was collected from the cell back toward the start, so it is reversed to begin at
    // the first step.
    return std::vector<Position>(path.rbegin(), path.rend());
}

void RouteQueue::Pop() {
    for (int i = 0; i + 1 < Length; ++i) cells_[i] = cells_[i + 1];
}

void RouteQueue::Fill(Position cell) {
    // cells_[0], the cell the agent came from, is left as it was.
    for (int i = 1; i < Length; ++i) cells_[i] = cell;
}

void RouteQueue::Load(const std::vector<Position>& path) {
    if (path.empty()) return;
    int n = static_cast<int>(path.size());
    // A two-cell path p0, p1 gives r[1] = p0, then p1 in r[2] through r[30].
    for (int i = 1; i < Length; ++i) cells_[i] = i <= n ? path[i - 1] : path[n - 1];
}

}  // namespace v7
