/*
 * Checks how a plan gets its start cell and vitamins. PlaceAtRandom, seeded through SeedGameRandom
 * so each run repeats, leaves one open cell empty for the start and puts four vitamins on others.
 * It fills every other open cell with a pellet and leaves walls, door and house untouched. It
 * refuses a plan with fewer than five open cells and leaves it as it was. FindFixedPlacement keeps
 * a plan's own layout only when it has exactly one empty cell and four vitamins.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "plan_fixtures.h"
#include "placement.h"
#include "random_int.h"

TEST(PlaceAtRandom, StartAndVitaminsOnDistinctOpenCellsAndPelletsEverywhereElse) {
    Plan original;
    ASSERT_TRUE(ReadPlan(original, ShippedPlanFile()));
    // One open cell becomes the start and four the vitamins, so the loop below expects open - 5
    // pellets.
    int open = CountPlacementCells(original);
    // Forty seeds give forty different draws over the shipped plan.
    for (unsigned int seed = 1; seed <= 40; ++seed) {
        SeedGameRandom(seed);
        Plan plan = original;
        Position start;
        ASSERT_TRUE(PlaceAtRandom(plan, start));
        EXPECT_EQ(plan[start.x][start.y], Rien) << seed;
        int empty = 0, vitamins = 0, pellets = 0;
        for (int x = 0; x < PlanWidth; ++x) {
            for (int y = 0; y < PlanHeight; ++y) {
                int before = original[x][y], after = plan[x][y];
                bool placeable = before == Rien || before == Gomme || before == Vitamine;
                if (!placeable) {
                    EXPECT_EQ(after, before) << x << "," << y;
                    continue;
                }
                empty += after == Rien;
                vitamins += after == Vitamine;
                pellets += after == Gomme;
            }
        }
        EXPECT_EQ(empty, 1) << seed;
        EXPECT_EQ(vitamins, 4) << seed;
        EXPECT_EQ(pellets, open - 5) << seed;
    }
}

TEST(PlaceAtRandom, FiveCellsAreEnoughAndFourAreRefused) {
    // Five open cells at x 1 to 5 are just enough. CountPellets counts the four vitamins and finds
    // no pellet left, since the fifth cell is the start.
    Plan five = PlanFromRows({"#####", "#.. .o#"});
    Position start(-1, -1);
    SeedGameRandom(3);
    ASSERT_TRUE(PlaceAtRandom(five, start));
    EXPECT_EQ(CountPellets(five), 4);
    EXPECT_EQ(five[start.x][start.y], Rien);

    // Four open cells: the refused plan is compared cell by cell to show nothing moved, and
    // CheckPlayablePlan gives the same reason in its text.
    Plan four = PlanFromRows({"#####", "#.. o#"});
    Plan before = four;
    EXPECT_FALSE(PlaceAtRandom(four, start));
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) EXPECT_EQ(four[x][y], before[x][y]);
    std::string why;
    EXPECT_FALSE(CheckPlayablePlan(four, true, &why));
    EXPECT_NE(why.find("moins de 5 cases"), std::string::npos) << why;
}

TEST(FindFixedPlacement, NeedsExactlyOneEmptyCellAndFourVitamins) {
    struct Case { const char* row; bool fixed; Position start; };
    // The expected start is the single space: x 5 of "#o.o. o.o#" on row 1.
    const Case cases[] = {
        {"#o.o. o.o#", true, {5, 1}},
        {"#o.o. o. #", false, {}},     // two empty cells
        {"#o.o..o.o#", false, {}},     // none
        {"#o.o. o.o.o#", false, {}},   // five vitamins
        {"#o.o. ...#", false, {}},     // three vitamins
    };
    for (const Case& c : cases) {
        Plan plan = PlanFromRows({"#####", c.row});
        Position start;
        EXPECT_EQ(FindFixedPlacement(plan, start), c.fixed) << c.row;
        if (c.fixed) {
            EXPECT_EQ(start, c.start) << c.row;
        }
    }
}
