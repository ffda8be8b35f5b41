// The console menu: its entries and the answers it takes.
#include <gtest/gtest.h>

#include <sstream>

#include "menu.h"

TEST(Turtle2Menu, ListsThirteenFiles) {
    std::ostringstream out;
    PrintMenu(out);
    EXPECT_EQ(out.str(),
              "Choisissez votre fichier:\n0: 1cercle\n1: carre\n2: cercles\n3: chateau\n4: couleurs\n5: etoiles\n"
              "6: fleurs\n7: loop\n8: maison\n9: maisons\n10: olympics\n11: tore\n12: quitter\n");
    EXPECT_EQ(MenuNames()[kQuitChoice], "quitter");
    EXPECT_EQ(CommandFilePath(0), "Logo3/1cercle.txt");
    EXPECT_EQ(CommandFilePath(11), "Logo3/tore.txt");
}

TEST(Turtle2Menu, AsksAgainAloneUntilAnEntryIsChosen) {
    const struct {
        const char* input;
        int choice;
        int prompts;
    } cases[] = {
        {"5\n", 5, 1},
        {"0\n", 0, 1},
        {"12\n", 12, 1},
        {"13\n-1\n7\n", 7, 3},
        {"abc\n4\n", 4, 2},
        {"abc def 9\n4\n", 4, 2},  // a word drops the rest of its line
        {"99999999999999999999\n3\n", 3, 2},
        {"  8", 8, 1},
        {"", -1, 1},
        {"13\n", -1, 2},
        {"abc", -1, 1},
        {"abc\n", -1, 2},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out;
        EXPECT_EQ(AskChoice(in, out), c.choice) << c.input;
        std::string prompts;
        for (int i = 0; i < c.prompts; ++i) prompts += "?: ";
        EXPECT_EQ(out.str(), prompts) << c.input;
    }
}
