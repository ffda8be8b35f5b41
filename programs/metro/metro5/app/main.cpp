// metro5: the route of fewest links through the Paris metro between two
// clicked stations, its station names written on the map. The network is read
// from its file again in every cycle.
#include <Vantor.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "network.h"
#include "network_text.h"
#include "search.h"

namespace {

const char* const kNetworkFile = "metrographQD.txt";

// Reads the network, drawing the stations and then the links as they are read.
void LoadAndDraw(Network& network) {
    std::string text;
    bool tooLarge = false;
    if (!ReadNetworkText(kNetworkFile, text, &tooLarge)) std::cout << "erreur" << std::endl;
    if (tooLarge) std::cout << "Plus de " << kNetworkFileBound << " octets dans " << kNetworkFile << std::endl;
    std::istringstream stationPass(text), linkPass(text);
    std::vector<LinkStroke> strokes;
    if (LoadNetwork(stationPass, linkPass, network, strokes) == LoadResult::TooManyStations) {
        std::cerr << "Plus de " << kSlots << " stations dans " << kNetworkFile << std::endl;
        std::exit(1);
    }
    for (const Station& s : network.stations)
        if (IsPlaced(s)) FillEllipse(Shifted(WindowX(s), -4), Shifted(WindowY(s), -4), 9, 9, Red);
    for (const LinkStroke& link : strokes) {
        const Station& a = network.stations[link.from];
        const Station& b = network.stations[link.to];
        DrawLine(WindowX(a), WindowY(a), WindowX(b), WindowY(b), Blue, 2);
    }
}

int ChooseStation(const Network& network) {
    int x, y;
    GetMouse(x, y);
    return NearestStation(network, x, y);
}

// Two clicks, the route between the stations nearest to them, its names on the map.
void FindRoute(const Network& network) {
    std::cout << "Cliquez point de depart" << std::endl;
    int departure = ChooseStation(network);
    std::cout << "Cliquez point d'arrivee " << std::endl;
    int arrival = ChooseStation(network);
    std::cout << departure << std::endl;
    std::cout << arrival << std::endl;

    std::string console;
    std::vector<int> route = Dijkstra(network, departure, arrival, console);
    std::cout << console;
    for (int s : route) std::cout << network.stations[s].nom << std::endl;
    bool allPlaced = true;
    for (int s : route) allPlaced = allPlaced && network.stations[s].x != 0;
    if (allPlaced)
        for (int s : route) {
            const Station& st = network.stations[s];
            DrawString(WindowX(st), WindowY(st), st.nom, Black);
        }
}

}  // namespace

int main() {
    OpenWindow(900, 900);
    do {
        ClearWindow();
        Network* network = new Network();
        LoadAndDraw(*network);
        // Without a station there is nothing to click on; the next cycle reads the file again.
        if (network->count == 0)
            std::cout << "Aucune station lue dans " << kNetworkFile << ": rien a chercher" << std::endl;
        else
            FindRoute(*network);
        std::cout << "cliquez pour recommencer (clic droit pour arreter)" << std::endl;
        delete network;
    } while (Click() != RightButton);

    TerminateVantor(true);
    return 0;
}
