// A graph read from a text, as metro3 reads its file.
#pragma once
#include <sstream>
#include <string>

#include "graph.h"

inline Graph GraphOf(const std::string& text) {
    std::istringstream first(text), second(text);
    return Graph(first, second);
}

// The weight of the link between two stations named.
inline double Weight(const Graph& g, const std::string& from, const std::string& to) {
    return g.At(g.IndexOf(from), g.IndexOf(to));
}
