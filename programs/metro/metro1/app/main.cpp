// metro1: the route of least time through the Paris metro, between two clicked
// stations. Each change of line costs 10 minutes more.
#include <Vantor.h>

#include <sstream>
#include <iostream>
#include <string>
#include <vector>

#include "map_drawing.h"
#include "network_reader.h"
#include "network_text.h"
#include "reseau.h"
#include "route_plan.h"
#include "search.h"

namespace {

const char* const kNetworkFile = "metrographQA.txt";
const double kDefaultLinkTime = 5.0;   // minutes, for a link whose times say nothing

// Index of the station nearest the point GetMouse reports.
int ChooseStation(const StationTables& stations) {
    int x, y;
    GetMouse(x, y);
    return NearestStation(stations, x, y);
}

// Dijkstra fills `pred`, and the route is walked back only when it reports success. An empty route
// prints the no-route line and draws marks for the two chosen stations; otherwise each line of the
// route is printed and its marks drawn. The logo is drawn first in both cases.
void FindAndShowRoute(const StationTables& stations, const Reseau& reseau, int departure, int arrival) {
    std::vector<int> pred;
    bool found = Dijkstra(departure, arrival, stations.count, reseau, pred);
    std::vector<int> route = found ? RouteBack(departure, arrival, pred) : std::vector<int>();
    if (route.empty()) {
        std::cout << NoRouteLine(stations, departure, arrival) << std::endl;
        DrawLogo();
        DrawRouteMarks(PlanNoRouteDrawing(departure, arrival, stations));
        return;
    }
    for (const std::string& line : RouteLines(route, stations, reseau)) std::cout << line << std::endl;
    DrawLogo();
    DrawRouteMarks(PlanRouteDrawing(route, stations, reseau));
}

}  // namespace

int main() {
    // Both passes read the file's text, read once.
    std::string text;
    bool tooLarge = false;
    // On failure "echec" is printed without a newline; one is added below only if no station was
    // read.
    bool opened = ReadNetworkText(kNetworkFile, text, &tooLarge);
    if (opened)
        std::cout << "metro1: le plus court chemin dans le metro parisien" << std::endl;
    else
        std::cout << "echec";
    // One stream serves both passes: stations first, then the links.
    std::istringstream fichier_metro(text);

    StationTables stations;
    ReadStations(fichier_metro, stations, std::cerr);
    // No station means nothing to click on, so the program stops with status 1 before opening a
    // window.
    if (stations.count == 0) {
        // Without a station there is nothing to click on.
        if (!opened) std::cout << std::endl;
        if (tooLarge) std::cout << "Plus de " << kNetworkFileBound << " octets dans " << kNetworkFile << std::endl;
        std::cout << "Aucune station lue dans " << kNetworkFile << ": rien a chercher" << std::endl;
        return 1;
    }
    Reseau reseau;
    reseau.Init(stations.count);
    // The station pass reads to the end, which sets the stream's end and fail flags; seekg does
    // nothing while they are set, so they are cleared first.
    fichier_metro.clear();
    fichier_metro.seekg(0);
    BuildNetwork(kDefaultLinkTime, stations.nom_station, fichier_metro, reseau, stations.count);

    OpenWindow(1000, 950);
    // Each round starts from a cleared window; the loop repeats until a right click.
    do {
        ClearWindow();
        DrawNetworkMap(stations, reseau);
        std::cout << "Cliquez point de depart" << std::endl;
        int departure = ChooseStation(stations);
        std::cout << "Cliquez point d'arrivee " << std::endl;
        int arrival = ChooseStation(stations);
        FindAndShowRoute(stations, reseau, departure, arrival);
        std::cout << "cliquez pour recommencer (clic droit pour arreter)" << std::endl;
    } while (Click() != RightButton);

    Click();
    TerminateVantor(true);
    return 0;
}
