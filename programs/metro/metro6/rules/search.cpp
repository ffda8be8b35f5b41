/*
 * Finds least-cost routes by settling one station at a time: each round takes the cheapest waiting
 * station by a linear scan and lowers the costs of the stations its set weights reach.
 * RouteAfterDeparture then follows pred back from the arrival.
 */
#include "search.h"

#include <algorithm>
#include <list>

void Search(const Weights& weights, int dep, std::vector<int>& cost, std::vector<int>& pred) {
    int n = weights.N();
    cost.assign(n, kNoLink);
    pred.assign(n, kNoPredecessor);
    std::list<int> toVisit;   // ascending
    std::vector<bool> waiting(n, false);
    for (int i = 0; i < n; i++) {
        // With weights from ReadLinks, At(dep, dep) is 0, so the departure costs 0 and never
        // waits; its direct links start at kLink.
        cost[i] = weights.At(dep, i);
        if (i != dep && cost[i] > 0 && cost[i] < kNoLink) pred[i] = dep;
        if (i != dep) {
            toVisit.push_back(i);
            waiting[i] = true;
        }
    }
    while (!toVisit.empty()) {
        auto best = toVisit.begin();
        // Strict < keeps the earliest of equal costs, and the list is in ascending order, so the
        // lowest number wins a tie.
        for (auto it = toVisit.begin(); it != toVisit.end(); ++it)
            if (cost[*it] < cost[*best]) best = it;
        int w = *best;
        toVisit.erase(best);
        waiting[w] = false;
        // Only a weight set can lower a cost: the stations w has none to keep theirs.
        for (const auto& [v, weight] : weights.From(w)) {
            // An unreached w, still at kNoLink, lowers nothing: no cost exceeds kNoLink, and
            // kNoLink + weight does.
            if (waiting[v] && weight != kNoLink && weight != 0 && cost[v] > cost[w] + weight) {
                cost[v] = cost[w] + weight;
                pred[v] = w;
            }
        }
    }
}

std::vector<int> RouteAfterDeparture(const std::vector<int>& pred, int dep, int arr, bool& found) {
    // The arrival is always on the list, even when it is the departure.
    std::vector<int> back{arr};
    int n = static_cast<int>(pred.size());
    found = false;
    for (int s = pred[arr]; arr != dep && s != dep; s = pred[s]) {
        // A pred of kNoPredecessor, or a walk longer than n stations, means the chain does not
        // reach dep.
        if (s < 0 || s >= n || static_cast<int>(back.size()) > n) return {};
        back.push_back(s);
    }
    if (arr != dep && pred[arr] == kNoPredecessor) return {};
    found = true;
    // Reversed into travel order, without dep: from A to D, back is D, C, B and the result is B,
    // C, D.
    return std::vector<int>(back.rbegin(), back.rend());
}

std::string NoRouteLine(const std::vector<Station>& stations, int dep, int arr) {
    return "Aucun itineraire ne mene de " + stations[dep].nom + " a " + stations[arr].nom;
}
