/*
 * Turns a network file into station tables and a link table in two passes over the same stream.
 * ReadStations numbers and places each new station name. Then the caller rewinds the stream and
 * sizes a Reseau to the station count, and BuildNetwork links consecutive records of one line and
 * direction. Both passes take fields through WithoutLineEnd and the Field functions. Stations are
 * matched by exact name through StationIndex.
 */
#include "network_reader.h"

#include <algorithm>
#include <climits>

#include "fields.h"
#include "travel_time.h"

namespace {

// Saturates to int's range, so a distant coordinate gives an extreme window position instead of
// wrapping.
int ClampToInt(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
}

}  // namespace

// Computed in long long and divided toward zero: x = 20 gives (20 - 15) * 9 / 5 = 9, and x = -5
// gives -20 * 9 / 5 = -36.
int WindowColumn(int x) { return ClampToInt((static_cast<long long>(x) - 15) * 9 / 5); }
int WindowRow(int y) { return ClampToInt((700 - static_cast<long long>(y)) * 9 / 5); }

// n bounds the scan, so the unused entries of the capacity-sized name table are never compared.
int StationIndex(const std::vector<std::string>& names, const std::string& name, int n) {
    for (int i = 0; i < n; i++)
        if (names[i] == name) return i;
    return -1;
}

void ReadStations(std::istream& file, StationTables& stations, std::ostream& problems) {
    std::string raw;
    int lineNumber = 0;
    bool toldFull = false;
    while (std::getline(file, raw)) {
        lineNumber++;
        std::string line = WithoutLineEnd(raw);
        std::string name = Field3(line);
        // Names already numbered are skipped before their coordinates are read, so a station keeps
        // its first place and a repeat with bad coordinates is not reported.
        if (name.empty() || StationIndex(stations.nom_station, name, stations.count) >= 0) continue;
        int x, y;
        if (!ReadCoordinate(Field4(line), x) || !ReadCoordinate(Field5(line), y)) {
            problems << "ligne " << lineNumber << ": station \"" << name
                     << "\" sans coordonnees lisibles, ignoree" << std::endl;
            continue;
        }
        // The full-table report is written once, through toldFull; every later new name is dropped
        // silently.
        if (stations.count == stations.Capacity()) {
            if (!toldFull)
                problems << "ligne " << lineNumber << ": plus de " << stations.Capacity()
                         << " stations, les suivantes sont ignorees" << std::endl;
            toldFull = true;
            continue;
        }
        int i = stations.count++;
        stations.nom_station[i] = name;
        stations.coordx_station[i] = WindowColumn(x);
        stations.coordy_station[i] = WindowRow(y);
    }
}

namespace {

// Fields 1, 2, 3, 6 and 7: line, direction, station name and the two train times; coordinates play
// no part in linking.
struct Record {
    std::string ligne, sens, nom, heureDepart, heureDernier;
};

Record ReadRecord(const std::string& raw) {
    std::string line = WithoutLineEnd(raw);
    return Record{Field1(line), Field2(line), Field3(line), Field6(line), Field7(line)};
}

}  // namespace

void BuildNetwork(double fallback, const std::vector<std::string>& names, std::istream& file, Reseau& reseau,
                  int n) {
    std::string raw;
    Record previous;
    bool found = false;
    // The first record with a line, direction or name starts the first run; comments and empty
    // lines before it are passed over.
    while (!found && std::getline(file, raw)) {
        previous = ReadRecord(raw);
        found = !previous.ligne.empty() || !previous.sens.empty() || !previous.nom.empty();
    }
    if (!found) return;
    while (std::getline(file, raw)) {
        Record current = ReadRecord(raw);
        // A record missing any of the three is dropped without becoming previous, so a comment or
        // blank line inside a run does not break it.
        if (current.ligne.empty() || current.nom.empty() || current.sens.empty()) continue;
        // A change of line or direction ends a run: the pair is not linked, but current still
        // becomes previous and starts the next run.
        if (current.ligne == previous.ligne && current.sens == previous.sens) {
            int i = StationIndex(names, previous.nom, n);
            int j = StationIndex(names, current.nom, n);
            // A station repeated in a run is no link: its walk to itself stays.
            if (i >= 0 && j >= 0 && i != j) {
                Edge edge;
                edge.temps = TravelTime(previous.heureDepart, current.heureDepart, previous.heureDernier,
                                        current.heureDernier, fallback);
                edge.ligne = previous.ligne;
                edge.sens = previous.sens;
                // Set overwrites, so the last run in the file that joins i to j decides the edge's
                // time, line and direction.
                reseau.Set(i, j, edge);
            }
        }
        previous = current;
    }
}
