#include "play.h"

#include <Vantor.h>

#include "counters.h"
#include "piece.h"
#include "screen.h"

static_assert(ArrowLeft == KeyLeftArrow && ArrowUp == KeyUpArrow && ArrowRight == KeyRightArrow &&
                  ArrowDown == KeyDownArrow,
              "the game's arrow codes are the library's");

namespace {

const int TickMs = 10;
const int RowFlashMs = 50;

// Takes at most one queued key and applies it; a move that does not fit is
// ignored. The piece is erased and redrawn in one screen update.
void HandleKey(Piece& piece, const Well& well) {
    int key = PollKey();
    Piece before = piece;
    if (!ApplyKey(piece, well, key))
        return;
    NoRefreshPush();
    ErasePiece(before);
    DrawPiece(piece);
    NoRefreshPop();
}

// Rows of fall, each after its ticks of keyboard play, until the piece lands;
// then it settles and the full rows go.
void FallUntilLanded(Piece& piece, Well& well, int shownLevel, int& score, int& line) {
    for (;;) {
        for (int tick = 0; tick < FallTicks(shownLevel); ++tick) {
            SleepMs(TickMs);
            HandleKey(piece, well);
        }
        NoRefreshPush();
        ErasePiece(piece);
        if (FallOneRow(piece, well)) {
            DrawPiece(piece);
            NoRefreshPop();
            continue;
        }
        SettlePiece(piece, well);
        DrawWell(well);
        NoRefreshPop();
        ClearLines(well, score, line, [](int y) {
            FlashRow(y);
            SleepMs(RowFlashMs);
        });
        DrawWell(well);
        return;
    }
}

}  // namespace

GameResult PlayGame(Well& well, int startLevel) {
    int score = 0, line = 0, level = 0;
    Piece current;
    current.NewPiece(RandomNumber());
    for (;;) {
        DrawCounters(score, startLevel + level, line);
        // Drawn even over settled cells, so the player sees why the game ends.
        DrawPiece(current);
        Piece next;
        next.NewPiece(RandomNumber());
        ClearPreview();
        DrawPreview(next);
        if (!current.PieceFits(well)) {
            FillWellAtGameOver();
            break;
        }
        FallUntilLanded(current, well, startLevel + level, score, line);
        score += PointsPerPiece;
        level = LevelFromLines(line);
        current = next;
    }
    return GameResult{score, line, startLevel + level};
}
