/*
 * Finds the four wrapping neighbours of a node and rebuilds a path from a Flood's parent links.
 * TracePath expects the Flood to come from NodeFlood, which fills distance and parent together.
 */
#include "v4_nodes.h"

namespace v4 {

std::array<int, 4> NodeNeighbours(int node) {
    const int x = node % PlanWidth;
    const int y = node / PlanWidth;
    const int up = y == 0 ? node + PlanWidth * (PlanHeight - 1) : node - PlanWidth;
    const int down = y == PlanHeight - 1 ? node - PlanWidth * (PlanHeight - 1) : node + PlanWidth;
    const int left = x == 0 ? node + PlanWidth - 1 : node - 1;
    const int right = x == PlanWidth - 1 ? node - (PlanWidth - 1) : node + 1;
    return {up, down, left, right};
}

std::vector<int> TracePath(const Flood& flood, int target) {
    std::vector<int> path;
    if (target < 0 || target >= NodeCount) return path;
    const int length = flood.distance[target];
    if (length <= 0) return path;
    path.resize(length);
    int node = target;
    // The path is filled from its end backward. For a target at distance 3, path[2] is the target,
    // path[1] its parent and path[0] the grandparent. The source, at distance 0, is left out.
    for (int k = length - 1; k >= 0 && node != NoNode; --k) {
        path[k] = node;
        node = flood.parent[node];
    }
    return path;
}

}  // namespace v4
