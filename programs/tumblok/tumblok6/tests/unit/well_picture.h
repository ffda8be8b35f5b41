// The playing area written as text in the tests: rows given from the top of a
// block ending just above the floor (row 28), 16 characters for columns 1..16,
// 'X' filled and '.' empty.
#pragma once
#include <string>
#include <vector>

#include "well.h"

inline Well WellWithBottom(const std::vector<std::string>& rows) {
    Well well = MakeGameWell();
    int first = FloorRow - static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        for (int x = FirstPlayColumn; x <= LastPlayColumn; ++x)
            well.CellAt(x, first + static_cast<int>(i)) = rows[i][x - 1] == 'X' ? 1 : 0;
    return well;
}

inline std::vector<std::string> BottomRows(const Well& well, int count) {
    std::vector<std::string> rows;
    for (int y = FloorRow - count; y < FloorRow; ++y) {
        std::string row;
        for (int x = FirstPlayColumn; x <= LastPlayColumn; ++x)
            row += well.CellAt(x, y) ? 'X' : '.';
        rows.push_back(row);
    }
    return rows;
}
