// blubo2: pairs of blobs with faces fall into a well of 6 by 12 cells; four or
// more of one colour that touch go, the blobs above fall, and every cell that
// changed scores. The game ends when a new pair finds no room at the top.
#include <ctime>
#include <string>
#include <Vantor.h>
#include "faces.h"
#include "fall_step.h"
#include "groups.h"
#include "pace.h"

namespace {

int DrawRandom() { return RandomNumber(); }

class WindowStep : public StepIo {
public:
    void ErasePair(const Pair& pair) override { ::ErasePair(pair); }
    void DrawPair(const Pair& pair) override { ::DrawPair(pair); }
    int ReadKey() override { return PollKey(); }
    void Pause(int ms) override { SleepMs(ms); }
};

class WindowRemoval : public RemovalWatcher {
public:
    void GroupFound() override { SleepMs(500); }
    void Fallen(const BlobGrid& grid) override { DrawBoard(grid); }
    void CellChanged(int col, int row) override { EraseCell(col, row); }
    void Redraw(const BlobGrid& grid) override { DrawBoard(grid); }
};

}  // namespace

int main() {
    OpenWindow(540, 480);
    DrawFrame();
    SeedRandom(static_cast<unsigned>(time(nullptr)));

    BlobGrid board, turnCopy;
    Pair current = NewPair(DrawRandom);
    int score = 0;
    int delay = StartDelay;
    WindowStep step;
    WindowRemoval removal;

    for (;;) {
        board.CopyInto(turnCopy);
        bool landed = false;

        Pair next = PairAt(NewPair(DrawRandom), 9, 0);  // shown in the box at the right
        DrawPair(next);
        DrawString(440, 150, "score", Black);

        std::string scoreText;
        while (current.y1 < GridRows && current.y2 < GridRows && !landed) {
            scoreText = std::to_string(score);
            DrawScoreText(scoreText, Black);
            DrawPair(current);
            PlayFallStep(current, board, landed, delay, step);
        }
        ApplyGravity(board);
        DrawBoard(board);
        DrawScoreText(scoreText, White);

        int before = score;
        RemoveGroups(turnCopy, board, score, removal);
        delay = NextDelay(delay, before, score);

        current = PairAt(next, 2, 0);
        if (!PairSpawnFree(board, current)) {
            DrawLost();
            DrawScoreText(std::to_string(score), Black);
            TerminateVantor(true);
            return 0;
        }
    }
}
