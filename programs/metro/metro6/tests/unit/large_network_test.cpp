// A large network file: the weights take memory in proportion to the file,
// where a table of every pair of its 29700 stations would take 3.5 GB. (30000
// lines, not 100000: the finder looks names up one by one, as it is meant to,
// and 100000 lines would make a slow test.)
#include <gtest/gtest.h>

#include <string>

#include "guarded_child.h"
#include "large_network.h"
#include "network_fixture.h"

TEST(Metro6LargeNetwork, ThirtyThousandLinesTakeMemoryInProportion) {
    std::string text = RunsOfNewStations(300, "#");
    // In a child with a memory limit, so that a square table fails the test, not the machine.
    const std::string said = unit_support::ReadInChild([&] {
        Loaded l(text);
        bool read = l.stations.size() == 29700u && l.Weight("S7_3", "S7_4") == kLink &&
                    l.Weight("S7_4", "S7_3") == kNoLink && l.Weight("S7_98", "S8_0") == kNoLink &&
                    l.Weight("S299_97", "S299_98") == kLink && l.Weight("S5_5", "S5_5") == 0 &&
                    l.strokes.size() == 300u * 98;
        return std::string(read ? "read" : "misread");
    }, {60, 1024});
    EXPECT_EQ(said, "read");
}
