// The metro network as a table of links between every ordered pair of stations.
#pragma once
#include <string>
#include <vector>

// No link between two stations: the largest int, as a time.
const double kNoLink = 2147483647.0;

// One link from a station to another: its time and the line and direction it runs on.
struct Edge {
    double temps = kNoLink;   // minutes; kNoLink when there is no link
    std::string ligne;        // the line (first field of the records)
    std::string sens;         // the direction (second field)
};

// The links of n stations: the link from station `from` to station `to` is at
// from * n + to. Walking from a station to itself is a link of time 0 "A pied".
class Reseau {
public:
    void Init(int n);
    Edge Get(int from, int to) const { return links[index(from, to)]; }
    void Set(int from, int to, const Edge& edge) { links[index(from, to)] = edge; }
    int GetN() const { return n; }

    // The searches read every link of a station in a loop: no copy there.
    const Edge& At(int from, int to) const { return links[index(from, to)]; }

private:
    size_t index(int from, int to) const { return static_cast<size_t>(from) * n + to; }
    int n = 0;
    std::vector<Edge> links;
};
