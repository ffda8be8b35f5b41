// The stations, in name order, and the links between them.
#pragma once
#include <istream>
#include <map>
#include <string>
#include <vector>

const int kLink = 2;
const int kNoLink = 7000;
// What StationIndex gives for a name that is no station's.
const int kNoStation = -1;
// The link colours: each change of line while reading moves to the next one.
const int kLineColours = 16;

// Map coordinates: x to the right, y upward; ligne is the line of the
// station's first record.
struct Station {
    std::string nom = "0";
    int x = 7000, y = 7000;
    std::string ligne = "0";
};

// Window point of a station: 1.5 times the map, y growing upward from 700.
int WindowX(const Station& s);
int WindowY(const Station& s);

// v moved by `by` pixels, computed in 64 bits and kept within an int, so that
// the marks of a station far off the window stay off it, on its side.
int Shifted(int v, int by);
// Where its name is written: 10 pixels left of and below its point.
int NameX(const Station& s);
int NameY(const Station& s);

// The stations of the records, in byte order of their names, each with its
// first record's place and line. Comments and lines that are no record are skipped.
std::vector<Station> ReadStations(std::istream& file);

// The last station called name, or kNoStation.
int StationIndex(const std::vector<Station>& stations, const std::string& name);

// The link weights between n stations, kNoLink where none is set. Only the
// weights set are kept, so that they take memory in proportion to the file,
// not to the square of its stations.
class Weights {
public:
    explicit Weights(int n) : n(n), from(static_cast<size_t>(n)) {}
    int At(int a, int b) const {
        auto set = from[a].find(b);
        return set == from[a].end() ? kNoLink : set->second;
    }
    void Set(int a, int b, int weight) { from[a][b] = weight; }
    // The weights set from station a, by the station they lead to.
    const std::map<int, int>& From(int a) const { return from[a]; }
    int N() const { return n; }

private:
    int n;
    std::vector<std::map<int, int>> from;
};

// A link drawn as it is read, in entry `colour` of the line colours.
struct LinkStroke {
    int from, to, colour;
};

// Reads the runs: a record of the same line and direction as the previous one
// links the previous station to its own (weight kLink, one way). Records of
// stations at x = 0 and of names that are no station change nothing; comments
// and lines that are no record are skipped. Returns the links to draw.
std::vector<LinkStroke> ReadLinks(std::istream& file, const std::vector<Station>& stations, Weights& weights);

// The station nearest to the window point (mx, my), the first of equally near
// ones; station 0 when none is nearer than 100000 squared pixels.
int NearestStation(const std::vector<Station>& stations, int mx, int my);
