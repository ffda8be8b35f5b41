// Typing a guess: letters fill the places from the left, each Backspace key
// event empties the last one filled; the guess is taken with its fifth letter.
// One press of Backspace reaches the program as two key events, its key code
// and the character it types, both 8: a press empties the last two places.
#pragma once
#include "code.h"

const int BackspaceKey = 8;

class GuessEditor {
public:
    GuessEditor() { guess_.fill(EmptyPeg); }

    // Backspace, or the upper-case code of R V B J M C. Every other key,
    // lower-case codes and "N" among them, is left for the next one.
    static bool Accepts(int key);
    // The palette index of an accepted letter, -1 for anything else.
    static int ColourOfKey(int key);

    // Applies an accepted key; returns whether the row changed. Backspace
    // empties one place per event, so twice per press.
    bool Apply(int key);

    int Place() const { return place_; }
    bool Complete() const { return place_ == Pegs; }
    const Code& Guess() const { return guess_; }

private:
    Code guess_;
    int place_ = 0;
};
