// blubo6: upright pairs of blobs enter at the top of column 2 of a 6 by 12
// well; groups of four or more of one colour score their size. 100 points
// win; a pair that finds the cell below the entry taken loses.
#include <cstdio>
#include <ctime>
#include <Vantor.h>
#include "pair.h"
#include "resolve.h"

namespace {

// Six columns of 50 pixels fill the 300-pixel width, and twelve seen rows fill the 600-pixel
// height. The floor row 12 therefore lies below the window.
constexpr int CellSize = 50;

int DrawRandom() { return RandomNumber(); }
// Seeds with the current second; NewBlobColour calls this after each draw.
void ReseedWithTime() { SeedRandom(static_cast<unsigned>(time(nullptr))); }

// Index 0, an empty cell, falls to the default and is painted white.
Color ColourOf(int colourIndex) {
    switch (colourIndex) {
    case 1: return Blue;
    case 2: return Red;
    case 3: return Green;
    case 4: return Black;
    case 5: return Yellow;
    default: return White;
    }
}

void PaintCell(int col, int row, int colourIndex) {
    // Each cell is drawn one pixel smaller than its slot, leaving a gap between cells.
    FillRect(CellSize * col, CellSize * row, CellSize - 1, CellSize - 1, ColourOf(colourIndex), false);
}

void DrawPair(const Blob& a, const Blob& b) {
    PaintCell(a.x, a.y, a.colourIndex);
    PaintCell(b.x, b.y, b.colourIndex);
}

void ErasePair(const Blob& a, const Blob& b) {
    PaintCell(a.x, a.y, 0);
    PaintCell(b.x, b.y, 0);
}

class WindowField : public FieldWatcher {
public:
    void CellPainted(int col, int row, int colourIndex) override { PaintCell(col, row, colourIndex); }
};

void PlayPair(Field& field, int& score) {
    WindowField watcher;
    Blob a = NewUpperBlob(DrawRandom, ReseedWithTime);
    Blob b = NewLowerBlob(DrawRandom, ReseedWithTime);
    DrawPair(a, b);
    // Each round lowers the pair one row before any test. It then gives FallTicks(score) ticks of
    // 20 ms sleep for keys, which is 40 ticks, about 0.8 s, at the start.
    do {
        ErasePair(a, b);
        MovePairDown(a, b);
        DrawPair(a, b);
        for (int k = 0; k < FallTicks(score); ++k) {
            int key = PollKey();
            if (key != 0) {
                // Keys act on copies. The pair is replaced and redrawn only when KeyAccepted takes
                // the moved copies, so a refused key leaves both the pair and the screen
                // unchanged.
                Blob d = a, e = b;
                ApplyKey(d, e, key);
                if (KeyAccepted(d, e, field)) {
                    ErasePair(a, b);
                    a = d;
                    b = e;
                    DrawPair(a, b);
                }
            }
            SleepMs(20);
        }
    } while (PairCanFall(a, b, field));
    // The pair stops once either blob has a taken cell below. Landing and group removal then paint
    // through the watcher.
    LandPair(a, b, field, watcher);
    ResolveLanding(field, score, watcher);
}

}  // namespace

int main() {
    Field field;
    int score = 0;
    OpenWindow(300, 600, nullptr, Window2D);
    while (GameGoesOn(field, score)) PlayPair(field, score);
    // The loop ends when the cell below the entry is taken or the score reaches 100; ResultText
    // picks the message from the score alone.
    printf("Votre score est:%d\n", score);
    printf("%s\n", ResultText(score));
    fflush(stdout);
    TerminateVantor(true);
    return 0;
}
