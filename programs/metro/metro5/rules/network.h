// The network: 516 station slots and the weights of the links between them.
#pragma once
#include <istream>
#include <string>
#include <vector>

const int kSlots = 516;
const int kLink = 1;
const int kNoLink = 7000;
// What StationIndex gives for a name in no slot: beyond every slot.
const int kNotFound = 888;

// Map coordinates: x to the right, y upward. An empty slot is "zero" at (0, 0).
struct Station {
    std::string nom = "zero";
    std::string info;
    int x = 0, y = 0;
};

// Window point of a station: 1.5 times the map, y growing upward from 700.
int WindowX(const Station& s);
int WindowY(const Station& s);

// v moved by `by` pixels, computed in 64 bits and kept within an int, so that
// the marks of a station far off the window stay off it, on its side.
int Shifted(int v, int by);

// A link drawn while the file is read, from one slot to another.
struct LinkStroke {
    int from, to;
};

class Network {
public:
    Network() : weights(static_cast<size_t>(kSlots) * kSlots, kNoLink), stations(kSlots) {
        for (int i = 0; i < kSlots; i++) Weight(i, i) = 0;
    }
    int& Weight(int a, int b) { return weights[static_cast<size_t>(a) * kSlots + b]; }
    int Weight(int a, int b) const { return weights[static_cast<size_t>(a) * kSlots + b]; }

    std::vector<int> weights;
    std::vector<Station> stations;
    int count = 0;   // the stations the file gave, in slots 0 to count - 1
};

enum class LoadResult { Ok, TooManyStations };

// Reads the network from two readings of the file (the second from its start):
// the stations, copied in name order into the slots (count says how many),
// then the links of every run. A record that follows a record of another run
// clears any link from the earlier station to the later one. Comments and lines
// that are no record are skipped without breaking a run; a name in no slot
// links nothing. strokes receives the links to draw: those whose both stations
// have non-zero coordinates.
LoadResult LoadNetwork(std::istream& stationPass, std::istream& linkPass, Network& network,
                       std::vector<LinkStroke>& strokes);

// The last slot called name, kNotFound when none is.
int StationIndex(const std::vector<Station>& stations, int n, const std::string& name);

// Whether a slot is drawn and can be clicked: both coordinates non-zero.
bool IsPlaced(const Station& s);

// The placed slot nearest to the window point (mx, my), the first of equally
// near ones; slot 0 when none is nearer than 1e10 squared pixels.
int NearestStation(const Network& network, int mx, int my);
