// The route the search proposes and the line to ride on each of its hops. The
// search keeps one cost per station, a change of line judged from the station
// it came from: a route with fewer changes through a dearer station can be
// cheaper than the one proposed.
#pragma once
#include <string>
#include <vector>

#include "network_reader.h"

// A change of line costs this much; each link costs its weight.
const int kChangeCost = 4;

// The search's own "no station": never a station's number.
const int kNoStation = -1;

// Costs from this one up are beyond reach.
const double kUnreachableCost = 9999;

// The unvisited station with the smallest cost below kUnreachableCost, the
// lowest number among equal costs; kNoStation when none costs less.
int SelectMin(const std::vector<double>& cost, int n, const std::vector<bool>& unvisited);

struct SearchResult {
    double cost = 0;                      // the arrival's
    std::vector<int> pred;                // kNoStation for none and for the departure
    std::vector<std::string> slots;       // two per station: slot s of station i at i + s * n
};

// Settles stations from dep until arr is settled or nothing more can be. A
// link costs its weight, plus kChangeCost when none of its labels is one of
// the (at most two) lines by which the search reached its start.
SearchResult Dijkstra(int dep, int arr, const Cells& cells);

struct Route {
    bool found = false;
    double cost = 0;
    std::vector<int> stations;            // from the departure to the arrival
    int count = 0;
    std::vector<std::string> hops;        // count - 1 labels: the line ridden from station k to k + 1
};

// The route from the departure to the arrival with the line of every hop: each
// hop keeps the previous hop's line while the link serves it, and a hop's line
// is carried back over the hops before it that it also serves.
Route BuildRoute(int departure, int arrival, const std::vector<StationRecord>& stations, const Cells& cells);

// The console report of a route, or the line saying none exists.
std::string ReportText(const std::vector<StationRecord>& stations, int departure, int arrival, const Route& route);

// The station nearest to the window point (mx, my), the first of equally near
// ones; station 0 when none is nearer than 1e10 squared pixels.
int NearestStation(const std::vector<StationRecord>& stations, int mx, int my);
