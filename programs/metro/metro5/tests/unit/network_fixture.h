// A network read from a text, as metro5 reads its file.
#pragma once
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "network.h"
#include "search.h"

// Loads a text through both passes from two separate streams of the same text, so the link pass
// starts at its beginning.
struct Loaded {
    std::unique_ptr<Network> net = std::make_unique<Network>();
    std::vector<LinkStroke> strokes;
    LoadResult result;
    explicit Loaded(const std::string& text) {
        std::istringstream first(text), second(text);
        result = LoadNetwork(first, second, *net, strokes);
    }
    // Scans every slot, so "zero" resolves to the last empty slot, as in the link pass.
    int Index(const std::string& name) const { return StationIndex(net->stations, kSlots, name); }
    int Weight(const std::string& a, const std::string& b) const { return net->Weight(Index(a), Index(b)); }
};
