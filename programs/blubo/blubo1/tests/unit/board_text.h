// Boards written as rows of digits, so a test shows the well it plays on.
// '0'..'3' blobs, '4' or '.' empty, '5' or '#' stone; every row is 10 characters.
#pragma once
#include <string>
#include <vector>
#include "../rules/board.h"

// The rows given end at the bottom row of the well (row 17); everything else is empty.
inline Board BoardFromBottom(const std::vector<std::string>& rows) {
    Board board;
    ClearBoard(board);
    int row = WellBottom - static_cast<int>(rows.size()) + 1;
    for (const std::string& text : rows) {
        for (int col = 0; col < BoardCols && col < static_cast<int>(text.size()); ++col) {
            char ch = text[col];
            Cell(board, row, col) = ch == '.' ? EmptyCell : ch == '#' ? StoneCell : ch - '0';
        }
        ++row;
    }
    return board;
}

// The same rows back in the same writing ('.' for empty, '#' for stones), for comparisons.
inline std::vector<std::string> BottomRows(const Board& board, int count) {
    std::vector<std::string> rows;
    for (int row = WellBottom - count + 1; row <= WellBottom; ++row) {
        std::string text;
        for (int col = 0; col < BoardCols; ++col) {
            int v = Cell(board, row, col);
            text += v == EmptyCell ? '.' : v == StoneCell ? '#' : static_cast<char>('0' + v);
        }
        rows.push_back(text);
    }
    return rows;
}

inline int CountCells(const Board& board, int value) {
    int n = 0;
    for (int v : board) n += v == value;
    return n;
}
