// metro3: the route of fewest links through the Paris metro between two
// clicked stations. The network is read from its file again in every cycle.
#include <Vantor.h>

#include <iostream>
#include <string>
#include <vector>

#include "graph.h"
#include "network_text.h"
#include "search.h"

namespace {

const char* const kNetworkFile = "metrographQC.txt";
const int H = 750;   // the map's y grows upward from this row

// A link is drawn only when both its stations lie right of and above the map's edges.
void DrawLink(const Station& a, const Station& b, const Color& colour) {
    if (a.x > 0 && b.x > 0 && a.y > 0 && b.y > 0)
        DrawLine(WindowX(a), WindowY(a, H), WindowX(b), WindowY(b, H), colour);
}

void DrawDot(const Station& s, const Color& colour) {
    if (s.x > 0 && s.y > 0) FillEllipse(WindowX(s) - 3, WindowY(s, H) - 3, 7, 7, colour);
}

void DrawNetwork(const Graph& graph) {
    int n = graph.N();
    for (int i = 0; i < n; i++)
        for (const auto& [j, w] : graph.LinksFrom(i))
            if (i != j && w < kNoLink) DrawLink(graph.StationAt(i), graph.StationAt(j), Blue);
    for (int i = 0; i < n; i++) DrawDot(graph.StationAt(i), Black);
}

void DrawItinerary(const Graph& graph, const std::vector<int>& route) {
    for (size_t k = 0; k < route.size(); k++) {
        DrawDot(graph.StationAt(route[k]), Red);
        if (k > 0) DrawLink(graph.StationAt(route[k - 1]), graph.StationAt(route[k]), Red);
    }
}

int ChooseStation(const Graph& graph) {
    int x, y;
    GetMouse(x, y);
    return NearestStation(graph, x, y, H);
}

void FindRoute(const Graph& graph) {
    std::cout << "Cliquez point de depart" << std::endl;
    int departure = ChooseStation(graph);
    std::cout << "Cliquez point d'arrivee " << std::endl;
    int arrival = ChooseStation(graph);

    std::vector<double> cost;
    std::vector<int> pred;
    std::cout << "Je reflechis..." << std::endl;
    Dijkstra(graph, departure, cost, pred);
    std::cout << std::endl;
    std::cout << ItineraryText(graph, cost, pred, departure, arrival) << std::flush;
    DrawItinerary(graph, RouteList(pred, arrival, departure));
}

}  // namespace

int main() {
    OpenWindow(650, 660);
    do {
        ClearWindow();
        bool tooLarge = false;
        Graph graph(kNetworkFile, &tooLarge);
        DrawNetwork(graph);
        std::cout << "Il y a " << graph.N() << " stations." << std::endl << std::endl;
        if (tooLarge) std::cout << "Plus de " << kNetworkFileBound << " octets dans " << kNetworkFile << std::endl;
        if (graph.N() == 0)
            std::cout << "Aucune station lue dans " << kNetworkFile << ": rien a chercher" << std::endl;
        else
            FindRoute(graph);
        std::cout << "cliquez pour recommencer (clic droit pour arreter)" << std::endl;
    } while (Click() != RightButton);

    TerminateVantor(true);
    return 0;
}
