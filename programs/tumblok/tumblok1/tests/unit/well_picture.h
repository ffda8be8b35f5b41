// Wells drawn as text in the tests: one string per row from row 1 upward,
// ten characters for columns 1..10, 'X' filled and '.' empty.
#pragma once
#include <string>
#include <vector>

#include "well.h"

inline Well WellFromRows(const std::vector<std::string>& rowsFromBottom) {
    Well well;
    BuildEmptyWell(well);
    for (size_t i = 0; i < rowsFromBottom.size(); ++i)
        for (int x = 1; x <= 10; ++x)
            well.cell[x][i + 1] = rowsFromBottom[i][x - 1] == 'X' ? 1 : 0;
    return well;
}

// The play rows 1..count as text, in the same form.
inline std::vector<std::string> RowsOf(const Well& well, int count) {
    std::vector<std::string> rows;
    for (int y = 1; y <= count; ++y) {
        std::string row;
        for (int x = 1; x <= 10; ++x)
            row += well.cell[x][y] ? 'X' : '.';
        rows.push_back(row);
    }
    return rows;
}
