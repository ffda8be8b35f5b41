// Reading line names, stations and links from small network files.
#include <gtest/gtest.h>

#include "network_fixture.h"

using Texts = std::vector<std::string>;

TEST(Metro4Reader, LineNamesInFirstOrder) {
    Network net(
        "#### titre\n"
        "2:Nord:A:1:1\n"
        "1:Sud:B:2:2\n"
        "# une remarque:x:y\n"      // a single '#' is a record: "# une remarque" is a line name
        "\n"
        "2:Sud:C:3:3\n"
        "sans deux points\n");      // no ':' at all: the whole line
    EXPECT_EQ(net.names, (Texts{"2", "1", "# une remarque", "sans deux points"}));
}

TEST(Metro4Reader, RecordsFieldsAndWhatIsMissing) {
    Network net(
        "1:Est:Full:100.5:200.25:5h30:0h40 fin\r\n"
        "1:Est:NoTimes:10:20:5h30\r\n"     // five ':': times unknown
        "1:Est:FourColons:30:40 reste\r\n" // y runs to the end of the line
        "1:Est:Three:50\r\n"               // three ':': no coordinates
        "1:Est:Words:abc:-7e1:5h30:0h40\r\n"
        "1:Est\r\n"                        // too few ':': no record
        "\r\n");
    ASSERT_EQ(net.stations.size(), 5u);
    const StationRecord& full = net.stations[0];
    EXPECT_EQ(full.nom, "Full");
    EXPECT_EQ(full.x, 100.5);
    EXPECT_EQ(full.y, 200.25);
    EXPECT_EQ(full.premier, "5h30");
    EXPECT_EQ(full.dernier, "0h40 fin");
    EXPECT_EQ(full.labels, (Texts{"1:Est"}));
    const StationRecord& noTimes = net.stations[1];
    EXPECT_EQ(noTimes.premier, "Heure de premier passage inconnue");
    EXPECT_EQ(noTimes.dernier, "Heure de dernier passage inconnue");
    EXPECT_EQ(net.stations[2].x, 30);
    EXPECT_EQ(net.stations[2].y, 40);
    EXPECT_EQ(net.stations[3].x, kNoCoordinate);
    EXPECT_EQ(net.stations[3].y, kNoCoordinate);
    EXPECT_EQ(net.stations[4].x, kNoCoordinate);
    EXPECT_EQ(net.stations[4].y, -70);
    // The skipped lines took no position: the run goes on.
    EXPECT_EQ(net.stations[4].positions, (std::vector<int>{5}));
    EXPECT_EQ(net.CellOf("Three", "Words").weight, kLinkWeight);
}

TEST(Metro4Reader, OccurrencesAndBlocks) {
    Network net(
        "1:Est:A:1:1\n1:Est:B:2:2\n1:Est:C:3:3\n"
        "#### retour\n"
        "1:Ouest:C:9:9\n1:Ouest:B:2:2\n"
        "####\n"
        "2:Nord:B:2:2\n2:Nord:D:4:4\n");
    const StationRecord& b = net.stations[net.Index("B")];
    EXPECT_EQ(b.labels, (Texts{"1:Est", "1:Ouest", "2:Nord"}));
    EXPECT_EQ(b.positions, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(b.labelCount, 3);
    EXPECT_EQ(net.stations[net.Index("C")].x, 3);   // its first record's place
    EXPECT_EQ(net.LabelsOf("A", "B"), (Texts{"1:Est"}));
    EXPECT_EQ(net.LabelsOf("C", "B"), (Texts{"1:Ouest"}));
    EXPECT_EQ(net.LabelsOf("B", "D"), (Texts{"2:Nord"}));
    // Links go one way, along each block.
    EXPECT_EQ(net.CellOf("B", "C").weight, kLinkWeight);
    EXPECT_EQ(net.CellOf("C", "C").weight, 0);
    EXPECT_EQ(net.CellOf("B", "A").weight, kNoLinkWeight);
    EXPECT_EQ(net.CellOf("B", "A").labelCount, 0);
}

TEST(Metro4Reader, BlocksOfOneLabelLinkPositionByPosition) {
    // The same label in two blocks: position 1 of one and 2 of the other link.
    Network net("1:Est:A:1:1\n1:Est:B:2:2\n####\n1:Est:C:3:3\n1:Est:D:4:4\n");
    EXPECT_EQ(net.CellOf("A", "D").weight, kLinkWeight);
    EXPECT_EQ(net.CellOf("C", "B").weight, kLinkWeight);
    EXPECT_EQ(net.CellOf("B", "C").weight, kNoLinkWeight);
}

TEST(Metro4Reader, MoreThanAHundredLineNamesGrowALinkKeepsFiveLabels) {
    // 120 lines share one link: every line is named, the link keeps the first five.
    std::string text;
    for (int line = 0; line < 120; line++)
        text += std::to_string(line) + ":E:A:1:1\n" + std::to_string(line) + ":E:B:2:2\n####\n";
    Network net(text);
    EXPECT_EQ(net.names.size(), 120u);
    EXPECT_EQ(net.CellOf("A", "B").labelCount, kCellLabelCapacity);
    EXPECT_EQ(net.LabelsOf("A", "B"), (Texts{"0:E", "1:E", "2:E", "3:E", "4:E"}));
}

TEST(Metro4Reader, ReadingStopsAtTheFirstStationBeyondTheTable) {
    // Every other record names the first station again: only new names count.
    struct Case { int stations; int read; };
    const Case cases[] = {{kStationCapacity, kStationCapacity},
                          {kStationCapacity + 1, kStationCapacity + 1},
                          {5000, kStationCapacity + 1}};
    for (const Case& c : cases) {
        std::string text;
        for (int i = 0; i < c.stations; i++) text += "1:E:S" + std::to_string(i) + ":1:1\n1:E:S0:1:1\n";
        std::istringstream file(text);
        std::vector<StationRecord> records = ReadRecords(file);
        ASSERT_EQ(static_cast<int>(records.size()), c.read) << c.stations;
        EXPECT_EQ(records.back().nom, "S" + std::to_string(c.read - 1)) << c.stations;
    }
}
