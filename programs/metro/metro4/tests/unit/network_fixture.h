// A network read from a text, as metro4 reads its file.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "network_reader.h"
#include "route.h"

struct Network {
    std::vector<std::string> names;
    std::vector<StationRecord> stations;
    Cells cells;
    explicit Network(const std::string& text) {
        std::istringstream first(text), second(text);
        names = ReadLineNames(first);
        stations = ReadRecords(second);
        cells = BuildCells(stations);
    }
    int Index(const std::string& name) const {
        for (const StationRecord& s : stations)
            if (s.nom == name) return s.index;
        return -1;
    }
    const Cell& CellOf(const std::string& from, const std::string& to) const {
        return cells.At(Index(from), Index(to));
    }
    // The texts of the labels of the link from one station to another, in order.
    std::vector<std::string> LabelsOf(const std::string& from, const std::string& to) const {
        std::vector<std::string> texts;
        for (const LabelText& label : CellOf(from, to).labels) texts.push_back(*label);
        return texts;
    }
    Route RouteOf(const std::string& from, const std::string& to) const {
        return BuildRoute(Index(from), Index(to), stations, cells);
    }
};
