// The route of fewest links, each change of line costing 5 more.
#pragma once
#include <string>
#include <vector>

#include "links.h"

// Predecessor of a slot the search has not reached.
const int kNoPredecessor = 2147483647;

// The fee of a change of line.
const int kChangeCost = 5;

// Searches from dep until arr is settled (or, when arr is -1, every slot that
// can be). pred receives each reached slot's predecessor; cost, when given,
// each slot's cost. A link costs its weight, plus the fee when its line differs
// from the line of the link that reached its start; the departure's links carry
// no fee. Returns whether arr was settled (true for arr = dep and for arr = -1).
bool Dijkstra(int dep, int arr, const SlotMatrix& lignes, const SlotMatrix& poids, std::vector<int>& pred,
              std::vector<double>* cost = nullptr);

// Whether pred leads from arr back to dep.
bool HasRoute(int dep, int arr, const std::vector<int>& pred);

// The route's slots from the arrival back to the departure, both included
// (HasRoute must hold).
std::vector<int> RouteBack(int dep, int arr, const std::vector<int>& pred);

// What is printed once the route is known, up to the prompt to start again:
// the route from the arrival back, each station with the line number of the
// link that reached it, all on one line; or a line saying no route exists.
std::string RouteReport(const std::vector<Station>& stations, const SlotMatrix& lignes, int dep, int arr,
                        const std::vector<int>& pred);
