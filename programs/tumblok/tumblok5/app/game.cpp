/*
 * Runs one game of tumblok5. A loop brings the waiting piece into the well, draws a new waiting
 * one, lets the current piece fall under key control until it settles, then flashes and removes
 * full rows and adds the piece's score. Game holds the well and every count the side panel shows,
 * and the level is recomputed from the start level and rows removed before each piece. The panel
 * is wiped in white before the numbers change and drawn again at the top of the next turn, so the
 * wipe must use the old numbers.
 */
#include "game.h"

#include <Vantor.h>

#include "counters.h"
#include "keys.h"
#include "piece.h"
#include "screen.h"
#include "well.h"

namespace {

const int RowFlashMs = 40;
const int FlashColours = 9;
const int GameOverRow = 2;

struct Game {
    int startLevel = 0;
    int rowsRemoved = 0;
    int doubles = 0, triples = 0, fours = 0;
    int downPresses = 0;
    int score = 0;
    int top = 0;
    Well well;

    // The level is derived, never stored: for example, start level 3 with 25 rows removed plays at
    // 5.
    int Level() const { return LevelAtEntry(startLevel, rowsRemoved); }
    PanelNumbers Panel() const { return PanelNumbers{Level(), rowsRemoved, score, doubles, triples, fours}; }
};

// Six polls of the keys, each after the level's delay; each key redraws the piece.
void PollKeys(Game& game, Piece& piece, int delay) {
    // One step of fall is six polls, each after the level's delay: at level 0 that is 6 × 24 = 144
    // ms.
    for (int poll = 0; poll < PollsPerStep; ++poll) {
        SleepMs(delay);
        int key = ReadKey();
        if (key == 0)
            continue;
        // The old cells are painted white while their place is still known, because HandleKey may
        // move or turn the piece.
        ErasePiece(piece);
        HandleKey(key, game.downPresses, piece, game.well);
        DrawPiece(piece);
        // Pause runs after the redraw, so the piece that blinks is the one on screen.
        if (key == KeyPause)
            Pause(piece);
    }
}

// Steps of fall until the piece would collide one row lower; it settles there.
void Fall(Game& game, Piece piece, int level) {
    int delay = PollDelayMs(level);
    // trial is the place the piece takes next; on the first pass it is the entry place itself,
    // which PlayGame has already checked for collision.
    Piece trial = piece;
    for (;;) {
        ErasePiece(piece);
        piece = trial;
        DrawPiece(piece);
        PollKeys(game, piece, delay);
        trial = piece;
        trial.SetY(piece.Y() + 1);
        // Only the copy one row lower is tested, so the piece locks at the last place it was drawn
        // in.
        if (PieceCollides(trial, game.well))
            break;
    }
    LockPiece(piece, game.well);
}

// Full rows flash through nine colours, then go; returns how many went.
int ClearLines(Game& game) {
    // top limits the full-row search that follows; see FindTopRow.
    game.top = FindTopRow(game.well, game.top);
    int rows[MostRowsAtOnce];
    int n = FindFullRows(game.well, game.top, rows);
    game.rowsRemoved += n;
    // Each of the nine rounds draws every full row in colour k and sleeps 40 ms per row: two rows
    // take 9 × 2 × 40 = 720 ms.
    if (n > 0)
        for (int k = 1; k <= FlashColours; ++k)
            for (int i = 0; i < n; ++i) {
                DrawRow(rows[i], k);
                SleepMs(RowFlashMs);
            }
    RemoveRows(game.well, rows, n);
    return n;
}

}  // namespace

void PlayGame(int startLevel) {
    Game game;
    game.startLevel = startLevel;
    FillWell(game.well, 0);
    Piece next;
    next.NewPiece(RandomPiece(ShapeCount) + 1);
    // Play goes on while row 2 is empty; a settled cell there ends the loop.
    while (IsRowEmpty(game.well, GameOverRow)) {
        int level = game.Level();
        ShowPanel(game.Panel());

        Piece piece = next;
        piece.MoveTo(EntryX, EntryY);
        // The waiting piece is erased at its preview place before next is given a new shape.
        ErasePiece(next);
        next.NewPiece(RandomPiece(ShapeCount) + 1);
        DrawPiece(next);

        // A piece that already collides at entry is written into the well where it stands, over
        // what is there, without falling.
        if (PieceCollides(piece, game.well))
            LockPiece(piece, game.well);
        else
            Fall(game, piece, level);

        // The wipe needs the numbers still on screen, so it comes before ClearLines and LineScore
        // change them; the next turn's ShowPanel draws the new values.
        WipePanel(game.Panel());
        int n = ClearLines(game);
        RedrawWellFrom(game.well, game.top);
        // The piece is scored at the level it entered with, before the rows just removed can raise
        // it.
        game.score += LineScore(level, n, game.downPresses, game.doubles, game.triples, game.fours);
    }
    ShowPanel(game.Panel());
    RedrawWellFrom(game.well, 0);
}
