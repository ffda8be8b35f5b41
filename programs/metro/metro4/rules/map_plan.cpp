/*
 * Turns map coordinates into window pixels and builds lists of Marks, texts and dots, for metro4
 * to draw, without drawing anything itself. PixelX and PixelY give a station's pixel, and Shifted
 * moves it by an offset while keeping it within an int. LineNumbers numbers the line names so that
 * LinkLine can pick the line whose colour a link shows. The terminus label functions read each
 * station's labels and positions, and RoutePlan reads a Route's stations and hops to lay out the
 * itinerary.
 */
#include "map_plan.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Truncates toward zero, so -3.7 gives -3, and clamps: 1e12 gives INT_MAX.
int TruncToInt(double v) {
    if (!(v > INT_MIN)) return INT_MIN;   // NaN too
    if (v >= INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

}  // namespace

int PixelX(double x) { return TruncToInt(1.5 * x); }
// Example: y = 100 gives 1.5 * 600 = 900; y above 700 gives a negative row.
int PixelY(double y) { return TruncToInt(1.5 * (700 - y)); }

int Shifted(int v, long long by) {
    // The sum is taken in 64 bits, so Shifted(INT_MAX, 7) stays INT_MAX instead of wrapping.
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v + by)));
}

int LineColourIndex(int k) { return k % 21; }

std::unordered_map<std::string, int> LineNumbers(const std::vector<std::string>& names) {
    std::unordered_map<std::string, int> numbers;
    // emplace leaves an existing key as it is, so a repeated name keeps its first number.
    for (size_t k = 0; k < names.size(); k++) numbers.emplace(names[k], static_cast<int>(k));
    return numbers;
}

int LinkLine(const Cell& cell, const std::unordered_map<std::string, int>& lineNumbers) {
    // Labels are walked from the last one back, so the first that names a line is the last such
    // label.
    for (auto label = cell.labels.rbegin(); label != cell.labels.rend(); ++label) {
        auto line = lineNumbers.find(LineOfLabel(**label));
        if (line != lineNumbers.end()) return line->second;
    }
    return -1;
}

std::vector<Mark> TerminusLineLabels(const std::vector<StationRecord>& stations,
                                     const std::vector<std::string>& names) {
    std::vector<Mark> marks;
    // How often each name is listed, so that a file of many lines is not
    // searched once per terminus.
    std::unordered_map<std::string, int> listed;
    for (const std::string& name : names) listed[name]++;
    for (const StationRecord& s : stations)
        for (int l = 0; l < s.labelCount; l++) {
            // Position 1 is the first record after a block line, that is, a terminus.
            if (s.positions[l] != 1) continue;
            std::string line = LineOfLabel(s.labels[l]);
            auto found = listed.find(line);
            if (found == listed.end()) continue;
            long long len = static_cast<long long>(line.size());
            // The offset grows with the name's length: a two-character line at x 100 sits at 150 -
            // 18 - 47 = 85.
            int x = s.x > 500 ? Shifted(PixelX(s.x), -4 * len - 5) : Shifted(PixelX(s.x), -9 * len - 47);
            // A name listed k times is pushed k times at the same spot.
            for (int k = 0; k < found->second; k++) {
                // A station at y exactly 400 meets neither test and gets no label.
                if (s.y > 400) marks.push_back({Mark::Text, Mark::LabelBlue, x, Shifted(PixelY(s.y), -20), line});
                if (s.y < 400) marks.push_back({Mark::Text, Mark::LabelBlue, x, PixelY(s.y), line});
            }
        }
    return marks;
}

std::vector<Mark> TerminusStationLabels(const std::vector<StationRecord>& stations) {
    std::vector<Mark> marks;
    for (const StationRecord& s : stations)
        for (int l = 0; l < s.labelCount; l++) {
            if (s.positions[l] != 1) continue;
            // East of x = 500 a name starts 7 pixels right of the station; west of it, 45 pixels
            // left.
            int x = s.x > 500 ? Shifted(PixelX(s.x), 7) : Shifted(PixelX(s.x), -45);
            if (s.y > 400) marks.push_back({Mark::Text, Mark::LabelBlue, x, Shifted(PixelY(s.y), -20), s.nom});
            if (s.y < 400) marks.push_back({Mark::Text, Mark::LabelBlue, x, PixelY(s.y), s.nom});
        }
    return marks;
}

std::vector<Mark> RoutePlan(const std::vector<StationRecord>& stations, const Route& route) {
    std::vector<Mark> m;
    if (!route.found) return m;
    const std::vector<int>& r = route.stations;
    auto text = [&](Mark::Colour c, int x, int y, const std::string& t) { m.push_back({Mark::Text, c, x, y, t}); };
    auto onMap = [&](int s) {
        text(Mark::Black, Shifted(PixelX(stations[s].x), 7), Shifted(PixelY(stations[s].y), -10), stations[s].nom);
    };

    text(Mark::Red, 900, 20, "Suivez ce trajet:");
    // A route of one station has no hop, so the line to take is not written.
    if (route.count >= 2) {
        // The first hop's line, and where to take it.
        text(Mark::Red, 980, 40, "Prenez la ligne");
        text(Mark::Black, 1083, 40, route.hops[0]);
        text(Mark::Red, 980, 60, "a");
        text(Mark::Black, 993, 60, stations[r[0]].nom);
    }
    int row = 80;
    // Stations r[1] to r[count - 2]: the line into each, hops[k - 1], is compared with the line
    // out, hops[k]; when they differ the station is a change and is named on the map as well.
    for (int k = 1; k <= route.count - 2; k++) {
        if (route.hops[k - 1] == route.hops[k]) {
            text(Mark::Black, 980, row, stations[r[k]].nom);
        } else {
            text(Mark::Red, 980, row, "Changez a");
            text(Mark::Black, 1055, row, stations[r[k]].nom);
            onMap(r[k]);
        }
        row += 20;
    }
    // The arrival goes on the row after the last station in between: for 4 stations those sit at
    // 80 and 100, and 20 * 4 + 40 gives 120.
    text(Mark::Black, 980, 20 * route.count + 40, stations[r.back()].nom);
    onMap(r.front());
    onMap(r.back());
    // The dot's 13-pixel box starts 6 pixels up and left, centring it on the station's pixel.
    for (int s : r)
        m.push_back({Mark::Dot, Mark::Red, Shifted(PixelX(stations[s].x), -6), Shifted(PixelY(stations[s].y), -6), ""});
    text(Mark::Red, 980, 720, "BON VOYAGE !");
    return m;
}
