// tumblok4: pieces of four cells fall a row a second in a well of 10 columns;
// full rows go and score 10, 30, 60 or 100; the game ends when a settled cell
// reaches the top row.
#include <Vantor.h>

#include <ctime>
#include <memory>

#include "piece.h"
#include "screen.h"
#include "well.h"

static_assert(ArrowLeft == KeyLeftArrow && ArrowUp == KeyUpArrow && ArrowRight == KeyRightArrow &&
                  ArrowDown == KeyDownArrow,
              "the game's arrow codes are the library's");

namespace {

const int TicksPerRow = 50;
const int TickMs = 20;

// Takes at most one queued key and applies it; the piece is redrawn only when it moved.
void HandleKey(Piece& piece, const Well& well) {
    Piece before = piece;
    if (!ApplyKey(piece, well, PollKey()))
        return;
    ErasePiece(before);
    DrawPiece(piece);
}

// Rows of fall, a second each, until the piece stops; after every row the
// well, the full rows, the top row and the score are seen to.
void FallUntilStopped(Piece& piece, Well& well, int& score, bool& gameover) {
    bool stopPiece = false;
    while (!stopPiece) {
        for (int tick = 0; tick < TicksPerRow; ++tick) {
            SleepMs(TickMs);
            HandleKey(piece, well);
        }
        if (piece.PieceFits(well)) {
            ErasePiece(piece);
            piece.MoveDown();
            DrawPiece(piece);
        }
        piece.LockPiece(well, stopPiece);
        DrawWell(well);
        EraseScore(score);
        if (ClearLines(well, stopPiece, score) > 0) {
            DrawWellEmpty(well);
            DrawWell(well);
        }
        TopRowOccupied(stopPiece, gameover, well);
        ShowScore(score);
    }
}

}  // namespace

int main() {
    OpenWindow(WindowWidth, WindowHeight);
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));

    auto well = std::make_unique<Well>();
    StartWell(*well);
    DrawWell(*well);
    int score = 0;
    ShowScore(score);

    bool gameover = false;
    Piece piece{}, next{};
    piece.NewPiece(RandomNumber());
    while (!gameover) {
        next.NewPiece(RandomNumber());
        piece.x = EntryX;
        piece.y = EntryY;
        DrawPreview(next);
        DrawPiece(piece);
        FallUntilStopped(piece, *well, score, gameover);
        ErasePreview();
        piece = next;
    }

    FillWellAtGameOver();
    well.reset();
    TerminateVantor(true);
    return 0;
}
