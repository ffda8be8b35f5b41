// Boards written as rows of digits, so a test shows the well it plays on:
// '1'..'5' blobs, '.' empty; the rows given end at the bottom row (15).
#pragma once
#include <string>
#include <vector>
#include "board.h"

inline Board BoardFromBottom(const std::vector<std::string>& rows) {
    Board board;
    int row = BottomRow - static_cast<int>(rows.size()) + 1;
    for (const std::string& text : rows) {
        for (int col = 0; col < BoardCols && col < static_cast<int>(text.size()); ++col)
            board.cells[row][col] = text[col] == '.' ? EmptyCell : text[col] - '0';
        ++row;
    }
    return board;
}

inline std::vector<std::string> BottomRows(const Board& board, int count) {
    std::vector<std::string> rows;
    for (int row = BottomRow - count + 1; row <= BottomRow; ++row) {
        std::string text;
        for (int col = 0; col < BoardCols; ++col) {
            int v = board.At(row, col);
            text += v == EmptyCell ? '.' : static_cast<char>('0' + v);
        }
        rows.push_back(text);
    }
    return rows;
}

inline int CountBlobs(const Board& board) {
    int n = 0;
    for (int row = 0; row < BoardRows; ++row)
        for (int col = 0; col < BoardCols; ++col) n += !board.Empty(row, col);
    return n;
}
