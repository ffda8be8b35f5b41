// Typing a guess: letters fill the places from the left, Backspace empties the
// last one filled; the guess is taken with its fifth letter.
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

    // Applies an accepted key; returns whether the row changed.
    bool Apply(int key);

    int Place() const { return place_; }
    bool Complete() const { return place_ == Pegs; }
    const Code& Guess() const { return guess_; }

private:
    Code guess_;
    int place_ = 0;
};
