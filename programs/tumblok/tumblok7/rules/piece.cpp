/*
 * Fills a piece's 4 by 4 box from the shape table, turns it a quarter turn, tests it against the
 * well and writes it in. Each cell stores its shape number, so Lock hands the colour straight to
 * the well. Turns return a new piece, and the caller keeps it only when Fits agrees.
 */
#include "piece.h"

namespace {

// Rows 0..3 of the box from the top, 'X' filled.
const char* const Shapes[ShapeCount][4] = {
    {"....", "...X", "...X", "..XX"},  // 1 red
    {"....", "....", "....", "XXXX"},  // 2 blue
    {"....", "X...", "X...", "XX.."},  // 3 green
    {"....", ".X..", "XX..", "X..."},  // 4 yellow
    {"....", "....", ".X..", "XXX."},  // 5 cyan
    {"....", ".XX.", ".XX.", "...."},  // 6 white
    {"....", "..X.", "..XX", "...X"},  // 7 magenta
};

const int RandomTop = 32767;

}  // namespace

Piece::Piece() : cell{}, place{0, 0} {}

// An out-of-range k returns before any cell is touched, so the previous cells stay.
void Piece::SetShape(int k) {
    if (k < 1 || k > ShapeCount)
        return;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            cell[4 * r + c] = Shapes[k - 1][r][c] == 'X' ? k : 0;
}

// Turned (r, c) takes old (3 - c, r): the bar's old row 3 becomes column 0.
Piece Piece::TurnedClockwise() const {
    Piece turned = *this;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            turned.cell[4 * r + c] = Cell(3 - c, r);
    return turned;
}

// Turned (r, c) takes old (c, 3 - r): the bar's old row 3 becomes column 3.
Piece Piece::TurnedCounterClockwise() const {
    Piece turned = *this;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            turned.cell[4 * r + c] = Cell(c, 3 - r);
    return turned;
}

bool Piece::Fits(const Well& well) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            if (Cell(r, c) == 0)
                continue;
            int row = place.y + r, column = place.x + c;
            if (row < 0 || row >= WellRows || column < 0 || column >= WellColumns || well.cell[row][column] != 0)
                return false;
        }
    return true;
}

// Cells off the well or already filled are skipped, so a piece locked over settled cells only
// fills the gaps.
void Piece::Lock(Well& well) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            int row = place.y + r, column = place.x + c;
            if (Cell(r, c) != 0 && row >= 0 && row < WellRows && column >= 0 && column < WellColumns &&
                well.cell[row][column] == 0)
                well.cell[row][column] = Cell(r, c);
        }
}

// Within 0..32767 only 32767 gives 6. Example: 16383 / 32767 * 6 ≈ 2.9999, truncated to column 2.
int EntryColumn(int draw) {
    return static_cast<int>(static_cast<double>(draw) / RandomTop * 6);
}

// Example: 16383 / 32767 * 7 + 1 ≈ 4.4999, shape 4; 32767 gives 8, clamped to 7.
int EntryShape(int draw) {
    int k = static_cast<int>(static_cast<double>(draw) / RandomTop * 7 + 1);
    return k > ShapeCount ? ShapeCount : k;
}
