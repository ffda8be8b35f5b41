/*
 * Finds the cheapest route by Dijkstra's method over all kSlots slots. Each link costs its weight
 * from poids, plus kChangeCost whenever the line read from lignes differs from the line the
 * previous slot was reached on. The search leaves a predecessor chain in pred, and HasRoute checks
 * that chain before RouteBack or RouteReport follow it.
 */
#include "search.h"

bool Dijkstra(int dep, int arr, const SlotMatrix& lignes, const SlotMatrix& poids, std::vector<int>& pred,
              std::vector<double>* costOut) {
    std::vector<double> cost(kSlots);
    std::vector<bool> visited(kSlots, false);
    pred.assign(kSlots, kNoPredecessor);
    for (int i = 0; i < kSlots; i++) {
        // Costs start at the link weights into dep. Those first links carry no change fee, and
        // only linked slots get dep as predecessor.
        cost[i] = poids.At(i, dep);
        if (cost[i] < kNoWeight) pred[i] = dep;
    }
    visited[dep] = true;
    // A negative arr runs the search until no unvisited slot has a finite cost.
    while (arr < 0 || !visited[arr]) {
        double min = kNoWeight;
        int pos = -1;
        for (int i = 0; i < kSlots; i++)
            if (!visited[i] && cost[i] < min && cost[i] != 0) {
                min = cost[i];
                pos = i;
            }
        if (pos < 0) break;
        visited[pos] = true;
        // The line pos was reached on. For slots next to dep this is the line of the link from
        // dep.
        int arrivedOn = lignes.At(pred[pos], pos);
        for (int i = 0; i < kSlots; i++) {
            int w = poids.At(i, pos);
            if (w < kNoWeight && w != 0 && !visited[i]) {
                double d = cost[pos] + w + (lignes.At(i, pos) == arrivedOn ? 0 : kChangeCost);
                if (cost[i] > d) {
                    cost[i] = d;
                    pred[i] = pos;
                }
            }
        }
    }
    if (costOut) *costOut = cost;
    return arr < 0 || visited[arr];
}

bool HasRoute(int dep, int arr, const std::vector<int>& pred) {
    int n = static_cast<int>(pred.size());
    int s = arr;
    // Allowing at most n+1 steps stops a looping chain. A negative index, such as kNoPredecessor,
    // ends the walk with false.
    for (int steps = 0; steps <= n; steps++) {
        if (s == dep) return true;
        if (s < 0 || s >= n) return false;
        s = pred[s];
    }
    return false;
}

std::vector<int> RouteBack(int dep, int arr, const std::vector<int>& pred) {
    std::vector<int> route;
    // The walk assumes the chain reaches dep, so call HasRoute first.
    for (int s = arr; s != dep; s = pred[s]) route.push_back(s);
    route.push_back(dep);
    return route;
}

std::string RouteReport(const std::vector<Station>& stations, const SlotMatrix& lignes, int dep, int arr,
                        const std::vector<int>& pred) {
    std::string text;
    if (!HasRoute(dep, arr, pred)) {
        text += "Aucun itineraire ne mene de " + stations[dep].nom + " a " + stations[arr].nom + "\n";
    } else {
        // The route is listed arrival first. Each stop shows the line number of its link back to
        // its predecessor, and all stops share one output line.
        text += "Votre intineraire a l'envers:\n";
        for (int o = arr; o != dep; o = pred[o])
            text += "  " + stations[o].nom + "  " + std::to_string(lignes.At(o, pred[o]));
        text += "  " + stations[dep].nom + "\n";
    }
    text += "Bon voyage en compagnie de la RATP! A tres bientot!\n";
    text += "cliquez pour recommencer (clic droit pour arreter)\n";
    return text;
}
