// The code-breaking game's pegs, the secret and the score of a guess.
#pragma once
#include <array>
#include <functional>

const int Pegs = 5;
const int Tries = 10;
const int ColourChoices = 6;  // Red, Green, Blue, Yellow, Magenta, Cyan can be typed

// Palette indices: 0 Red, 1 Green, 2 Blue, 3 Yellow, 4 Magenta, 5 Cyan, 6 Black, 7 White.
const int EmptyPeg = 7;
const char PegLetters[8] = {'R', 'V', 'B', 'J', 'M', 'C', 'N', ' '};

using Code = std::array<int, Pegs>;

// Peg i := random() % 6, for i from 0 to 4.
Code MakeSecret(const std::function<int()>& random);

struct ScoreResult {
    int blacks;  // right colour in the right place
    int whites;  // right colour in another place
    bool operator==(const ScoreResult& o) const { return blacks == o.blacks && whites == o.whites; }
};

// Places that agree are matched first; then each secret place left, in order,
// takes the first guess place left with its colour.
ScoreResult Score(const Code& guess, const Code& secret);
