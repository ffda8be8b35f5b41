// Wells drawn as text in the tests: {row, ten characters for columns 1..10},
// 'X' filled and '.' empty; rows not listed are empty, walls and floor in place.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "well.h"

using RowPicture = std::pair<int, std::string>;

inline Well WellWith(const std::vector<RowPicture>& rows) {
    Well well;
    StartWell(well);
    for (const RowPicture& row : rows)
        for (int c = FirstColumn; c <= LastColumn; ++c)
            well.cell[row.first][c] = row.second[c - 1] == 'X' ? 1 : 0;
    return well;
}

inline std::string RowText(const Well& well, int row) {
    std::string text;
    for (int c = FirstColumn; c <= LastColumn; ++c)
        text += well.cell[row][c] ? 'X' : '.';
    return text;
}

const std::string FullRow = "XXXXXXXXXX";
const std::string EmptyRow = "..........";
