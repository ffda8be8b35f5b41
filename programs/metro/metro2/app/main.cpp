// metro2: the route of fewest stops through the Paris metro between two clicked
// stations; each change of line costs as much as five stops more.
#include <Vantor.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "links.h"
#include "network_text.h"
#include "search.h"
#include "stations.h"

namespace {

// Read afresh at startup and in every cycle.
const char* const kNetworkFile = "metrographQB.txt";

const Color couleur[20] = {Yellow, Blue,  Green,   Red,    Cyan,    Magenta, Red,   Blue,   Green, Yellow,
                           Black,  Cyan,  Magenta, Yellow, Black,   Black,   Blue,  Red,    Yellow, Black};

// The file is read again in every cycle: without it there is nothing to go on with.
std::string NetworkFileText() {
    std::string text;
    bool tooLarge = false;
    // On failure the program ends with status 1. A file over the bound also gets a second message.
    if (!ReadNetworkText(kNetworkFile, text, &tooLarge)) {
        std::cerr << "Impossible d'ouvrir " << kNetworkFile << std::endl;
        if (tooLarge) std::cerr << "Plus de " << kNetworkFileBound << " octets dans " << kNetworkFile << std::endl;
        std::exit(1);
    }
    return text;
}

void DrawStation(const Station& s) { FillCircle(WindowX(s), WindowY(s), 4, Black); }

void DrawLinkSegment(const Station& a, const Station& b, const Color& colour, int penWidth) {
    DrawLine(WindowX(a), WindowY(a), WindowX(b), WindowY(b), colour, penWidth);
}

int ChooseStation(const std::vector<Station>& stations) {
    int x, y;
    GetMouse(x, y);
    // Returns the slot of the station nearest the mouse position.
    return NearestStation(stations, x, y);
}

}  // namespace

int main() {
    // One entry per slot. Slots whose vide is not 0 are not drawn.
    std::vector<Station> stations(kSlots);
    SlotMatrix* lignes = new SlotMatrix();
    SlotMatrix* poids = new SlotMatrix();
    // Stays -1 when LoadStations reads no station; the check below relies on this.
    int ns = -1;
    {
        std::istringstream file(NetworkFileText());
        // Only too many stations stops here. Other results go on to the ns check.
        if (LoadStations(file, stations, ns) == LoadResult::TooManyStations) {
            std::cerr << "Plus de " << kSlots << " stations dans " << kNetworkFile << std::endl;
            return 1;
        }
    }
    if (ns < 0) {
        // Without a station there is nothing to click on.
        std::cout << "Aucune station lue dans " << kNetworkFile << ": rien a chercher" << std::endl;
        return 1;
    }
    OpenWindow(600, 600);
    do {
        ClearWindow();
        // Reset before every load, since LoadLinks writes only the pairs it links.
        InitMatrix(*lignes);
        {
            std::istringstream file(NetworkFileText());
            // Links are drawn as they are read, in their line's colour.
            for (const LinkStroke& link : LoadLinks(file, stations, *lignes))
                DrawLinkSegment(stations[link.from], stations[link.to], couleur[ColourIndex(link.line)], 2);
        }
        for (const Station& s : stations)
            if (s.vide == 0) DrawStation(s);
        // The weights must be rebuilt after the links, because they are read from lignes.
        LinkWeights(*poids, *lignes);

        std::cout << "Bienvenue dans le metro parisien!" << std::endl;
        std::cout << "Cliquez point de depart" << std::endl;
        int departure = ChooseStation(stations);
        std::cout << "Cliquez point d'arrivee " << std::endl;
        int arrival = ChooseStation(stations);

        std::vector<int> pred;
        // The result is not used: HasRoute checks the predecessor chain before anything follows
        // it.
        Dijkstra(departure, arrival, *lignes, *poids, pred);
        if (HasRoute(departure, arrival, pred))
            for (int m = arrival; m != departure; m = pred[m]) DrawLinkSegment(stations[m], stations[pred[m]], Black, 6);
        std::cout << RouteReport(stations, *lignes, departure, arrival, pred) << std::flush;
    } while (Click() != RightButton);

    delete lignes;
    delete poids;
    TerminateVantor(true);
    return 0;
}
