/*
 * Finds fewest-link routes in a Graph and writes them out. Dijkstra fills cost and pred for every
 * station from one departure. RouteList walks pred back from the arrival, and ItineraryText uses
 * it to print the route or to say that none exists.
 */
#include "search.h"

#include <sstream>

int SelectMin(const std::vector<double>& cost, int, const std::set<int>& toVisit) {
    // The set is walked in ascending order with strict less, so ties go to the lowest station
    // number.
    int best = *toVisit.begin();
    for (int i : toVisit)
        if (cost[i] < cost[best]) best = i;
    return best;
}

void Dijkstra(const Graph& graph, int dep, std::vector<double>& cost, std::vector<int>& pred) {
    int n = graph.N();
    cost.assign(n, kNoLink);
    pred.assign(n, -1);
    std::set<int> toVisit;
    for (int i = 0; i < n; i++) {
        cost[i] = graph.At(dep, i);
        // Stations linked from dep start with dep as predecessor; dep itself gets pred dep, where
        // RouteList stops.
        pred[i] = cost[i] == kNoLink ? -1 : dep;
        if (i != dep) toVisit.insert(i);
    }
    while (!toVisit.empty()) {
        int g = SelectMin(cost, n, toVisit);
        toVisit.erase(g);
        // Only a link can lower a cost: the stations g has no link to keep theirs.
        for (const auto& [i, w] : graph.LinksFrom(g)) {
            // Only stations still to visit can be lowered.
            if (toVisit.count(i) != 0 && w < kNoLink && cost[g] + w < cost[i]) {
                cost[i] = cost[g] + w;
                pred[i] = g;
            }
        }
    }
}

std::vector<int> RouteList(const std::vector<int>& pred, int arr, int dep) {
    std::vector<int> back;
    int n = static_cast<int>(pred.size());
    for (int s = arr; s != dep; s = pred[s]) {
        // A -1 predecessor means no route, and more steps than stations means pred loops; both
        // give an empty route.
        if (s < 0 || s >= n || static_cast<int>(back.size()) > n) return {};
        back.push_back(s);
    }
    back.push_back(dep);
    // Reversed so that the route reads departure first.
    return std::vector<int>(back.rbegin(), back.rend());
}

std::string ItineraryText(const Graph& graph, const std::vector<double>& cost, const std::vector<int>& pred,
                          int dep, int arr) {
    std::ostringstream out;
    std::vector<int> route = RouteList(pred, arr, dep);
    if (route.empty()) {
        out << "Aucun itineraire ne mene de " << graph.StationAt(dep).nom << " a " << graph.StationAt(arr).nom
            << "\n\n";
        return out.str();
    }
    out << "Voici l''itineraire a suivre:\n\n";
    for (int s : route) out << graph.StationAt(s).nom << "\n";
    out << "\n";
    out << "Le poids du chemin est: " << cost[arr] << "\n\n";
    return out.str();
}
