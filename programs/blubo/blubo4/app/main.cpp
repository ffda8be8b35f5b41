// blubo4: pairs of square blobs fall into a well of 7 by 15 cells, steered
// with the letter keys; four cells of one colour found around a landed pair
// go, and the blobs falling into their place may make four more for a bonus.
#include <ctime>
#include <string>
#include <Vantor.h>
#include "fours.h"
#include "pair.h"
#include "screen.h"

namespace {

int DrawRandom() { return RandomNumber(); }

class WindowFours : public FoursWatcher {
public:
    void CellChanged(int col, int row, int value) override { DrawCell(col, row, value); }
    void Pause(int ms) override { SleepMs(ms); }
};

// Every key press waiting since the last fall step.
KeyFlags ReadKeys() {
    KeyFlags flags;
    for (;;) {
        Event ev;
        GetEvent(0, ev);
        if (ev.type == NoEvent) return flags;
        if (ev.type == KeyDown) AddKey(flags, ev.key);
    }
}

void KeyStep(Grid& grid, Pair& pair) {
    KeyFlags keys = ReadKeys();
    auto act = [&](bool (*move)(Grid&, Pair&)) {
        Pair before = pair;
        if (move(grid, pair)) {
            ErasePair(before);
            DrawPair(pair);
        }
    };
    if (keys.drop) {
        ErasePair(pair);
        FastDrop(grid, pair);
        DrawPair(pair);
    }
    if (keys.left) act([](Grid& g, Pair& p) { return MoveSideways(g, p, -1); });
    if (keys.right) act([](Grid& g, Pair& p) { return MoveSideways(g, p, +1); });
    if (keys.turnO) act(TurnO);
    if (keys.turnL) act(TurnL);
}

}  // namespace

int main() {
    OpenWindow(448, 480);
    SeedRandom(static_cast<unsigned>(time(nullptr)));

    Grid grid;
    int score = 0;
    int level = 1;
    std::string levelText, scoreText = "0";
    DrawSide();
    DrawScoreText(scoreText, Black);
    Pair current = NewPair(DrawRandom);
    WritePair(grid, current);
    WindowFours watcher;

    for (;;) {
        // The level shown is the one before this turn's update.
        DrawLevelText(levelText, White);
        levelText = std::to_string(level);
        level = LevelForScore(score, level);
        DrawLevelText(levelText, Black);

        Pair next = NewPair(DrawRandom);
        DrawPair(current);
        DrawNextPair(next);
        SleepMs(125 / level);

        while (PairCanFall(grid, current)) {
            ErasePair(current);
            FallOne(grid, current);
            DrawPair(current);
            SleepMs(500 / level);
            KeyStep(grid, current);
        }

        SettleColumn(grid, {current.x1, current.y1}, watcher);
        SettleColumn(grid, {current.x2, current.y2}, watcher);

        DrawScoreText(scoreText, White);
        ScoreLanding(grid, {current.x1, current.y1}, {current.x2, current.y2}, score, watcher);
        scoreText = std::to_string(score);
        DrawScoreText(scoreText, Black);

        bool over = !grid.Empty(3, 1);
        current = AtEntry(next);
        WritePair(grid, current);
        EraseNextPair();
        if (over) break;
    }

    DrawGameOver(score);
    TerminateVantor(true);
    return 0;
}
