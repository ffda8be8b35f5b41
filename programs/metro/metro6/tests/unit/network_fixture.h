// A network read from a text, as metro6 reads its file.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "network.h"
#include "search.h"

// Reads the text as main reads its file: two streams, stations first, then a Weights sized to them
// before ReadLinks fills it.
struct Loaded {
    std::vector<Station> stations;
    Weights weights{0};
    std::vector<LinkStroke> strokes;
    explicit Loaded(const std::string& text) {
        std::istringstream first(text), second(text);
        stations = ReadStations(first);
        weights = Weights(static_cast<int>(stations.size()));
        strokes = ReadLinks(second, stations, weights);
    }
    int Index(const std::string& name) const { return StationIndex(stations, name); }
    // Both names must be stations: an unknown one gives kNoStation as an index.
    int Weight(const std::string& a, const std::string& b) const { return weights.At(Index(a), Index(b)); }
};
