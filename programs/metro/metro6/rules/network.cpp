/*
 * Turns the network text into name-ordered stations, one-way weighted links and strokes to draw,
 * and maps stations to window pixels and clicks back to stations. ReadStations must run first, on
 * its own pass: ReadLinks finds each record's station by name in that list and fills a Weights
 * sized to it. The coordinate conversions clamp to an int, so a station far off the map keeps its
 * marks off the window on its own side.
 */
#include "network.h"

#include <algorithm>
#include <climits>
#include <set>

#include "records.h"

namespace {

// Equal names compare equal, so the set's insert rejects a name met again and that name's first
// record stays.
struct ByName {
    bool operator()(const Station& a, const Station& b) const { return a.nom < b.nom; }
};

// The double is clamped before the cast, which truncates toward zero: 1.5 * 301 = 451.5 gives 451.
int TruncToInt(double v) {
    if (v <= INT_MIN) return INT_MIN;
    if (v >= INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

bool ReadRecord(std::istream& file, std::string& line) {
    std::string raw;
    while (std::getline(file, raw)) {
        line = WithoutLineEnd(raw);
        if (IsRecord(line)) return true;
    }
    return false;
}

}  // namespace

int WindowX(const Station& s) { return TruncToInt(1.5 * s.x); }
int WindowY(const Station& s) { return TruncToInt(1.5 * (700.0 - s.y)); }

int Shifted(int v, int by) {
    long long moved = static_cast<long long>(v) + by;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, moved)));
}
int NameX(const Station& s) { return TruncToInt(1.5 * s.x - 10); }
int NameY(const Station& s) { return TruncToInt(1.5 * (700.0 - s.y) + 10); }

std::vector<Station> ReadStations(std::istream& file) {
    std::set<Station, ByName> byName;   // a name met again keeps its first record
    std::string line;
    while (ReadRecord(file, line)) {
        // IsRecord has found four ':', so fields 0, 2, 3 and 4 are all read; field 1, the
        // direction, is not kept.
        std::vector<std::string> f = ReadFields(line, 5);
        Station s;
        s.ligne = f[0];
        s.nom = f[2];
        s.x = TextToInt(f[3]);
        s.y = TextToInt(f[4]);
        byName.insert(s);
    }
    return std::vector<Station>(byName.begin(), byName.end());
}

int StationIndex(const std::vector<Station>& stations, const std::string& name) {
    for (int i = static_cast<int>(stations.size()) - 1; i >= 0; i--)
        if (stations[i].nom == name) return i;
    return kNoStation;
}

std::vector<LinkStroke> ReadLinks(std::istream& file, const std::vector<Station>& stations, Weights& weights) {
    std::vector<LinkStroke> strokes;
    std::string line;
    if (!ReadRecord(file, line)) return strokes;
    std::vector<std::string> f = ReadFields(line, 3);
    std::string previousLine = f[0], previousDirection = f[1];
    // p may be kNoStation, and then the next record starts no link.
    int p = StationIndex(stations, f[2]);
    int colour = 0;
    while (ReadRecord(file, line)) {
        f = ReadFields(line, 3);
        int c = StationIndex(stations, f[2]);
        // A skipped record leaves previousLine, previousDirection and p as they were, so the run
        // links across it: B, then Z at x 0, then C links B to C.
        if (c == kNoStation || stations[c].x == 0) continue;
        if (f[0] == previousLine && f[1] == previousDirection && p != kNoStation) {
            weights.Set(p, c, kLink);
            strokes.push_back({p, c, colour});
        }
        // Colours past the table's end go round it again.
        if (f[0] != previousLine) colour = (colour + 1) % kLineColours;
        previousLine = f[0];
        previousDirection = f[1];
        p = c;
    }
    // Set after the links, so each station's own weight is 0, even where a name repeated within a
    // run set a link to itself.
    for (int i = 0; i < weights.N(); i++) weights.Set(i, i, 0);
    return strokes;
}

namespace {

// A distance in pixels, clipped where its square is far beyond any bound a
// click is compared with, so that the sum of two squares fits in 64 bits.
long long Clipped(long long d) { return std::max(-1000000LL, std::min(1000000LL, d)); }

}  // namespace

// Only squared distances below 100000 count, and strict < keeps the first of equals: a click 316
// pixels below a station gives 99856 and picks it, while 317 gives 100489 and leaves station 0.
int NearestStation(const std::vector<Station>& stations, int mx, int my) {
    long long best = 100000;
    int chosen = 0;
    for (size_t i = 0; i < stations.size(); i++) {
        long long dy = Clipped(static_cast<long long>(WindowY(stations[i])) - my);
        long long dx = Clipped(static_cast<long long>(WindowX(stations[i])) - mx);
        long long d = dy * dy + dx * dx;
        if (d < best) {
            best = d;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}
