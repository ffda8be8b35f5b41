// blubo5: pairs of square blobs fall into a well of 10 by 18 cells, each blob
// on its own; groups of four or more of one colour go, the blobs above fall,
// and that goes on while new groups form. The score is told at the end.
#include <cstdio>
#include <Vantor.h>
#include "chains.h"
#include "pair.h"

namespace {

constexpr int CellSize = 30;
constexpr int TicksPerStep = 20;  // cycles of 10 ms

int DrawRandom() { return RandomNumber(); }

Color BlobColour(int value) {
    switch (value) {
    case 0: return Red;
    case 1: return Blue;
    case 2: return Green;
    case 3: return Yellow;
    default: return White;
    }
}

void DrawCell(int col, int row, int value) {
    FillRect(CellSize * col, CellSize * row, CellSize, CellSize, BlobColour(value));
}

void DrawPair(const Pair& pair) {
    DrawCell(pair.x1, pair.y1, pair.c1);
    DrawCell(pair.x2, pair.y2, pair.c2);
}

void ErasePair(const Pair& pair) {
    DrawCell(pair.x1, pair.y1, EmptyCell);
    DrawCell(pair.x2, pair.y2, EmptyCell);
}

void MovePairOnScreen(const Pair& from, const Pair& to) {
    ErasePair(from);
    DrawPair(to);
}

class WindowChains : public ChainWatcher {
public:
    void PassDone(const Board& board) override {
        for (int row = 0; row < BoardRows; ++row)
            for (int col = 0; col < BoardCols; ++col) DrawCell(col, row, board.Get(col, row));
    }
};

void PlayPair(Board& board, int& score) {
    Pair pair = NewPair(DrawRandom);
    WindowChains chains;
    int tick = 0;
    for (;;) {
        SleepMs(10);
        if (tick == TicksPerStep) {
            Pair before = pair;
            FallStep(board, pair);
            MovePairOnScreen(before, pair);
            tick = 0;
        }
        ++tick;
        Pair before = pair;
        if (ApplyKey(board, pair, PollKey())) MovePairOnScreen(before, pair);
        if (StoreResting(board, pair)) {
            ResolveChains(board, score, chains);
            return;
        }
    }
}

}  // namespace

int main() {
    OpenWindow(300, 540);
    Board board;
    int score = 0;
    while (!TopRowTaken(board)) PlayPair(board, score);
    printf("game over\n");
    printf("votre score est %d\n", score);
    fflush(stdout);
    TerminateVantor(true);
    return 0;
}
