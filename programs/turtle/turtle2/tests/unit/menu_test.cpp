// The console menu: its entries and the answers it takes.
#include <gtest/gtest.h>

#include <sstream>

#include "bounded_input.h"
#include "endless_input.h"
#include "guarded_child.h"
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
        std::string input;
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
        {"\n \n\t5\n", 5, 1},  // blank lines are passed over without asking again
        {std::string(300, '0') + "5\n", 5, 1},                // a long number is read whole
        {std::string(5000, '7') + "\n8\n", 8, 2},             // a long line is thrown away whole
        {std::string(kAnswerInputBytes, '\n') + "9\n", -1, 1},  // no answer within the bound: the end
        {std::string(kAnswerInputBytes, 'x') + "\n9\n", -1, 1},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out;
        EXPECT_EQ(AskChoice(in, out), c.choice) << c.input.substr(0, 20);
        std::string prompts;
        for (int i = 0; i < c.prompts; ++i) prompts += "?: ";
        EXPECT_EQ(out.str(), prompts) << c.input.substr(0, 20);
    }
}

// Answers may come several on a line, as from a file of answers: each number
// is the answer to the next "?: ", and what is left waits for the next menu.
TEST(Turtle2Menu, ANumberLeftOnTheLineIsTheNextAnswer) {
    std::istringstream in("4 11 x\n3\n");
    std::ostringstream out;
    EXPECT_EQ(AskChoice(in, out), 4);
    EXPECT_EQ(AskChoice(in, out), 11);
    EXPECT_EQ(AskChoice(in, out), 3);
    EXPECT_EQ(AskChoice(in, out), -1);
}

// An input that never sends a line end, as /dev/zero does, ends the menu as
// the end of input does: in a child capped in time and memory, it used to be
// read for ever.
TEST(Turtle2Menu, AnEndlessInputEndsLikeTheEndOfInput) {
    for (const char byte : {'\0', '7', ' ', '\n'}) {
        EXPECT_EQ(unit_support::ReadInChild(
                      [byte] {
                          unit_support::EndlessInput in(byte);
                          std::ostringstream out;
                          const int choice = AskChoice(in, out);
                          return std::to_string(choice) + " after " + out.str();
                      },
                      {10, 256}),
                  "-1 after ?: ")
            << int(byte);
    }
}
