// The route of fewest links between two slots.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "network.h"

// Predecessor of a slot the search has not reached.
const int kNoPredecessor = 777;

// The slot of toVisit with the smallest cost, the lowest slot among equal costs;
// unreached slots (kNoLink) take part like any other.
int SelectMin(const std::vector<int>& cost, const std::set<int>& toVisit);

bool Contains(const std::set<int>& set, int i);

// Settles every slot from dep; cost and pred receive each slot's cost and predecessor.
void Search(const Network& network, int dep, std::vector<int>& cost, std::vector<int>& pred);

// The list of slots from the departure to the arrival, walking pred back from
// the arrival. A walk that meets a slot without predecessor writes "erreur" to
// console (no end of line) and keeps the part walked: the departure first, the
// arrival last in any case.
std::vector<int> BuildPath(const std::vector<int>& pred, int dep, int arr, std::string& console);

// The search and its console text: a blank line, then "votre chemin...".
std::vector<int> Dijkstra(const Network& network, int dep, int arr, std::string& console);
