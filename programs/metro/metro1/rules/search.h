// The route of least cost: travel time in minutes plus a fee for every change of line.
#pragma once
#include <vector>

#include "reseau.h"

// Predecessor of a station the search has not reached.
const int kNoPredecessor = 2147483647;

// Minutes a change of line costs.
const double kChangeCost = 10.0;

// Searches from `dep` until `arr` is settled, or until every station that can be
// is when arr is -1. pred (n entries) receives each reached station's
// predecessor (pred[dep] = dep); cost, when given, each station's cost. A link
// of time 0 is never followed, and the departure's own links cost their plain
// time. Returns whether the search settled arr (true for arr = -1).
bool Search(int dep, int arr, int n, const Reseau& reseau, std::vector<int>& pred, std::vector<double>* cost);

// The search from dep to arr; returns whether a route was found.
bool Dijkstra(int dep, int arr, int n, const Reseau& reseau, std::vector<int>& pred);

// The route's stations from the arrival back to the departure, both included;
// empty when pred does not lead from arr back to dep.
std::vector<int> RouteBack(int dep, int arr, const std::vector<int>& pred);

// The cost the search gives a route (arrival first): its link times, plus the
// change fee for each link on another line than the link that reached its start.
double RouteCost(const std::vector<int>& routeBack, const Reseau& reseau);
