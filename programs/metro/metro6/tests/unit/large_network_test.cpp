// A large network file: the weights take memory in proportion to the file,
// where a table of every pair of its 29700 stations would take 3.5 GB. (30000
// lines, not 100000: the finder looks names up one by one, as it is meant to,
// and 100000 lines would make a slow test.)
#include <gtest/gtest.h>

#include <string>

#include "guarded_child.h"
#include "network_fixture.h"

TEST(Metro6LargeNetwork, ThirtyThousandLinesTakeMemoryInProportion) {
    // 300 runs of 99 stations, each after its comment.
    std::string text;
    for (int line = 0; line < 300; line++) {
        text += "# ligne " + std::to_string(line) + "\n";
        for (int k = 0; k < 99; k++)
            text += std::to_string(line) + ":Est:S" + std::to_string(line) + "_" + std::to_string(k) + ":" +
                    std::to_string(100 + k) + ":" + std::to_string(100 + line % 500) + ":5h30:0h40\n";
    }
    // In a child with a memory limit, so that a square table fails the test, not the machine.
    ChildEnd end = RunGuarded([&] {
        Loaded l(text);
        bool read = l.stations.size() == 29700u && l.Weight("S7_3", "S7_4") == kLink &&
                    l.Weight("S7_4", "S7_3") == kNoLink && l.Weight("S7_98", "S8_0") == kNoLink &&
                    l.Weight("S299_97", "S299_98") == kLink && l.Weight("S5_5", "S5_5") == 0 &&
                    l.strokes.size() == 300u * 98;
        return read ? 0 : 1;
    }, 60.0, 1024);
    EXPECT_TRUE(end.ExitedWith(0)) << end.Describe();
}
