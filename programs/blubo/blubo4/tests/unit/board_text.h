// Grids written as rows of digits, so a test shows the well it plays on:
// '1'..'4' blobs, '.' empty; the rows given end at the bottom row (14).
#pragma once
#include <string>
#include <vector>
#include "grid.h"

inline Grid BoardFromBottom(const std::vector<std::string>& rows) {
    Grid grid;
    int row = GridRows - static_cast<int>(rows.size());
    for (const std::string& text : rows) {
        for (int col = 0; col < GridCols && col < static_cast<int>(text.size()); ++col)
            grid.Set(col, row, text[col] == '.' ? EmptyCell : text[col] - '0');
        ++row;
    }
    return grid;
}

inline std::vector<std::string> BottomRows(const Grid& grid, int count) {
    std::vector<std::string> rows;
    for (int row = GridRows - count; row < GridRows; ++row) {
        std::string text;
        for (int col = 0; col < GridCols; ++col) {
            int v = grid.Get(col, row);
            text += v == EmptyCell ? '.' : static_cast<char>('0' + v);
        }
        rows.push_back(text);
    }
    return rows;
}

inline int CountBlobs(const Grid& grid) {
    int n = 0;
    for (int row = 0; row < GridRows; ++row)
        for (int col = 0; col < GridCols; ++col) n += !grid.Empty(col, row);
    return n;
}
