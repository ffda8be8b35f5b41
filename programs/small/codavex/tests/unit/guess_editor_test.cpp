// Typing a guess from the library's key codes: a letter typed comes as its
// upper-case code and then as its character.
#include <gtest/gtest.h>

#include <initializer_list>

#include "guess_editor.h"

namespace {

const int Shift = 306, Enter = 13;

// Feeds keys as the program does: refused keys are skipped, accepted ones applied.
void Type(GuessEditor& e, std::initializer_list<int> keys) {
    for (int k : keys)
        if (GuessEditor::Accepts(k)) e.Apply(k);
}

}  // namespace

TEST(GuessEditor, LettersFillThePlacesAndTheFifthTakesTheGuess) {
    GuessEditor e;
    EXPECT_EQ(e.Guess(), (Code{7, 7, 7, 7, 7}));
    Type(e, {'R', 'r', 'V', 'v', 'B', 'b', 'J', 'j'});
    EXPECT_EQ(e.Place(), 4);
    EXPECT_FALSE(e.Complete());
    Type(e, {'M', 'm'});
    EXPECT_TRUE(e.Complete());
    EXPECT_EQ(e.Guess(), (Code{0, 1, 2, 3, 4}));
    EXPECT_FALSE(e.Apply('C'));  // nothing after the fifth
    EXPECT_EQ(e.Guess(), (Code{0, 1, 2, 3, 4}));
}

TEST(GuessEditor, BackspaceEmptiesTheLastPlaceAndStaysAtTheFirst) {
    GuessEditor e;
    EXPECT_FALSE(e.Apply(BackspaceKey));  // at place 0: nothing
    EXPECT_EQ(e.Place(), 0);
    Type(e, {'C', 'M', 'J'});
    EXPECT_TRUE(e.Apply(BackspaceKey));
    EXPECT_EQ(e.Place(), 2);
    EXPECT_EQ(e.Guess(), (Code{5, 4, 7, 7, 7}));
    Type(e, {'V'});
    EXPECT_EQ(e.Guess(), (Code{5, 4, 1, 7, 7}));
}

TEST(GuessEditor, ShiftedLettersAndBackspaceArriveTwice) {
    GuessEditor e;
    Type(e, {'R', 'r'});              // "r": one red peg
    Type(e, {Shift, 'R', 'R'});       // "R": two
    EXPECT_EQ(e.Guess(), (Code{0, 0, 0, 7, 7}));
    Type(e, {BackspaceKey, BackspaceKey});  // one Backspace: two removed
    EXPECT_EQ(e.Guess(), (Code{0, 7, 7, 7, 7}));
    EXPECT_EQ(e.Place(), 1);
}

TEST(GuessEditor, RefusedKeys) {
    for (int key : {int('N'), int('n'), int('X'), int('x'), int('r'), Enter, Shift, 27, 32, 316, 0})
        EXPECT_FALSE(GuessEditor::Accepts(key)) << key;
    for (int key : {int('R'), int('V'), int('B'), int('J'), int('M'), int('C'), BackspaceKey})
        EXPECT_TRUE(GuessEditor::Accepts(key)) << key;
    GuessEditor e;
    Type(e, {'N', 'n', 'x', 'X', Enter});
    EXPECT_EQ(e.Place(), 0);
    EXPECT_EQ(e.Guess(), (Code{7, 7, 7, 7, 7}));
}
