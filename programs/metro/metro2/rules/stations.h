// The station slots: one per distinct name, in the order names first occur.
#pragma once
#include <istream>
#include <string>
#include <vector>

// The table holds this many stations.
const int kSlots = 517;

struct Station {
    char vide = 1;          // 0 once filled from the file
    int x = 0, y = 0;       // map coordinates: x to the right, y upward
    std::string nom;
    int index = 0;          // the slot's own number
    std::string ligne, sens;
    double premier = 0, dernier = 0;   // first and last train, as numbers
};

// Window point of a station: the map's y grows upward from row 750.
int WindowX(const Station& s);
int WindowY(const Station& s);

// False when slots 0..count-1 already hold the name.
bool IsNewStation(const std::vector<Station>& stations, int count, const std::string& name);

// The first filled slot called name, or -1 when none is.
int StationIndex(const std::vector<Station>& stations, const std::string& name);

enum class LoadResult { Ok, TooManyStations };

// Fills the slots (kSlots of them) from the records of the file, each new name
// in the next slot; ns receives the last slot filled (-1 when none). Comments
// and lines that are no record are skipped. TooManyStations when a name would
// need a slot beyond the table.
LoadResult LoadStations(std::istream& file, std::vector<Station>& stations, int& ns);

// The filled slot nearest to the window point (mx, my), the first of equally
// near ones; slot 0 when none is nearer than 1e10 squared pixels.
int NearestStation(const std::vector<Station>& stations, int mx, int my);
