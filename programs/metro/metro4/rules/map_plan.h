// Where metro4 writes and marks things in its window, worked out without it.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "network_reader.h"
#include "route.h"

// Window column and row of a map point: 1.5 times larger, y growing upward from 700.
int PixelX(double x);
int PixelY(double y);

// v moved by `by` pixels, computed in 64 bits and kept within an int, so that
// the marks of a station far off the window stay off it, on its side.
int Shifted(int v, long long by);

// Index into the 21 line colours of the line name numbered k; lines past the
// table go round it again.
int LineColourIndex(int k);

// The number of each line name in the list, the first where a name comes twice.
std::unordered_map<std::string, int> LineNumbers(const std::vector<std::string>& names);

// The number of the line whose colour a link shows: that of the last of its
// labels that names a line, since a link drawn once in the colour of each such
// label, in their order, shows only the last one. -1 when none names a line.
int LinkLine(const Cell& cell, const std::unordered_map<std::string, int>& lineNumbers);

// A text or a dot to draw.
struct Mark {
    enum Kind { Text, Dot } kind;
    enum Colour { LabelBlue, Red, Black } colour;
    int x, y;              // a text's top left; a dot's box's top left (13 x 13)
    std::string text;
};

// The names of the lines at their termini (stations opening a block), and the
// termini's names; left of the station west of x = 500, right of it east of it.
std::vector<Mark> TerminusLineLabels(const std::vector<StationRecord>& stations,
                                     const std::vector<std::string>& names);
std::vector<Mark> TerminusStationLabels(const std::vector<StationRecord>& stations);

// The itinerary in the right-hand panel and the route's marks on the map, in
// drawing order; nothing when no route was found.
std::vector<Mark> RoutePlan(const std::vector<StationRecord>& stations, const Route& route);
