// tumblok6: three-by-three pieces fall in a walled well; the arrows move them,
// up turns them, space drops them; full rows go one at a time.
#include <Vantor.h>

#include <ctime>

#include "lines.h"
#include "piece.h"
#include "screen.h"
#include "well.h"

namespace {

SpaceFilter spaceFilter;

// The first queued key press, or -1 when none is queued; other events on the
// way are dropped.
int ReadKey() {
    for (;;) {
        Event ev;
        GetEvent(0, ev);
        if (ev.type == KeyDown)
            return ev.key;
        if (ev.type == NoEvent)
            return -1;
    }
}

// One key per tick; a move into a wall, the floor or a settled cell is undone.
void HandleKey(Piece& piece, bool& fastDrop, const Well& well) {
    int key = ReadKey();
    if (spaceFilter.Accept(key))
        HandleKeyInWell(piece, key, fastDrop, well);
}

// Removes the full rows, showing the numbers change with each one.
void ClearFullRows(Well& well, Stats& stats) {
    ClearLines(well, stats, [&well](const Stats& before, const Stats& after) {
        EraseStats(before);
        if (after.rows != before.rows)
            ClearWellArea();
        ShowStats(after);
        if (after.rows != before.rows)
            DrawWell(well);
    });
}

// One piece from its entry to where it settles. Returns false when the game is over.
bool PlayPiece(Piece piece, Well& well, Stats& stats) {
    bool fastDrop = false;
    for (int tick = 1;; ++tick) {
        Piece saved = piece;
        if (tick % TicksPerRow == 0) {
            Piece lower = piece;
            ++lower.y;
            if (PieceCollides(lower, well)) {
                LockPiece(saved, well);
                DrawWell(well);
                ClearFullRows(well, stats);
                return !ReachesRowOne(well);
            }
            ErasePiece(saved);
            ++piece.y;
            DrawPiece(piece);
        }
        ErasePiece(piece);
        HandleKey(piece, fastDrop, well);
        DrawPiece(piece);
        if (!fastDrop)
            SleepMs(stats.delay);
    }
}

}  // namespace

int main() {
    OpenWindow(WindowWidth, WindowHeight);
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    const PieceTable table = BuildPieceTable();
    Well well = MakeGameWell();
    Stats stats;
    DrawWell(well);
    ShowStats(stats);
    Piece next = table[0];
    // The delay only ever drops once, by 5 ms: the game ends by the well filling up.
    while (stats.delay != 0) {
        Piece piece = next;
        bool goesOn = PlayPiece(piece, well, stats);
        next = table[RandomNumber() % PieceCount];
        if (!goesOn)
            break;
    }
    if (stats.delay == 0)
        DrawString(130, 225, "YOU'RE VERY PATIENT", Red);
    else
        ShowGameOver();
    TerminateVantor(true);
    return 0;
}
