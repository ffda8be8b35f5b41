#include "play.h"

#include <Vantor.h>

#include <ctime>

#include "piece.h"
#include "screen.h"
#include "stats.h"
#include "well.h"

static_assert(ArrowLeft == KeyLeftArrow && ArrowUp == KeyUpArrow && ArrowRight == KeyRightArrow &&
                  ArrowDown == KeyDownArrow,
              "the game's arrow codes are the library's");

namespace {

const int KeyNo = 78;   // N
const int KeyYes = 79;  // O

// One key during the fall. P holds the game until P comes again, showing the
// piece and swallowing every other key.
void HandleKey(int key, Piece& piece, const Well& tab) {
    if (key == KeyPause) {
        do {
            SleepMs(5);
            DrawPiece(piece);
        } while (PollKey() != KeyPause);
        return;
    }
    ApplyKey(piece, tab, key);
}

// The piece falls a row every `period` passes of the loop; each pass handles
// every waiting key and shows the piece. A pass is quick, so it ends with a
// millisecond's sleep to leave the processor to others: a row still takes
// hundreds of passes.
void FallUntilResting(Piece& piece, const Well& tab, int niveau) {
    const int period = FallPeriod(niveau);
    int count = 0;
    while (!LandingTest(piece, tab)) {
        ++count;
        for (int key = PollKey(); key != 0; key = PollKey()) {
            ErasePiece(piece);
            HandleKey(key, piece, tab);
        }
        DrawPiece(piece);
        if (StepDue(count, period)) {
            ErasePiece(piece);
            MoveDown(piece);
        }
        SleepMs(1);
    }
}

void ClearLines(Well& tab, Stats& stats) {
    FullRows rows = FindFullRows(tab);
    CountClear(stats, rows);
    BlinkRows(rows);
    RemoveFullRows(tab, rows);
    WhitenCells();
}

int WaitForAnswer() {
    for (;;) {
        SleepMs(1);
        int key = PollKey();
        if (key == KeyNo || key == KeyYes)
            return key;
    }
}

}  // namespace

bool PlayGameAndAsk() {
    Well tab;
    StartWell(tab);
    DrawEmptyWell();
    DrawPanel();
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    Stats stats;
    ShowStats(stats);

    Piece piece{}, next{};
    NewPiece(piece, RandomNumber());
    while (!TopRowOccupied(tab)) {
        NewPiece(next, RandomNumber());
        next.x = PreviewX;
        next.y = PreviewY;
        DrawPiece(next);
        piece.x = EntryX;
        piece.y = EntryY;
        FallUntilResting(piece, tab, stats.niveau);
        LockPiece(piece, tab);
        DrawLockedPiece(piece);
        DrawWell(tab);
        ClearLines(tab, stats);
        DrawWell(tab);
        stats.niveau = LevelAfterPiece(stats.niveau, stats.nbtotal);
        ShowStats(stats);
        ErasePiece(next);
        piece = CopyPiece(next);
    }
    GameOverScreen(stats);
    return WaitForAnswer() == KeyYes;
}
