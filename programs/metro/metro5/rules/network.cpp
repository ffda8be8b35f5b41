/*
 * Reads stations and one-way links from two passes over one text, and turns map points into window
 * pixels. The station pass fills the first slots in name order. The link pass then looks up each
 * name among all slots and compares each record with the one before it, so the slots must be
 * filled first.
 */
#include "network.h"

#include <algorithm>
#include <climits>
#include <set>

#include "records.h"

namespace {

struct ByName {
    bool operator()(const Station& a, const Station& b) const { return a.nom < b.nom; }
};

// Truncates toward zero, clamping to int: x = 2147483647 scaled by 1.5 passes INT_MAX and gives
// INT_MAX.
int TruncToInt(double v) {
    if (v <= INT_MIN) return INT_MIN;
    if (v >= INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

// Returns false only when the stream has no more lines; non-records in between are skipped.
bool ReadRecord(std::istream& file, std::string& line) {
    std::string raw;
    while (std::getline(file, raw)) {
        line = WithoutLineEnd(raw);
        if (IsRecord(line)) return true;
    }
    return false;
}

// One record as the link pass sees it.
struct RunRecord {
    std::string line, direction;
    int slot = kNotFound;
    int x = 0, y = 0;
};

// Coordinates come from the slot, not this record, so a station's first record places it.
RunRecord ReadRunRecord(const std::string& text, const Network& network) {
    std::vector<std::string> f = ReadFields(text, 3);
    RunRecord r{f[0], f[1], StationIndex(network.stations, kSlots, f[2])};
    if (r.slot != kNotFound) {
        r.x = network.stations[r.slot].x;
        r.y = network.stations[r.slot].y;
    }
    return r;
}

}  // namespace

int WindowX(const Station& s) { return TruncToInt(1.5 * s.x); }
int WindowY(const Station& s) { return TruncToInt(1.5 * (700.0 - s.y)); }

int Shifted(int v, int by) {
    long long moved = static_cast<long long>(v) + by;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, moved)));
}

bool IsPlaced(const Station& s) { return s.x != 0 && s.y != 0; }

LoadResult LoadNetwork(std::istream& stationPass, std::istream& linkPass, Network& network,
                       std::vector<LinkStroke>& strokes) {
    std::set<Station, ByName> byName;   // a name met again keeps its first record
    std::string line;
    while (ReadRecord(stationPass, line)) {
        std::vector<std::string> f = ReadFields(line, 5);
        byName.insert(Station{f[2], "", TextToInt(f[3]), TextToInt(f[4])});
        // Checked after each insert, so a 517th distinct name stops the read before any slot is
        // written; repeated names never count.
        if (byName.size() > static_cast<size_t>(kSlots)) return LoadResult::TooManyStations;
    }
    std::copy(byName.begin(), byName.end(), network.stations.begin());
    network.count = static_cast<int>(byName.size());

    RunRecord previous;
    if (!ReadRecord(linkPass, line)) return LoadResult::Ok;
    previous = ReadRunRecord(line, network);
    while (ReadRecord(linkPass, line)) {
        RunRecord current = ReadRunRecord(line, network);
        if (previous.slot != kNotFound && current.slot != kNotFound) {
            if (current.line == previous.line && current.direction == previous.direction) {
                network.Weight(previous.slot, current.slot) = kLink;
                if (previous.x != 0 && previous.y != 0 && current.x != 0 && current.y != 0)
                    strokes.push_back({previous.slot, current.slot});
            } else {
                network.Weight(previous.slot, current.slot) = kNoLink;
            }
        }
        previous = current;
    }
    return LoadResult::Ok;
}

int StationIndex(const std::vector<Station>& stations, int n, const std::string& name) {
    // Scanning downward, the last slot wins: with n = kSlots, "zero" finds the last empty slot.
    for (int i = n - 1; i >= 0; i--)
        if (stations[i].nom == name) return i;
    return kNotFound;
}

int NearestStation(const Network& network, int mx, int my) {
    double best = 1e10;
    int chosen = 0;
    for (int i = 0; i < kSlots; i++) {
        const Station& s = network.stations[i];
        if (!IsPlaced(s)) continue;
        // Squared distance in window units, computed in double and untruncated; strict < keeps the
        // lower slot of equal ones. With A at (150, 150) and C at (180, 150), a click at x 165 is
        // 225 from each and gives A.
        double dx = 1.5 * s.x - mx, dy = 1.5 * (700.0 - s.y) - my;
        double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            chosen = i;
        }
    }
    return chosen;
}
