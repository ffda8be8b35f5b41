// The stations and links of the network, as read from the file.
#pragma once
#include <istream>
#include <map>
#include <string>
#include <vector>

// No link, as a weight: the largest int.
const double kNoLink = 2147483647.0;

// Map coordinates: x to the right, y upward.
struct Station {
    std::string nom;
    int x = 0, y = 0;
};

// Stations numbered by their names in byte order; the weight from i to j is 0
// on the diagonal, 1 for a link and kNoLink for none. Only the links are kept,
// so that a graph takes memory in proportion to its file, not to the square of
// its stations.
class Graph {
public:
    // Reads the file named: first its stations, then its links. A file that
    // does not open gives no station and no link, and so does one refused as
    // larger than a network file may be, which sets *tooLarge when given.
    explicit Graph(const std::string& fileName, bool* tooLarge = nullptr);
    // The same from two readings of one text (the second from its start).
    Graph(std::istream& stationPass, std::istream& linkPass);

    int N() const { return n; }
    double At(int i, int j) const;
    // The links from station i: the station each leads to, and its weight.
    const std::map<int, double>& LinksFrom(int i) const { return links[i]; }
    const Station& StationAt(int i) const { return stations[i]; }
    // The number of the station called name, or -1.
    int IndexOf(const std::string& name) const;

private:
    void ReadStations(std::istream& file);
    void ReadLinks(std::istream& file);

    int n = 0;
    std::vector<std::map<int, double>> links;   // per station, by the station led to
    std::vector<Station> stations;
    std::map<std::string, int> index;
};

// Name to station number.
std::map<std::string, int> BuildNameIndex(const std::vector<Station>& stations, int n);

// Window point of a station: the map's y grows upward from row h.
int WindowX(const Station& s);
int WindowY(const Station& s, int h);

// The station nearest to the window point (mx, my), the first of equally near
// ones; station 0 when none is nearer than 1e10 squared pixels.
int NearestStation(const Graph& graph, int mx, int my, int h);
