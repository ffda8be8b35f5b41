/*
 * Turns key codes into palette indices through PegLetters and edits the guess, with place_
 * counting the filled places from the left. Backspace writes EmptyPeg back, and a full row takes
 * nothing more.
 */
#include "guess_editor.h"

int GuessEditor::ColourOfKey(int key) {
    for (int i = 0; i < ColourChoices; ++i)
        if (key == PegLetters[i]) return i;
    return -1;
}

bool GuessEditor::Accepts(int key) { return key == BackspaceKey || ColourOfKey(key) >= 0; }

bool GuessEditor::Apply(int key) {
    if (Complete()) return false;
    if (key == BackspaceKey) {
        if (place_ == 0) return false;
        guess_[--place_] = EmptyPeg;
        return true;
    }
    int colour = ColourOfKey(key);
    if (colour < 0) return false;
    guess_[place_++] = colour;
    return true;
}
