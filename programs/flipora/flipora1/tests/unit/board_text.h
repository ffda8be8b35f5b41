// Positions written as eight lines of text for the tests: line y is row y
// from the top, character x is column x; 'O' white, 'X' black, '.' empty.
#pragma once
#include <string>

#include "board.h"

namespace flipora1 {

inline Board BoardFromText(const char* const rows[8]) {
    Board board;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const char c = rows[y][x];
            board.cells[x][y] = c == 'O' ? WhiteDisc : c == 'X' ? BlackDisc : VIDE;
        }
    return board;
}

inline std::string BoardToText(const Board& board) {
    std::string text;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int v = board.cells[x][y];
            text += v == WhiteDisc ? 'O' : v == BlackDisc ? 'X' : '.';
        }
        text += '\n';
    }
    return text;
}

}  // namespace flipora1
