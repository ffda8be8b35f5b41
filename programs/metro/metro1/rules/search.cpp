/*
 * Finds a least-cost route with Dijkstra's method over the dense Reseau table, scanning all n
 * stations for the next one to settle. A link costs its time, plus kChangeCost when its line
 * differs from the line of the link that reached its start. Search fills pred, RouteBack follows
 * pred from the arrival back to the departure, and RouteCost recomputes a route's cost by the same
 * rule.
 */
#include "search.h"

bool Search(int dep, int arr, int n, const Reseau& reseau, std::vector<int>& pred, std::vector<double>* costOut) {
    std::vector<double> cost(n);
    std::vector<bool> visited(n, false);
    pred.assign(n, kNoPredecessor);
    for (int i = 0; i < n; i++) {
        cost[i] = reseau.At(dep, i).temps;
        // The departure's direct links seed costs at their plain time with no change fee; its
        // diagonal walk of 0 sets pred[dep] = dep.
        if (cost[i] < kNoLink) pred[i] = dep;
    }
    visited[dep] = true;
    bool settled = (arr == dep);
    while (!settled) {
        double min = kNoLink;
        int best = -1;
        for (int i = 0; i < n; i++) {
            // The cost != 0 test keeps the departure, and any station reached at total cost 0
            // through a 0-minute first link, from ever being picked or expanded.
            if (!visited[i] && cost[i] < min && cost[i] != 0) {
                min = cost[i];
                best = i;
            }
        }
        if (best < 0) break;   // nothing more can be reached
        visited[best] = true;
        if (best == arr) settled = true;
        // The line that reached best, used to price a change; for a direct neighbour of dep, it is
        // the line of the link from dep.
        const std::string& arrivedOn = reseau.At(pred[best], best).ligne;
        for (int k = 0; k < n; k++) {
            const Edge& link = reseau.At(best, k);
            double t = link.temps;
            if (t < kNoLink && t != 0 && !visited[k]) {
                if (link.ligne != arrivedOn) t += kChangeCost;
                if (cost[best] + t < cost[k]) {
                    cost[k] = cost[best] + t;
                    pred[k] = best;
                }
            }
        }
    }
    if (costOut) *costOut = cost;
    return arr < 0 || settled;
}

bool Dijkstra(int dep, int arr, int n, const Reseau& reseau, std::vector<int>& pred) {
    return Search(dep, arr, n, reseau, pred, nullptr);
}

std::vector<int> RouteBack(int dep, int arr, const std::vector<int>& pred) {
    std::vector<int> route;
    int n = static_cast<int>(pred.size());
    // The size bound stops a pred that cycles without reaching dep; kNoPredecessor fails the range
    // check, so an unreached arrival gives an empty route.
    for (int s = arr; route.size() <= pred.size(); s = pred[s]) {
        if (s < 0 || s >= n) return {};
        route.push_back(s);
        if (s == dep) return route;
    }
    return {};   // a loop: pred does not come from one search
}

double RouteCost(const std::vector<int>& routeBack, const Reseau& reseau) {
    double total = 0;
    if (routeBack.size() < 2) return total;
    // Walk in travel order: from the departure (the last entry) to the arrival.
    std::string previousLine;
    for (size_t i = routeBack.size() - 1; i > 0; i--) {
        const Edge& link = reseau.At(routeBack[i], routeBack[i - 1]);
        total += link.temps;
        if (i != routeBack.size() - 1 && link.ligne != previousLine) total += kChangeCost;
        previousLine = link.ligne;
    }
    return total;
}
