// metro4: a route through the Paris metro between two clicked stations, with
// the line to take on every hop, a report on the console and an itinerary
// beside the map. Each link costs 1 and each change of line 4. The search
// keeps one cost per station and judges a change of line from the station it
// reached it by, so the route it proposes is not always the cheapest: from
// Porte de Pantin to Creteil - Prefecture it proposes 38, where line 5 to
// Bastille and line 8 on, with one change, costs 32.
#include <Vantor.h>

#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "map_plan.h"
#include "network_reader.h"
#include "network_text.h"
#include "route.h"

namespace {

const char* const kNetworkFile = "donnees_test2.txt";

const Color LineColours[21] = {
    Yellow,          Blue,            Color(150, 200, 50), Color(150, 200, 250), Color(200, 30, 150),
    Color(250, 180, 70), Color(30, 250, 200), Color(245, 180, 220), Color(35, 245, 205), Color(220, 130, 220),
    Color(180, 240, 160), Color(220, 220, 80), Color(140, 30, 100), Color(30, 150, 20), Color(150, 220, 250),
    Color(20, 30, 180), Red,             Blue,            Yellow,              Green,
    Color(220, 110, 200)};
const Color LabelColour(110, 180, 230);

Color ColourOf(Mark::Colour c) {
    switch (c) {
        case Mark::LabelBlue: return LabelColour;
        case Mark::Red: return Red;
        case Mark::Black: break;
    }
    return Black;
}

void Draw(const std::vector<Mark>& marks) {
    for (const Mark& m : marks) {
        if (m.kind == Mark::Text) DrawString(m.x, m.y, m.text, ColourOf(m.colour));
        else FillEllipse(m.x, m.y, 13, 13, ColourOf(m.colour));
    }
}

// Each link once, in the colour of the last line it carries: the one that
// would end on top of the others; then the line names at their termini.
void DrawNetwork(const std::vector<StationRecord>& stations, const Cells& cells,
                 const std::vector<std::string>& names) {
    int n = cells.N();
    const std::unordered_map<std::string, int> lineNumbers = LineNumbers(names);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            const Cell& cell = cells.At(i, j);
            if (cell.weight != kLinkWeight) continue;
            int line = LinkLine(cell, lineNumbers);
            if (line < 0) continue;
            DrawLine(PixelX(stations[i].x), PixelY(stations[i].y), PixelX(stations[j].x), PixelY(stations[j].y),
                     LineColours[LineColourIndex(line)], 4);
        }
    Draw(TerminusLineLabels(stations, names));
}

void DrawStations(const std::vector<StationRecord>& stations) {
    for (const StationRecord& s : stations)
        FillEllipse(Shifted(PixelX(s.x), -3), Shifted(PixelY(s.y), -3), 7, 7, Black);
    Draw(TerminusStationLabels(stations));
}

int ChooseStation(const std::vector<StationRecord>& stations) {
    int x, y;
    GetMouse(x, y);
    return NearestStation(stations, x, y);
}

}  // namespace

int main() {
    bool tooLarge = false;
    std::vector<StationRecord> stations = LoadRecords(kNetworkFile, &tooLarge);
    if (tooLarge) {
        std::cerr << "Plus de " << kNetworkFileBound << " octets dans " << kNetworkFile << std::endl;
        return 1;
    }
    if (stations.size() > static_cast<size_t>(kStationCapacity)) {
        std::cerr << "Plus de " << kStationCapacity << " stations dans " << kNetworkFile << std::endl;
        return 1;
    }
    std::vector<std::string> names = LoadLineNames(kNetworkFile);
    if (stations.empty()) {
        std::cout << "Aucune station lue dans " << kNetworkFile << ": rien a chercher" << std::endl;
        return 1;
    }
    Cells cells = BuildCells(stations);

    OpenWindow(1200, 800);
    do {
        ClearWindow();
        DrawNetwork(stations, cells, names);
        DrawStations(stations);
        DrawString(100, 30, "PARIS : Reseau Metro.", Red);
        std::cout << "Cliquez point de depart" << std::endl;
        int departure = ChooseStation(stations);
        std::cout << "Cliquez point d'arrivee " << std::endl;
        int arrival = ChooseStation(stations);
        Route route = BuildRoute(departure, arrival, stations, cells);
        std::cout << ReportText(stations, departure, arrival, route) << std::flush;
        Draw(RoutePlan(stations, route));
    } while (Click() != RightButton);
    return 0;
}
