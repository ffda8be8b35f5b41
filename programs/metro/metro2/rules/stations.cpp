/*
 * Keeps the station table as fixed slots filled in the order names are first met, and maps between
 * slots, names and window points. LoadStations fills the slots and uses IsNewStation on the part
 * already filled. StationIndex and NearestStation then look only at filled slots, those with vide
 * 0.
 */
#include "stations.h"

#include <algorithm>
#include <climits>

#include "records.h"

namespace {

// The shifted coordinates are worked out in long long and brought back here into int's range.
int Clamp(long long v) { return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v))); }

}  // namespace

// For x = -5 and y = 800 the window point is (-25, -50).
int WindowX(const Station& s) { return Clamp(static_cast<long long>(s.x) - 20); }
int WindowY(const Station& s) { return Clamp(750 - static_cast<long long>(s.y)); }

bool IsNewStation(const std::vector<Station>& stations, int count, const std::string& name) {
    for (int i = 0; i < count; i++)
        if (stations[i].nom == name) return false;
    return true;
}

int StationIndex(const std::vector<Station>& stations, const std::string& name) {
    for (size_t i = 0; i < stations.size(); i++)
        if (stations[i].vide == 0 && stations[i].nom == name) return static_cast<int>(i);
    return -1;
}

LoadResult LoadStations(std::istream& file, std::vector<Station>& stations, int& ns) {
    std::string raw;
    int i = 0;
    // Stays -1 when no record brings a new name.
    ns = -1;
    while (std::getline(file, raw)) {
        std::string line = WithoutLineEnd(raw);
        if (!IsRecord(line)) continue;
        Separators t = FindSeparators(line);
        std::string name = FieldOf(line, t, 3);
        // The repeat check comes before the size check, so a known name met when every slot is
        // full still loads Ok.
        if (!IsNewStation(stations, i, name)) continue;
        if (i >= static_cast<int>(stations.size())) return LoadResult::TooManyStations;
        Station& s = stations[i];
        s.ligne = FieldOf(line, t, 1);
        s.sens = line.substr(t.t[0] + 1);
        s.vide = 0;
        s.nom = name;
        s.index = i;
        s.x = StrToInt(FieldOf(line, t, 4));
        s.y = StrToInt(FieldOf(line, t, 5));
        s.premier = StrToDouble(FieldOf(line, t, 6));
        s.dernier = StrToDouble(FieldOf(line, t, 7));
        ns = i;
        i++;
    }
    return LoadResult::Ok;
}

int NearestStation(const std::vector<Station>& stations, int mx, int my) {
    double best = 1e10;
    int chosen = 0;
    for (size_t i = 0; i < stations.size(); i++) {
        if (stations[i].vide != 0) continue;
        double dx = static_cast<double>(WindowX(stations[i])) - mx;
        double dy = static_cast<double>(WindowY(stations[i])) - my;
        double d = dx * dx + dy * dy;
        // Strict less keeps the first of equally near slots; with no filled slot, chosen stays 0.
        if (d < best) {
            best = d;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}
