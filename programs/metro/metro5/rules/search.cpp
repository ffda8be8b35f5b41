/*
 * Runs Dijkstra over all kSlots slots: Search settles every slot by repeatedly taking the cheapest
 * unsettled one, then BuildPath walks pred back from the arrival. An unreached slot keeps kNoLink,
 * and kNoLink plus a link never beats kNoLink, so it stays unreached.
 */
#include "search.h"

#include <deque>

int SelectMin(const std::vector<int>& cost, const std::set<int>& toVisit) {
    // Starts at the set's lowest slot, and strict < keeps it among equal costs; toVisit must not
    // be empty.
    int best = *toVisit.begin();
    for (int i : toVisit)
        if (cost[i] < cost[best]) best = i;
    return best;
}

bool Contains(const std::set<int>& set, int i) { return set.count(i) != 0; }

void Search(const Network& network, int dep, std::vector<int>& cost, std::vector<int>& pred) {
    std::set<int> toVisit;
    for (int i = 0; i < kSlots; i++)
        if (i != dep) toVisit.insert(i);
    cost.assign(kSlots, kNoLink);
    pred.assign(kSlots, kNoPredecessor);
    for (int j = 0; j < kSlots; j++) {
        // dep is never in toVisit, so its starting cost is never relaxed.
        cost[j] = network.Weight(dep, j);
        if (j != dep && network.Weight(dep, j) < kNoLink) pred[j] = dep;
    }
    while (!toVisit.empty()) {
        int n = SelectMin(cost, toVisit);
        toVisit.erase(n);
        for (int l = 0; l < kSlots; l++) {
            int w = network.Weight(n, l);
            if (w != kNoLink && Contains(toVisit, l) && cost[n] + w < cost[l]) {
                cost[l] = cost[n] + w;
                pred[l] = n;
            }
        }
    }
}

std::vector<int> BuildPath(const std::vector<int>& pred, int dep, int arr, std::string& console) {
    // Slots go in at the front: with pred C to B, B to A and dep A, the result is [A, B, C].
    std::deque<int> list{arr};
    for (int p = arr;;) {
        int b = pred[p];
        if (b == dep) break;
        if (b == kNoPredecessor) {
            console += "erreur";
            break;
        }
        list.push_front(b);
        p = b;
    }
    list.push_front(dep);
    return std::vector<int>(list.begin(), list.end());
}

std::vector<int> Dijkstra(const Network& network, int dep, int arr, std::string& console) {
    std::vector<int> cost, pred;
    Search(network, dep, cost, pred);
    console += " \n";
    std::vector<int> list = BuildPath(pred, dep, arr, console);
    console += "votre chemin...\n";
    return list;
}
