// Version 7 player: keeps a memory of the maze, marks the cells around seen
// ghosts as dangerous, eats the nearest pellet (the smaller group first among
// equally near ones), runs to a vitamin when a ghost is next to it and
// charges ghosts in a straight line under a vitamin.
#pragma once
#include <vector>

#include "strategy.h"
#include "v7_cell_graph.h"

namespace v7 {

class GraphGobbix : public Gobbix {
public:
    void Init(const Plan& plan) override;
    Position Play(int x, int y, int vitamin, const View& view) override;

    // For tests.
    const Plan& Memory() const { return memory_; }
    const RouteQueue& Route() const { return route_; }
    bool Committed() const { return committed_; }

private:
    void RecordView(Position me, const View& view);
    void ListVitamins();
    void RebuildGraphs(Position me);
    Position Go(Position cell);       // pop, fill, answer
    Position Answer(Position cell);   // fill, answer (after a pop of the step's own)
    Position RunToVitamin(Position me);
    bool UnderVitamin(Position me, const View& view, Position& answer);
    Position Graze(Position me, const View& view);

    Plan memory_{}, lastKnown_{};
    CellGraph graphA_, graphB_;   // A: Rien, Gomme, Vitamine; B: Rien, Gomme
    PathTable pathsA_, pathsB_;
    std::vector<Position> vitamins_;
    RouteQueue route_;
    bool committed_ = false;
};

}  // namespace v7
