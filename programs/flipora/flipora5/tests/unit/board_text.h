// Positions written as eight lines of text for the tests: line r is row r
// from the top, character c is column c; 'O' white, 'X' black, '.' empty.
#pragma once
#include <string>

#include "game_object.h"

namespace flipora5 {

struct TextBoard {
    int cells[64];
};

inline TextBoard BoardFromText(const char* const rows[8]) {
    TextBoard board;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            const char c = rows[row][col];
            board.cells[Index(row, col)] = c == 'O' ? WhiteDisc : c == 'X' ? BlackDisc : Empty;
        }
    return board;
}

inline std::string BoardToText(const int* board) {
    std::string text;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            const int v = board[Index(row, col)];
            text += v == WhiteDisc ? 'O' : v == BlackDisc ? 'X' : '.';
        }
        text += '\n';
    }
    return text;
}

}  // namespace flipora5
