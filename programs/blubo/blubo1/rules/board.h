// The well of one player: 20 rows of 10 cells, row 0 at the top.
#pragma once
#include <array>

constexpr int BoardRows = 20;
constexpr int BoardCols = 10;

// Cell values: 0..3 are blob colours.
constexpr int EmptyCell = 4;
constexpr int StoneCell = 5;
constexpr int BlobColours = 4;

// Pairs move only inside these rows and columns; the cells around them stay
// empty so that every neighbour of a blob is a real cell of the board.
constexpr int WellTop = 2;
constexpr int WellBottom = 17;
constexpr int WellLeft = 2;
constexpr int WellRight = 8;

// Row-major: index = BoardCols * row + col.
using Board = std::array<int, BoardRows * BoardCols>;

inline bool OnBoard(int row, int col) {
    return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols;
}

inline int& Cell(Board& board, int row, int col) { return board[BoardCols * row + col]; }
inline int Cell(const Board& board, int row, int col) { return board[BoardCols * row + col]; }

// A cell outside the board reads as empty, so the edges never read past the array.
inline int CellOrEmpty(const Board& board, int row, int col) {
    return OnBoard(row, col) ? Cell(board, row, col) : EmptyCell;
}

inline bool IsBlob(int value) { return value >= 0 && value < BlobColours; }

void ClearBoard(Board& board);
