// blubo3: pairs of round blobs in five colours fall into a well of 7 by 15
// cells; a lying pair that meets a step splits, and groups of four or more of
// one colour go, again and again while the falls make new ones.
#include <cstdio>
#include <ctime>
#include <Vantor.h>
#include "groups.h"
#include "pair.h"
#include "screen.h"

namespace {

int DrawRandom() { return RandomNumber(); }

class WindowResolve : public ResolveWatcher {
public:
    void ScoreChanged(int score) override {
        printf("%d\n", score);
        fflush(stdout);
    }
    void Pause(int ms) override { SleepMs(ms); }
    void CellChanged(int row, int col, int value) override { DrawBlob(row, col, value); }
    void Finished(const Board& board) override { DrawScore(board.score); }
};

void PlayPair(Board& board) {
    Pair pair = NewPair(DrawRandom);
    BlobCell landedAt[2];
    for (;;) {
        DrawPair(pair);
        for (int read = 0; read < 2; ++read) {
            SleepMs(2 * board.delay);
            ErasePair(pair);
            ApplyKey(board, pair, PollKey());
            DrawPair(pair);
        }
        ErasePair(pair);
        if (FallStep(board, pair, landedAt)) {
            DrawLanded(landedAt);
            return;
        }
        DrawPair(pair);
    }
}

}  // namespace

int main() {
    SeedRandom(static_cast<unsigned>(time(nullptr)));
    OpenWindow(380, 620);
    FillRect(0, 0, 380, 620, Black);
    FillRect(10, 10, 280, 600, White);
    ShowPicture("Titre.bmp", 292, 10, 88, 260, "BLUBO");
    ShowPicture("Clavier.bmp", 292, 300, 88, 310, "Touches");
    DrawString(292, 270, "score:", White);
    SetUpColours();

    Board board;
    WindowResolve resolve;
    while (!SpawnCellTaken(board)) {
        PlayPair(board);
        while (ResolvePass(board, resolve)) {
        }
        board.delay = DelayForScore(board.score, board.delay);
    }

    ShowPicture("gameover.bmp", 70, 230, 220, 160, "game over");
    printf("game over mon coco\n");
    fflush(stdout);
    TerminateVantor(true);
    return 0;
}
