// tumblok3: pieces of four cells fall in a well of 10 columns, steered with
// Q, S, Z and W; each keeps its colour once landed; full rows flash and go.
#include <Vantor.h>

#include <ctime>

#include "board.h"
#include "fall.h"
#include "matrix.h"
#include "screen.h"

namespace {

// A fresh piece; the generator is seeded anew from the clock and itself
// before each one.
Matrix MakePiece() {
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)) + static_cast<unsigned int>(RandomNumber()));
    Matrix piece(4, 4);
    piece.NewPiece(RandomNumber());
    return piece;
}

// Empties the input queue, noting the keys pressed since the last pass.
KeyFlags ReadKeyFlags() {
    KeyFlags flags;
    for (;;) {
        Event ev;
        GetEvent(0, ev);
        if (ev.type == NoEvent)
            return flags;
        if (ev.type == KeyDown)
            NoteKey(flags, ev.key);
    }
}

// The fall of one piece, a pass at a time, until it no longer fits one row
// lower; the piece is left on the last row where it fitted. A piece that
// cannot enter is left on row 0.
void DropPiece(Matrix& piece, const Matrix& board, int rowsRemoved) {
    piece.x = EntryX;
    piece.y = EntryY;
    const int level = SpeedLevel(rowsRemoved);
    if (piece.PieceFits(board, EntryX, 0))
        DrawMatrix(piece, EntryX, 0);
    while (piece.PieceFits(board, piece.x, piece.y)) {
        NoRefreshPush();
        EraseMatrix(piece, piece.x, piece.y - 1);
        EraseMatrix(piece, piece.x, piece.y);
        KeyFlags flags = ReadKeyFlags();
        SteerPiece(piece, board, flags);
        SleepMs(RedrawDelayMs);
        DrawMatrix(piece, piece.x, piece.y);
        NoRefreshPop();
        SleepMs(PaceMs(level, flags.acceleration));
        if (Descends(piece, board, flags))
            ++piece.y;
    }
    --piece.y;
}

}  // namespace

int main() {
    int rowsRemoved = 0;
    OpenWindow(WindowWidth, WindowHeight);
    DrawFrame();

    Matrix board = MakeBoard();
    Matrix piece = MakePiece();
    for (;;) {
        Matrix next = MakePiece();
        EraseMatrix(piece, PreviewX, PreviewY);
        DrawMatrix(next, PreviewX, PreviewY);
        DropPiece(piece, board, rowsRemoved);
        if (piece.y == 0)
            break;
        AddPiece(board, piece);
        ClearFullRows(
            board,
            [&](int row) {
                ++rowsRemoved;
                for (int c = FirstColumn; c <= LastColumn; ++c)
                    FlashCell(row, c);
            },
            [&](int) {
                DrawWellRows(board);
                DrawNumbers(rowsRemoved, SpeedLevel(rowsRemoved));
            });
        piece = next;
    }
    DrawGameOver();
    TerminateVantor(true);
    return 0;
}
