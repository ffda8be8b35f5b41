// Boards written as rows of digits, so a test shows the well it plays on:
// '0'..'3' blobs, '.' empty; the rows given end at the bottom row (17).
#pragma once
#include <string>
#include <vector>
#include "board.h"

inline Board BoardFromBottom(const std::vector<std::string>& rows) {
    Board board;
    int row = BoardRows - static_cast<int>(rows.size());
    for (const std::string& text : rows) {
        for (int col = 0; col < BoardCols && col < static_cast<int>(text.size()); ++col)
            board.Set(col, row, text[col] == '.' ? EmptyCell : text[col] - '0');
        ++row;
    }
    return board;
}

inline std::vector<std::string> BottomRows(const Board& board, int count) {
    std::vector<std::string> rows;
    for (int row = BoardRows - count; row < BoardRows; ++row) {
        std::string text;
        for (int col = 0; col < BoardCols; ++col) {
            int v = board.Get(col, row);
            text += v == EmptyCell ? '.' : static_cast<char>('0' + v);
        }
        rows.push_back(text);
    }
    return rows;
}

inline int CountBlobs(const Board& board) {
    int n = 0;
    for (int row = 0; row < BoardRows; ++row)
        for (int col = 0; col < BoardCols; ++col) n += !board.Empty(col, row);
    return n;
}
