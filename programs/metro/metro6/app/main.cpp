// metro6: one route of fewest links through the Paris metro, between the
// stations nearest to two clicks, drawn in thick black over the network.
#include <Vantor.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "network.h"
#include "network_text.h"
#include "search.h"

namespace {

const char* const kNetworkFile = "metrographQE.txt";

// Indexed by LinkStroke::colour, which ReadLinks keeps below kLineColours by going round the
// table; colours repeat in it, so different lines can share one.
const Color LineColours[kLineColours] = {Blue,  Red,     Green, Yellow, Green, Magenta, Cyan, Blue,
                                         Red,   Green,   Yellow, Green, Magenta, Cyan,  Blue, Red};

// A point farther than NearestStation's bound from every station picks station 0.
int ChooseStation(const std::vector<Station>& stations) {
    int x, y;
    GetMouse(x, y);
    return NearestStation(stations, x, y);
}

void DrawName(const Station& s) { DrawString(NameX(s), NameY(s), s.nom, Black); }

}  // namespace

int main() {
    std::string text;
    bool tooLarge = false;
    if (!ReadNetworkText(kNetworkFile, text, &tooLarge)) {
        std::cout << "erreur" << std::endl;
        if (tooLarge) std::cout << "Plus de " << kNetworkFileBound << " octets dans " << kNetworkFile << std::endl;
        return 1;
    }
    // Two passes over separate streams of one text: ReadLinks needs the finished name-ordered
    // station list, whose positions are the indices it links.
    std::istringstream stationPass(text);
    std::vector<Station> stations = ReadStations(stationPass);
    int n = static_cast<int>(stations.size());
    // Stopping here keeps every later index, including the 0 that ChooseStation can give, within a
    // non-empty list.
    if (n == 0) {
        std::cout << "Aucune station lue dans " << kNetworkFile << ": rien a chercher" << std::endl;
        return 1;
    }
    OpenWindow(1050, 900);
    // Map dots 5 pixels across, placed from a corner 2 pixels up and left of the station's point.
    for (const Station& s : stations) FillEllipse(Shifted(WindowX(s), -2), Shifted(WindowY(s), -2), 5, 5, Magenta);
    Weights weights(n);

    std::istringstream linkPass(text);
    for (const LinkStroke& link : ReadLinks(linkPass, stations, weights)) {
        const Station& a = stations[link.from];
        const Station& b = stations[link.to];
        DrawLine(WindowX(a), WindowY(a), WindowX(b), WindowY(b), LineColours[link.colour]);
    }

    // The first click gives the departure, the second the arrival.
    int departure = ChooseStation(stations);
    int arrival = ChooseStation(stations);
    std::vector<int> cost, pred;
    Search(weights, departure, cost, pred);
    bool found;
    std::vector<int> route = RouteAfterDeparture(pred, departure, arrival, found);
    if (found) {
        // found means pred leads from the arrival back to the departure, so this walk ends; each
        // step draws one link 4 pixels thick.
        for (int s = arrival; s != departure; s = pred[s]) {
            const Station& a = stations[s];
            const Station& b = stations[pred[s]];
            DrawLine(WindowX(a), WindowY(a), WindowX(b), WindowY(b), Black, 4);
        }
        // route holds the stations after the departure, or the arrival alone when both are one
        // station, each printed on its own line.
        for (int s : route) {
            std::cout << stations[s].nom;
            FillEllipse(Shifted(WindowX(stations[s]), -4), Shifted(WindowY(stations[s]), -4), 9, 9, Blue);
            DrawName(stations[s]);
            std::cout << std::endl;
        }
    } else {
        std::cout << NoRouteLine(stations, departure, arrival) << std::endl;
    }
    // The 13-pixel black end dots come after the route's blue ones and are drawn over them.
    for (int s : {departure, arrival})
        FillEllipse(Shifted(WindowX(stations[s]), -6), Shifted(WindowY(stations[s]), -6), 13, 13, Black);
    DrawName(stations[departure]);

    TerminateVantor(true);
    return 0;
}
