// A network file of 100000 lines: the graph takes memory in proportion to the
// file, where a table of every pair of its 99000 stations would take 78 GB.
#include <gtest/gtest.h>

#include <string>

#include "graph_fixture.h"
#include "guarded_child.h"
#include "large_network.h"

TEST(Metro3LargeNetwork, AHundredThousandLinesTakeMemoryInProportion) {
    std::string text = RunsOfNewStations(1000, "#");
    // In a child with a memory limit, so that a square table fails the test, not the machine.
    const std::string said = unit_support::ReadInChild([&] {
        Graph g = GraphOf(text);
        bool read = g.N() == 99000 && Weight(g, "S7_3", "S7_4") == 1 && Weight(g, "S7_4", "S7_3") == kNoLink &&
                    Weight(g, "S7_98", "S8_0") == kNoLink && Weight(g, "S999_97", "S999_98") == 1 &&
                    Weight(g, "S5_5", "S5_5") == 0;
        return std::string(read ? "read" : "misread");
    }, {60, 1024});
    EXPECT_EQ(said, "read");
}
