// What metro1 prints and draws for a route, worked out without a window.
#pragma once
#include <string>
#include <vector>

#include "network_reader.h"
#include "reseau.h"

// The station nearest to the window point (mx, my), the first of equally near
// ones; -1 when there is no station.
int NearestStation(const StationTables& stations, int mx, int my);

// The console lines of a route (arrival first): each station's name, two
// blanks and the line it was reached on; the departure's line is "A pied".
std::vector<std::string> RouteLines(const std::vector<int>& routeBack, const StationTables& stations,
                                    const Reseau& reseau);

// The line shown when no route joins the two stations.
std::string NoRouteLine(const StationTables& stations, int dep, int arr);

// One mark of the route on the map.
struct RouteMark {
    enum Kind { Circle, Name, Line } kind;   // red circle, blue station name, green line name
    int x, y;                                // circle centre, or the text's top left
    std::string text;
};

// The marks of a route (arrival first), in drawing order: a red circle on every
// station; a station's name where the route changes line there, and the
// arrival's and departure's names; beside every station but the departure, the
// line that reached it.
std::vector<RouteMark> PlanRouteDrawing(const std::vector<int>& routeBack, const StationTables& stations,
                                        const Reseau& reseau);

// The marks shown when no route joins the stations: both circled and named.
std::vector<RouteMark> PlanNoRouteDrawing(int dep, int arr, const StationTables& stations);
