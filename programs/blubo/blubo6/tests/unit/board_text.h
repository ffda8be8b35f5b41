// Fields written as rows of digits, so a test shows the well it plays on:
// '1'..'5' colour indices, '.' empty; the rows given end at row 11, above the floor.
#pragma once
#include <string>
#include <vector>
#include "field.h"

inline Field BoardFromBottom(const std::vector<std::string>& rows) {
    Field field;
    int row = FloorRow - static_cast<int>(rows.size());
    for (const std::string& text : rows) {
        for (int col = 0; col < FieldCols && col < static_cast<int>(text.size()); ++col) {
            if (text[col] == '.') continue;
            field.jeu[Field::Index(col, row)] = 1;
            field.couleur[Field::Index(col, row)] = text[col] - '0';
        }
        ++row;
    }
    return field;
}

inline std::vector<std::string> BottomRows(const Field& field, int count) {
    std::vector<std::string> rows;
    for (int row = FloorRow - count; row < FloorRow; ++row) {
        std::string text;
        for (int col = 0; col < FieldCols; ++col)
            text += field.Occupied(col, row) ? static_cast<char>('0' + field.Colour(col, row)) : '.';
        rows.push_back(text);
    }
    return rows;
}
