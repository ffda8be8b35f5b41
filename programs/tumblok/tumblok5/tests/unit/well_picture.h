// Wells written as text in the tests: one string per row from row 0 down,
// eleven characters for columns 0..10, '.' empty and a digit for a colour.
// Rows not given are empty.
#pragma once
#include <string>
#include <vector>

#include "well.h"

inline Well WellFromRows(const std::vector<std::string>& rows, int firstRow = 0) {
    Well well;
    FillWell(well, 0);
    for (size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < WellColumns; ++c)
            well.cell[c][firstRow + i] = rows[i][c] == '.' ? 0 : rows[i][c] - '0';
    return well;
}

inline std::vector<std::string> RowsOf(const Well& well, int firstRow, int count) {
    std::vector<std::string> rows;
    for (int r = firstRow; r < firstRow + count; ++r) {
        std::string row;
        for (int c = 0; c < WellColumns; ++c)
            row += well.cell[c][r] ? static_cast<char>('0' + well.cell[c][r]) : '.';
        rows.push_back(row);
    }
    return rows;
}
