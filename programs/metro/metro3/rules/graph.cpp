/*
 * Builds the metro graph from the network text in two passes: stations first, then links, which
 * need the station count and name index the first pass leaves. Stations are kept once per name and
 * numbered in name order. Links are stored per station in a map, so At falls back to 0 on the
 * diagonal and kNoLink elsewhere. The file also turns map coordinates into window points and picks
 * the station nearest a click.
 */
#include "graph.h"

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>

#include "network_text.h"
#include "records.h"

namespace {

struct ByName {
    bool operator()(const Station& a, const Station& b) const { return a.nom < b.nom; }
};

char FirstChar(const std::string& s) { return s.empty() ? '\0' : s[0]; }

int Clamp(long long v) { return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v))); }

}  // namespace

Graph::Graph(const std::string& fileName, bool* tooLarge) {
    std::string text;
    ReadNetworkText(fileName, text, tooLarge);   // a file that does not open reads as empty
    // Two streams over one text, since each reader reads its stream to the end.
    std::istringstream first(text), second(text);
    ReadStations(first);
    ReadLinks(second);
}

Graph::Graph(std::istream& stationPass, std::istream& linkPass) {
    ReadStations(stationPass);
    ReadLinks(linkPass);
}

void Graph::ReadStations(std::istream& file) {
    // insert ignores a name already held, so the first record of a name wins and the stations come
    // out sorted by name.
    std::set<Station, ByName> byName;   // a name met again keeps its first record
    std::string raw;
    while (std::getline(file, raw)) {
        std::string line = WithoutLineEnd(raw);
        if (!IsRecord(line)) continue;
        std::vector<std::string> f = ReadFields(line, 5);
        byName.insert(Station{f[2], TextToInt(f[3]), TextToInt(f[4])});
    }
    stations.assign(byName.begin(), byName.end());
    n = static_cast<int>(stations.size());
}

void Graph::ReadLinks(std::istream& file) {
    links.assign(n, {});
    index = BuildNameIndex(stations, n);

    // Links start after the first comment line, which is the first previous
    // record: records before it link nothing.
    std::string raw, line;
    bool found = false;
    // Every record up to the first comment is passed over without linking.
    while (!found && std::getline(file, raw)) {
        line = WithoutLineEnd(raw);
        found = IsComment(line);
    }
    if (!found) return;
    std::vector<std::string> previous = ReadFields(line, 3);
    while (std::getline(file, raw)) {
        line = WithoutLineEnd(raw);
        // A comment is a previous record like any other; a line that is neither
        // a comment nor a record breaks the run as an empty record.
        std::vector<std::string> current =
            (IsComment(line) || IsRecord(line)) ? ReadFields(line, 3) : std::vector<std::string>(3);
        // A link needs a second field on the previous line and the same first character in both
        // lines' first two fields: records whose first fields are "12" and "1" join.
        if (!previous[1].empty() && FirstChar(previous[0]) == FirstChar(current[0]) &&
            FirstChar(previous[1]) == FirstChar(current[1])) {
            int from = IndexOf(previous[2]), to = IndexOf(current[2]);
            // Links go one way only, from the previous record to the current one; a name missing
            // from the index links nothing.
            if (from >= 0 && to >= 0) links[from][to] = 1;
        }
        previous = current;
    }
}

double Graph::At(int i, int j) const {
    auto link = links[i].find(j);
    if (link != links[i].end()) return link->second;
    return i == j ? 0 : kNoLink;
}

int Graph::IndexOf(const std::string& name) const {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

std::map<std::string, int> BuildNameIndex(const std::vector<Station>& stations, int n) {
    std::map<std::string, int> index;
    for (int i = 0; i < n; i++) index[stations[i].nom] = i;
    return index;
}

int WindowX(const Station& s) { return s.x; }
// With h = 750 and y = 600 the window row is 150.
int WindowY(const Station& s, int h) { return Clamp(static_cast<long long>(h) - s.y); }

int NearestStation(const Graph& graph, int mx, int my, int h) {
    double best = 1e10;
    int chosen = 0;
    for (int i = 0; i < graph.N(); i++) {
        const Station& s = graph.StationAt(i);
        // The same point as WindowY, worked out in double so that no clamp is needed.
        double dy = static_cast<double>(h) - s.y - my;
        double dx = static_cast<double>(s.x) - mx;
        double d = dy * dy + dx * dx;
        // Strict less keeps the first of equally near stations; with no station, chosen stays 0.
        if (d < best) {
            best = d;
            chosen = i;
        }
    }
    return chosen;
}
