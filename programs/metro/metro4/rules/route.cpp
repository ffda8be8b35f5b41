/*
 * Finds a route between two stations over the link cells and turns it into a console report.
 * Dijkstra settles stations by cost and carries, for each one, up to two line labels in its slots;
 * a link costs kChangeCost more when it serves neither slot of its start. BuildRoute walks pred
 * back from the arrival, then gives each hop a line. It does this first forward, keeping the
 * previous hop's line while the link serves it, then backward, spreading a later line over earlier
 * hops that carry it. NearestStation maps a window point to a station.
 */
#include "route.h"

#include <algorithm>
#include <sstream>

namespace {

// Every hop of a route is a link, which has a label; an empty text otherwise.
std::string FirstLabel(const Cell& cell) { return cell.labels.empty() ? std::string() : *cell.labels.front(); }

}  // namespace

int SelectMin(const std::vector<double>& cost, int n, const std::vector<bool>& unvisited) {
    int best = kNoStation;
    double min = kUnreachableCost;
    for (int i = 0; i < n; i++)
        if (unvisited[i] && cost[i] < min) {
            min = cost[i];
            best = i;
        }
    return best;
}

SearchResult Dijkstra(int dep, int arr, const Cells& cells) {
    int n = cells.N();
    SearchResult r;
    std::vector<double> cost(n, 0);
    std::vector<bool> unvisited(n, true);
    r.pred.assign(n, kNoStation);
    r.slots.assign(2 * static_cast<size_t>(n), "rien");
    auto slot = [&](int station, int s) -> std::string& { return r.slots[station + static_cast<size_t>(s) * n]; };

    // The first row sets each cost to the link weight from dep. An unlinked station keeps
    // kNoLinkWeight, above kUnreachableCost, so SelectMin passes it over until a relaxation lowers
    // it. Only a linked station gets dep as predecessor and the link's first two labels as its
    // slots.
    for (int i = 0; i < n; i++) {
        if (i == dep) continue;
        const Cell& cell = cells.At(dep, i);
        cost[i] = cell.weight;
        if (cell.weight < 1000) {
            // A station keeps two line slots.
            for (int k = 0; k < cell.labelCount && k < 2; k++) slot(i, k) = *cell.labels[k];
            r.pred[i] = dep;
        }
    }
    cost[dep] = 0;
    unvisited[dep] = false;

    // The loop ends when arr is settled or SelectMin finds nothing under kUnreachableCost. An
    // unreached arr keeps its pred at kNoStation.
    while (unvisited[arr]) {
        int g = SelectMin(cost, n, unvisited);
        if (g == kNoStation) break;
        unvisited[g] = false;
        const std::string reached0 = slot(g, 0), reached1 = slot(g, 1);
        for (int j = 0; j < n; j++) {
            const Cell& cell = cells.At(g, j);
            // For example, if g was reached by 1:Est at cost 3, a weight-1 link labelled only
            // 2:Nord gives t = 1 + 4 + 3 = 8, and one carrying 1:Est gives 4. An unlinked j gives
            // t above 100001, which never lowers a cost.
            bool continues = HasLabel(cell, reached0) || HasLabel(cell, reached1);
            double t = cell.weight + (continues ? 0 : kChangeCost) + cost[g];
            if (cost[j] > t && unvisited[j]) {
                cost[j] = t;
                r.pred[j] = g;
                // On a relaxation, j keeps those of g's lines the link serves, in the link's label
                // order and at most two. When the link serves none of them, j takes the link's
                // first two labels.
                int next = 0;
                for (const LabelText& label : cell.labels) {
                    if (next == 2) break;
                    if (*label == reached0) slot(j, next++) = reached0;
                    else if (*label == reached1) slot(j, next++) = reached1;
                }
                if (next == 0)
                    for (int k = 0; k < cell.labelCount && k < 2; k++) slot(j, k) = *cell.labels[k];
            }
        }
    }
    r.cost = cost[arr];
    return r;
}

Route BuildRoute(int departure, int arrival, const std::vector<StationRecord>& stations, const Cells& cells) {
    Route route;
    SearchResult search = Dijkstra(departure, arrival, cells);
    route.cost = search.cost;
    std::vector<int> back{arrival};
    // Each step follows pred. Hitting kNoStation, or taking more steps than there are stations,
    // means the arrival was not reached, and found stays false.
    for (int s = arrival; s != departure;) {
        s = search.pred[s];
        if (s == kNoStation || back.size() > stations.size()) return route;   // not reached
        back.push_back(s);
    }
    route.found = true;
    route.stations.assign(back.rbegin(), back.rend());
    route.count = static_cast<int>(route.stations.size());
    if (route.count < 2) return route;   // the departure is the arrival: no hop

    const std::vector<int>& r = route.stations;
    route.hops.resize(route.count - 1);
    // For example, if the links carry {A}, {A,B} and {B}, the forward pass gives A, A, B. The
    // backward pass then finds B on the second link, which gives A, B, B.
    route.hops[0] = FirstLabel(cells.At(r[0], r[1]));
    for (int k = 1; k <= route.count - 2; k++) {
        const Cell& cell = cells.At(r[k], r[k + 1]);
        route.hops[k] = HasLabel(cell, route.hops[k - 1]) ? route.hops[k - 1] : FirstLabel(cell);
    }
    for (int k = route.count - 2; k >= 1; k--)
        if (HasLabel(cells.At(r[k - 1], r[k]), route.hops[k])) route.hops[k - 1] = route.hops[k];
    return route;
}

std::string ReportText(const std::vector<StationRecord>& stations, int departure, int arrival, const Route& route) {
    std::ostringstream out;
    if (!route.found) {
        out << "Aucun itineraire ne mene de " << stations[departure].nom << " a " << stations[arrival].nom << "\n";
        return out.str();
    }
    out << " \n";
    out << "Vous partez de" << " " << stations[departure].nom << "." << "\n";
    out << "Vous allez a" << " " << stations[arrival].nom << "." << "\n";
    out << " \n";
    out << "Le trajet que nous vous proposons passe par" << " " << route.count << " " << "stations." << "\n";
    out << " \n";
    out << "Vous empruntez les lignes: " << "\n";
    // A run of hops on one line prints that line once.
    for (size_t k = 0; k < route.hops.size(); k++)
        if (k == 0 || route.hops[k] != route.hops[k - 1]) out << route.hops[k] << "\n";
    out << "Veuillez consulter le plan s'il vous plait." << "\n";
    out << " \n";
    out << "Le cout de ce trajet est de" << " " << route.cost << " " << "unites." << "\n";
    out << " \n";
    out << "Pour information, tout deplacement d'une station coute 1 unite." << "\n";
    out << "Toute correspondance durant le trajet coute 4 unites." << "\n";
    out << " \n";
    return out.str();
}

// A station's window pixel is (1.5 x, 1.5 (700 - y)), with y flipped because map y runs upward.
// Squared distances are compared, and the strict < keeps the first of equally near stations.
int NearestStation(const std::vector<StationRecord>& stations, int mx, int my) {
    double best = 1e10;
    int chosen = 0;
    for (size_t i = 0; i < stations.size(); i++) {
        double dx = 1.5 * stations[i].x - mx;
        double dy = 1.5 * (700 - stations[i].y) - my;
        double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}
