// The route of fewest links; changes of line cost nothing.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "graph.h"

// The station of toVisit with the smallest cost, the lowest number among equal
// costs; unreached stations (kNoLink) take part like any other.
int SelectMin(const std::vector<double>& cost, int n, const std::set<int>& toVisit);

// Settles every station from dep: cost receives each station's cost (kNoLink
// when it cannot be reached), pred its predecessor (-1 for none, dep for dep).
void Dijkstra(const Graph& graph, int dep, std::vector<double>& cost, std::vector<int>& pred);

// The route from the departure to the arrival, both included; empty when pred
// does not lead from arr back to dep.
std::vector<int> RouteList(const std::vector<int>& pred, int arr, int dep);

// What is printed after the search, up to the prompt to start again: the route's
// names from the departure on and its weight, or a line saying no route exists.
std::string ItineraryText(const Graph& graph, const std::vector<double>& cost, const std::vector<int>& pred,
                          int dep, int arr);
