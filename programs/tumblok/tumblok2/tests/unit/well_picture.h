// Wells drawn as text in the tests: {row, nine characters for columns 0..8},
// 'X' filled and '.' empty; rows not listed are empty, the floor is filled.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "well.h"

using RowPicture = std::pair<int, std::string>;

inline Well WellWith(const std::vector<RowPicture>& rows) {
    Well tab;
    StartWell(tab);
    for (const RowPicture& row : rows)
        for (int c = 0; c < WellColumns; ++c)
            tab.cell[row.first][c] = row.second[c] == 'X' ? 1 : 0;
    return tab;
}

inline std::string RowText(const Well& tab, int row) {
    std::string text;
    for (int c = 0; c < WellColumns; ++c)
        text += tab.cell[row][c] ? 'X' : '.';
    return text;
}

const std::string FullRow = "XXXXXXXXX";
const std::string EmptyRow = ".........";
