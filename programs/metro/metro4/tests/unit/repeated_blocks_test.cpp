// Blocks written many times: a link keeps its first five labels, in the order
// of the departure's occurrences, and a file of repeats as large as a network
// file may be is read, linked and labelled in a moment and in little memory.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "guarded_child.h"
#include "map_plan.h"
#include "network_fixture.h"
#include "network_text.h"

using Texts = std::vector<std::string>;

namespace {

// A block of two stations on one line: A then B.
std::string Block(const std::string& line) {
    return "####\n" + line + ":Est:A:100:600:5h30:0h40\n" + line + ":Est:B:300:600:5h32:0h42\n";
}

// As many blocks as a network file may hold, of line 1 or of lines L0, L1 ...
std::string UpToTheBound(bool newLinePerBlock, int& blocks) {
    std::string text;
    for (blocks = 0;; blocks++) {
        std::string block = Block(newLinePerBlock ? "L" + std::to_string(blocks) : "1");
        if (text.size() + block.size() > static_cast<size_t>(kNetworkFileBound)) return text;
        text += block;
    }
}

// Blocks of a hundred stations picked among a thousand, all of one line whose
// label is some 900 characters long, as many as a network file may hold: every
// station of a place links to every station of the next place in the other
// blocks, some 650000 links carrying the one label. *blocks lists the stations.
std::string LongLabelBlocks(std::vector<std::vector<int>>& blocks) {
    const std::string label = "1:" + std::string(900, 'D');
    std::mt19937 pick(4);
    std::string text;
    for (;;) {
        std::string block = "####\n";
        std::vector<int> stations;
        for (int p = 0; p < 100; p++) {
            stations.push_back(static_cast<int>(pick() % 1000));
            block += label + ":S" + std::to_string(stations.back()) + ":100:100\n";
        }
        if (text.size() + block.size() > static_cast<size_t>(kNetworkFileBound)) return text;
        text += block;
        blocks.push_back(stations);
    }
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int k = 0; k < times; k++) all += text;
    return all;
}

}  // namespace

TEST(Metro4RepeatedBlocks, ALinkKeepsTheFirstFiveLabelsOfTheDeparturesOccurrences) {
    // Each occurrence of A gives its label once for every occurrence of B just
    // after it, A's occurrences in file order; the link keeps the first five.
    struct Case {
        const char* what;
        std::string text;
        Texts labels;
    } cases[] = {
        {"one block", Block("1"), {"1:Est"}},
        {"twice: two occurrences of A, each followed by two of B", Repeated(Block("1"), 2), Texts(4, "1:Est")},
        {"three times: nine, cut at five", Repeated(Block("1"), 3), Texts(5, "1:Est")},
        {"a thousand times", Repeated(Block("1"), 1000), Texts(5, "1:Est")},
        {"in A's order (2 then 1), not in B's (1 then 2)",
         "####\n1:Est:X:1:1\n1:Est:B:2:2\n" + Block("2") + "####\n1:Est:A:1:1\n1:Est:Y:2:2\n", {"2:Est", "1:Est"}},
        {"lines 1, 2, 2, 1, 3: each twice until five, line 3 left out",
         Block("1") + Block("2") + Block("2") + Block("1") + Block("3"),
         {"1:Est", "1:Est", "2:Est", "2:Est", "2:Est"}},
    };
    for (const Case& c : cases) {
        Network net(c.text);
        const Cell& link = net.CellOf("A", "B");
        EXPECT_EQ(net.LabelsOf("A", "B"), c.labels) << c.what;
        EXPECT_EQ(link.labelCount, static_cast<int>(c.labels.size())) << c.what;
        EXPECT_EQ(link.weight, kLinkWeight) << c.what;
        EXPECT_EQ(net.CellOf("B", "A").labelCount, 0) << c.what;
        EXPECT_EQ(net.CellOf("A", "A").labelCount, 0) << c.what;
    }
}

TEST(Metro4RepeatedBlocks, AFileOfRepeatsAtTheSizeBoundIsReadInAMoment) {
    // Blocks repeated up to the most bytes a network file may hold: one block
    // again and again, or one block per line name. What the map and the search
    // get from them, worked out in a child that may take neither long nor much
    // memory (they take some 60 and 130 MB, three to four times that under
    // AddressSanitizer); blocks counted as the file is made.
    struct Case {
        const char* what;
        bool newLinePerBlock;
        std::function<std::string(int)> wanted;
    } cases[] = {
        {"the same block", false,
         [](int blocks) {
             return std::to_string(blocks) + " blocks: 1 line names, 2 stations, 5 labels A-B drawn as line 0, " +
                    std::to_string(blocks) + " terminus line labels, route cost 1 by 1:Est";
         }},
        {"a new line name in every block", true,
         [](int blocks) {
             return std::to_string(blocks) + " blocks: " + std::to_string(blocks) +
                    " line names, 2 stations, 5 labels A-B drawn as line 4, " + std::to_string(blocks) +
                    " terminus line labels, route cost 1 by L0:Est";
         }},
    };
    for (const Case& c : cases) {
        auto piece = [&] {
            int blocks = 0;
            Network net(UpToTheBound(c.newLinePerBlock, blocks));
            const Cell& link = net.CellOf("A", "B");
            Route route = net.RouteOf("A", "B");
            return std::to_string(blocks) + " blocks: " + std::to_string(net.names.size()) + " line names, " +
                   std::to_string(net.stations.size()) + " stations, " + std::to_string(link.labelCount) +
                   " labels A-B drawn as line " + std::to_string(LinkLine(link, LineNumbers(net.names))) + ", " +
                   std::to_string(TerminusLineLabels(net.stations, net.names).size()) + " terminus line labels, " +
                   "route cost " + std::to_string(static_cast<int>(route.cost)) + " by " +
                   (route.hops.empty() ? "nothing" : route.hops[0]);
        };
        const std::string said = unit_support::ReadInChild(piece, {20, 640});
        int blocks = 0;
        UpToTheBound(c.newLinePerBlock, blocks);
        EXPECT_EQ(said, c.wanted(blocks)) << c.what;
    }
}

TEST(Metro4RepeatedBlocks, ALongLabelOnManyLinksIsHeldOnce) {
    // Each link holding its own copy of the label would take over a gigabyte.
    // The file is made in the child, the links it should give after it, so
    // that the child holds nothing of the test's own.
    auto piece = [] {
        std::vector<std::vector<int>> blocks;
        Network net(LongLabelBlocks(blocks));
        size_t linked = 0, most = 0;
        for (int i = 0; i < net.cells.N(); i++)
            for (int j = 0; j < net.cells.N(); j++)
                if (net.cells.At(i, j).weight == kLinkWeight) {
                    linked++;
                    most = std::max(most, net.cells.At(i, j).labels.size());
                }
        return std::to_string(net.stations.size()) + " stations, " + std::to_string(linked) + " links, at most " +
               std::to_string(most) + " labels";
    };
    const std::string said = unit_support::ReadInChild(piece, {20, 900});

    std::vector<std::vector<int>> blocks;
    LongLabelBlocks(blocks);
    // Links between the stations of one place and of the next, across blocks.
    std::set<std::pair<int, int>> links;
    for (size_t p = 0; p + 1 < blocks[0].size(); p++)
        for (const std::vector<int>& from : blocks)
            for (const std::vector<int>& to : blocks)
                if (from[p] != to[p + 1]) links.insert({from[p], to[p + 1]});
    std::set<int> stations;
    for (const std::vector<int>& block : blocks) stations.insert(block.begin(), block.end());
    EXPECT_EQ(said, std::to_string(stations.size()) + " stations, " + std::to_string(links.size()) +
                        " links, at most 5 labels");
}
