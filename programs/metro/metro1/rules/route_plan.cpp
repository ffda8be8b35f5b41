/*
 * Turns a searched route, held arrival first, into console lines and map marks, and finds the
 * station nearest a window point. Each station's line is read from the Reseau link that reaches it
 * from the next entry in the vector, which is the station travelled from. The departure, last in
 * the vector, uses its own diagonal link.
 */
#include "route_plan.h"

int NearestStation(const StationTables& stations, int mx, int my) {
    // Squared distances are enough to compare; the strict < keeps the lowest index among ties.
    // chosen starts at 0, so a station is returned even if every distance exceeds 1e10.
    double best = 1e10;
    int chosen = stations.count > 0 ? 0 : -1;
    for (int i = 0; i < stations.count; i++) {
        double dx = static_cast<double>(stations.coordx_station[i]) - mx;
        double dy = static_cast<double>(stations.coordy_station[i]) - my;
        double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            chosen = i;
        }
    }
    return chosen;
}

std::vector<std::string> RouteLines(const std::vector<int>& routeBack, const StationTables& stations,
                                    const Reseau& reseau) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < routeBack.size(); i++) {
        int s = routeBack[i];
        // The departure is reached by walking: the link from itself to itself.
        int from = (i + 1 < routeBack.size()) ? routeBack[i + 1] : s;
        lines.push_back(stations.nom_station[s] + "  " + reseau.At(from, s).ligne);
    }
    return lines;
}

std::string NoRouteLine(const StationTables& stations, int dep, int arr) {
    return "Aucun itineraire ne mene de " + stations.nom_station[dep] + " a " + stations.nom_station[arr];
}

std::vector<RouteMark> PlanRouteDrawing(const std::vector<int>& routeBack, const StationTables& stations,
                                        const Reseau& reseau) {
    std::vector<RouteMark> marks;
    if (routeBack.empty()) return marks;
    const std::vector<int>& xs = stations.coordx_station;
    const std::vector<int>& ys = stations.coordy_station;
    for (size_t i = 0; i + 1 < routeBack.size(); i++) {
        int s = routeBack[i];
        const std::string& line = reseau.At(routeBack[i + 1], s).ligne;
        marks.push_back({RouteMark::Circle, xs[s], ys[s], ""});
        // A name where the traveller changes line, and at the arrival, where no
        // station nearer the arrival tells a line to compare with.
        bool arrival = (i == 0);
        // For i > 0, routeBack[i - 1] is the next station toward the arrival, so this compares the
        // line leaving s with the line reaching it; the || keeps i - 1 from being read when i is
        // 0. For route C, B, A (departure A), B is named when link A→B and link B→C have different
        // lines.
        if (arrival || line != reseau.At(routeBack[i], routeBack[i - 1]).ligne)
            marks.push_back({RouteMark::Name, xs[s] + 20, ys[s] - 20, stations.nom_station[s]});
        marks.push_back({RouteMark::Line, xs[s] - 20, ys[s], line});
    }
    // A route of one station (departure equals arrival) skips the loop and gets only these two
    // marks.
    int dep = routeBack.back();
    marks.push_back({RouteMark::Circle, xs[dep], ys[dep], ""});
    marks.push_back({RouteMark::Name, xs[dep] + 20, ys[dep], stations.nom_station[dep]});
    return marks;
}

std::vector<RouteMark> PlanNoRouteDrawing(int dep, int arr, const StationTables& stations) {
    std::vector<RouteMark> marks;
    // Arrival marks come first, as in route drawings; when dep equals arr, the same circle and
    // name are added twice.
    for (int s : {arr, dep}) {
        int x = stations.coordx_station[s], y = stations.coordy_station[s];
        marks.push_back({RouteMark::Circle, x, y, ""});
        marks.push_back({RouteMark::Name, x + 20, y, stations.nom_station[s]});
    }
    return marks;
}
