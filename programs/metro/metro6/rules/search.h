// The route of least weight; every link weighs the same and changes are free.
#pragma once
#include <string>
#include <vector>

#include "network.h"

// Predecessor of a station the search has not reached.
const int kNoPredecessor = -1;

// Settles every station from dep: cost and pred receive each station's cost
// (kNoLink when unreached) and predecessor. Among equally cheap stations the
// lowest-numbered is settled first.
void Search(const Weights& weights, int dep, std::vector<int>& cost, std::vector<int>& pred);

// The stations after the departure up to the arrival, in travel order; the
// arrival alone when it is the departure. found is false (and the list empty)
// when pred does not lead from arr back to dep.
std::vector<int> RouteAfterDeparture(const std::vector<int>& pred, int dep, int arr, bool& found);

// The line printed when no route leads from dep to arr.
std::string NoRouteLine(const std::vector<Station>& stations, int dep, int arr);
