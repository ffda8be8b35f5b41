/*
 * Checks the plan basics: edge wrapping of positions and neighbours, which cell kinds a ghost or
 * the player may enter, pellet counting, and ReadPlan. ReadPlan fills the plan from a file of 336
 * numeric codes, 21 by 16, and returns false with a French reason naming the bad entry. TempPlan
 * writes each test file into gtest's temporary folder and removes it when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "plan_fixtures.h"
#include "plan.h"

TEST(Wrap, NeighboursJoinOppositeEdges) {
    struct Case { Position from; int direction; Position expected; };
    // The grid is 21 wide and 16 high, so x -1 becomes 20, x 21 becomes 0, y -1 becomes 15 and y
    // 16 becomes 0.
    const Case cases[] = {
        {{0, 7}, Left, {20, 7}},   {{20, 7}, Right, {0, 7}},  {{4, 15}, Down, {4, 0}},
        {{4, 0}, Up, {4, 15}},     {{5, 5}, Up, {5, 4}},      {{5, 5}, Down, {5, 6}},
        {{5, 5}, Right, {6, 5}},   {{5, 5}, Left, {4, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Neighbour(c.from, c.direction), c.expected) << c.from.x << "," << c.from.y << " d" << c.direction;
    EXPECT_EQ(Wrap(Position(-1, -1)), Position(20, 15));
    EXPECT_EQ(Wrap(Position(21, 16)), Position(0, 0));
}

TEST(CellTests, WhoMayEnterWhat) {
    // One row puts Mur, Gomme, Rien, Vitamine, Porte and Maison at x 0 to 5 on y 0.
    Plan plan = PlanFromRows({"#. oDH"});
    struct Case { int x, y; bool ghost, player; };
    // Door and house are for ghosts only. Cells off the grid are refused by both tests rather than
    // wrapped.
    const Case cases[] = {
        {0, 0, false, false},   // Mur
        {1, 0, true, true},     // Gomme
        {2, 0, true, true},     // Rien
        {3, 0, true, true},     // Vitamine
        {4, 0, true, false},    // Porte
        {5, 0, true, false},    // Maison
        {-1, 0, false, false},  // outside: no wrapping here
        {21, 0, false, false},  {1, -1, false, false}, {1, 16, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FantomeCanEnter(plan, Position(c.x, c.y)), c.ghost) << c.x << "," << c.y;
        EXPECT_EQ(GobbixCanEnter(plan, Position(c.x, c.y)), c.player) << c.x << "," << c.y;
    }
}

TEST(CellTests, PelletsCountGommeAndVitamine) {
    // Only Gomme and Vitamine count: 3 in "#..o #" and 2 in "DH.o". No rows at all give an
    // all-wall plan with none.
    EXPECT_EQ(CountPellets(PlanFromRows({"#..o #", "DH.o"})), 5);
    EXPECT_EQ(CountPellets(PlanFromRows({})), 0);
}

namespace {
// A plan file in the test's temporary folder, removed when it goes.
struct TempPlan {
    std::string path;
    // The temporary ofstream is closed at the end of the statement, so the file is complete before
    // ReadPlan opens it.
    TempPlan(const std::string& name, const std::string& text) : path(::testing::TempDir() + name) {
        std::ofstream(path) << text;
    }
    ~TempPlan() { std::remove(path.c_str()); }
};
std::string Numbers(int count, int value) {
    // Writes count copies of value with a newline after each 21st, one plan row per line.
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(value) + (i % 21 == 20 ? "\n" : " ");
    return text;
}
}  // namespace

TEST(ReadPlan, ReadsRowsTopFirstAndIgnoresTrailingText) {
    std::string text = Numbers(336, 3);
    // Every number is one digit plus a separator, so entry n starts at character 2n. Entry 21 * 2
    // + 5 = 47, at character 94, is x 5, y 2.
    text[2 * (21 * 2 + 5)] = '1';   // x = 5, y = 2
    text += "\n9 9 trailing words\n";
    TempPlan file("plan_ok.txt", text);
    Plan plan;
    std::string why;
    ASSERT_TRUE(ReadPlan(plan, file.path.c_str(), &why)) << why;
    // So code 1 reads as Gomme and 3 as Mur, and plan is indexed [x][y]: (2, 5) stays a wall.
    EXPECT_EQ(plan[5][2], Gomme);
    EXPECT_EQ(plan[2][5], Mur);
    EXPECT_EQ(CountPellets(plan), 1);
}

TEST(ReadPlan, RefusesMissingShortAndBadFilesNamingTheBadEntry) {
    struct Case { std::string name, text, reason; };
    const Case cases[] = {
        {"plan_short.txt", Numbers(335, 1), "ne contient que 335 nombres au lieu de 336"},
        {"plan_range.txt", Numbers(300, 1) + "6 " + Numbers(35, 1),
         "l'entree 301 du plan " + ::testing::TempDir() + "plan_range.txt (colonne 6, ligne 14) vaut 6 ; "
         "les codes vont de 0 a 5"},
        {"plan_negative.txt", "-1 " + Numbers(335, 1), "l'entree 1 du plan"},
        {"plan_huge.txt", Numbers(10, 1) + "99999999999999999999 " + Numbers(325, 1),
         "l'entree 11 du plan"},
        {"plan_words.txt", Numbers(66, 1) + "mur " + Numbers(269, 1),
         "l'entree 67 du plan " + ::testing::TempDir() + "plan_words.txt (colonne 3, ligne 3) "
         "n'est pas un nombre : mur"},
        {"plan_glued.txt", Numbers(5, 1) + "3x " + Numbers(330, 1), "l'entree 6 du plan"},
    };
    for (const Case& c : cases) {
        TempPlan file(c.name, c.text);
        Plan plan;
        std::string why;
        EXPECT_FALSE(ReadPlan(plan, file.path.c_str(), &why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
    Plan plan;
    std::string why;
    // A missing path and a folder are refused too, each with its own reason.
    EXPECT_FALSE(ReadPlan(plan, "/nonexistent/plan.txt", &why));
    EXPECT_EQ(why, "impossible d'ouvrir le plan /nonexistent/plan.txt");
    EXPECT_FALSE(ReadPlan(plan, ::testing::TempDir().c_str(), &why));
    EXPECT_NE(why.find("est un dossier, pas un fichier"), std::string::npos) << why;
}
