// Reading the network file: the stations first, then the links of every run.
#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "reseau.h"

// The station tables hold this many stations.
const int kStationCapacity = 1500;

// Stations numbered in the order their names first occur in the file, with
// their window coordinates.
struct StationTables {
    explicit StationTables(int capacity = kStationCapacity)
        : nom_station(capacity), coordx_station(capacity), coordy_station(capacity) {}
    int Capacity() const { return static_cast<int>(nom_station.size()); }

    std::vector<std::string> nom_station;
    std::vector<int> coordx_station;
    std::vector<int> coordy_station;
    int count = 0;
};

// Window column and row of a map point: the map is 9/5 larger than the file's
// units, its ordinate grows upward from 700.
int WindowColumn(int x);
int WindowRow(int y);

// First pass: every record with a new station name adds that station, placed
// by the record's coordinates. A record whose coordinates cannot be read does
// not place its station (a later record may); names beyond the tables'
// capacity are left out. Each such record is reported on `problems`.
void ReadStations(std::istream& file, StationTables& stations, std::ostream& problems);

// The first station called `name` among the first n, or -1.
int StationIndex(const std::vector<std::string>& names, const std::string& name, int n);

// Second pass over the file from its start: each record that follows a record
// of the same line and direction links the earlier station to the later one,
// the time from their train times (`fallback` when they give none). Lines
// without a line, direction or name (comments, empty lines) change nothing;
// a later link between the same two stations replaces the earlier one. Records
// of stations not in the tables link nothing.
void BuildNetwork(double fallback, const std::vector<std::string>& names, std::istream& file, Reseau& reseau,
                  int n);
