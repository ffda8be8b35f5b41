// A network read from a text, as metro2 reads its file.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "links.h"
#include "search.h"
#include "stations.h"

struct Network {
    std::vector<Station> stations = std::vector<Station>(kSlots);
    SlotMatrix lignes, poids;
    std::vector<LinkStroke> strokes;
    LoadResult loaded;
    int ns = -1;

    explicit Network(const std::string& text) {
        std::istringstream first(text);
        loaded = LoadStations(first, stations, ns);
        InitMatrix(lignes);
        std::istringstream second(text);
        strokes = LoadLinks(second, stations, lignes);
        LinkWeights(poids, lignes);
    }
    int Index(const std::string& name) const { return StationIndex(stations, name); }
    int Line(const std::string& a, const std::string& b) const { return lignes.At(Index(a), Index(b)); }
    // The cost the search gives the arrival, -1 when it is not reached. The
    // departure's own cost stays its weight to itself, no link: its route costs 0.
    double Cost(const std::string& from, const std::string& to, std::vector<int>* predOut = nullptr) const {
        std::vector<int> pred;
        std::vector<double> cost;
        bool found = Dijkstra(Index(from), Index(to), lignes, poids, pred, &cost);
        if (predOut) *predOut = pred;
        if (!found) return -1;
        return from == to ? 0 : cost[Index(to)];
    }
};
