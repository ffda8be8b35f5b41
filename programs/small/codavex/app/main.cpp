// codavex: find the hidden code of five coloured pegs in ten tries, typing
// each guess as colour letters.
#include <Vantor.h>

#include <ctime>

#include "board.h"
#include "guess_editor.h"

namespace {

// Indexed by peg value: 0 to 5 are the typable colours, 6 is black and 7 is white, so a place
// still at EmptyPeg is drawn white.
Color Palette[8];

void FillPalette() {
    const Color colours[8] = {Red, Green, Blue, Yellow, Magenta, Cyan, Black, White};
    for (int i = 0; i < 8; ++i) Palette[i] = colours[i];
}

void FillBox(const Box& b, const Color& c) { FillEllipse(b.x, b.y, b.w, b.h, c); }

// Shows only the six typable colours, each with its letter drawn at LegendLetterY under its disc.
void DrawLegend() {
    for (int i = 0; i < ColourChoices; ++i) {
        FillBox(LegendBox(i), Palette[i]);
        const char letter[2] = {PegLetters[i], 0};
        DrawString(LegendBox(i).x, LegendLetterY, letter, Black);
    }
}

void DrawRow(const Code& guess, int r) {
    for (int k = 0; k < Pegs; ++k) FillBox(PegBox(k, r), Palette[guess[k]]);
}

// Loops until all five places are filled; keys that Accepts refuses are read and dropped, and the
// row is redrawn only when Apply reports a change.
Code ReadGuess(int r) {
    GuessEditor editor;
    while (!editor.Complete()) {
        Box cursor = PegBox(editor.Place(), r);
        DrawEllipse(cursor.x, cursor.y, cursor.w, cursor.h, Color(160, 160, 160), 1);
        int key;
        do key = GetKey();
        while (!GuessEditor::Accepts(key));
        if (editor.Apply(key)) DrawRow(editor.Guess(), r);
    }
    return editor.Guess();
}

// Blacks fill the first marker places and whites are outlined after them: 2 blacks and 1 white
// fill markers 0 and 1 and outline marker 2 at x 154.
void DrawMarkers(const ScoreResult& s, int r) {
    for (int m = 0; m < s.blacks; ++m) FillBox(MarkerBox(m, r), Black);
    for (int m = s.blacks; m < s.blacks + s.whites; ++m) {
        Box b = MarkerBox(m, r);
        DrawEllipse(b.x, b.y, b.w, b.h, Black, 1);
    }
}

}  // namespace

int main() {
    SeedRandom(unsigned(time(nullptr)));
    Code secret = MakeSecret(RandomNumber);
    FillPalette();
    OpenWindow(BoardWidth, BoardHeight, "Codavex", Window2D);
    DrawLine(0, UpperLineY, 1280, UpperLineY, Black, 1);
    DrawLine(0, LowerLineY, 1280, LowerLineY, Black, 1);
    DrawLegend();

    bool won = false;
    // Stops after Tries rows or on the first row with five blacks; the secret is revealed either
    // way.
    for (int r = 0; r < Tries && !won; ++r) {
        Code guess = ReadGuess(r);
        ScoreResult s = Score(guess, secret);
        DrawMarkers(s, r);
        won = s.blacks == Pegs;
    }
    for (int k = 0; k < Pegs; ++k) FillBox(SecretBox(k), Palette[secret[k]]);
    DrawString(ResultX, ResultY, won ? " GAGNE" : " PERDU", Red);
    TerminateVantor(true);
    return 0;
}
