// Boards drawn as text in the tests: {row, ten characters for columns 1..10},
// '.' empty and a digit for a settled cell of that colour number; rows not
// listed are empty, walls and floor are in place.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "board.h"

using RowPicture = std::pair<int, std::string>;

inline Matrix BoardWith(const std::vector<RowPicture>& rows) {
    Matrix board = MakeBoard();
    for (const RowPicture& row : rows)
        for (int c = FirstColumn; c <= LastColumn; ++c) {
            char ch = row.second[c - 1];
            board.Set(row.first, c, ch == '.' ? 0 : ch - '0');
        }
    return board;
}

inline std::string RowText(const Matrix& board, int row) {
    std::string text;
    for (int c = FirstColumn; c <= LastColumn; ++c) {
        int v = board.Get(row, c);
        text += v == 0 ? '.' : static_cast<char>('0' + v);
    }
    return text;
}

const std::string EmptyRow = "..........";
