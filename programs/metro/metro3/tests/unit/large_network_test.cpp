// A network file of 100000 lines: the graph takes memory in proportion to the
// file, where a table of every pair of its 99000 stations would take 78 GB.
#include <gtest/gtest.h>

#include <string>

#include "graph_fixture.h"
#include "guarded_child.h"

TEST(Metro3LargeNetwork, AHundredThousandLinesTakeMemoryInProportion) {
    // 1000 runs of 99 stations, each after its comment.
    std::string text;
    for (int line = 0; line < 1000; line++) {
        text += "# ligne " + std::to_string(line) + "\n";
        for (int k = 0; k < 99; k++)
            text += std::to_string(line) + ":Est:S" + std::to_string(line) + "_" + std::to_string(k) + ":" +
                    std::to_string(100 + k) + ":" + std::to_string(100 + line % 500) + ":5h30:0h40\n";
    }
    // In a child with a memory limit, so that a square table fails the test, not the machine.
    ChildEnd end = RunGuarded([&] {
        Graph g = GraphOf(text);
        bool read = g.N() == 99000 && Weight(g, "S7_3", "S7_4") == 1 && Weight(g, "S7_4", "S7_3") == kNoLink &&
                    Weight(g, "S7_98", "S8_0") == kNoLink && Weight(g, "S999_97", "S999_98") == 1 &&
                    Weight(g, "S5_5", "S5_5") == 0;
        return read ? 0 : 1;
    }, 60.0, 1024);
    EXPECT_TRUE(end.ExitedWith(0)) << end.Describe();
}
