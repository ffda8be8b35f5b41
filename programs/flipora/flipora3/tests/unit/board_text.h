// Positions written as eight lines of text for tests and benchmarks: line y
// is row y from the top, character x is column x; 'O' white (the person),
// 'X' black (the computer), '.' empty.
#pragma once
#include <string>

#include "board.h"

namespace flipora3 {

inline Board BoardFromText(const char* const rows[8]) {
    Board board{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const char c = rows[y][x];
            board[Index(x, y)] = c == 'O' ? WhiteDisc : c == 'X' ? BlackDisc : Empty;
        }
    return board;
}

// The same from one line, rows separated by " / ".
inline Board BoardFromLine(const std::string& line) {
    std::string rows[8];
    int y = 0;
    for (char c : line) {
        if (c == 'O' || c == 'X' || c == '.') rows[y] += c;
        if (rows[y].size() == 8 && y < 7) ++y;
    }
    const char* pointers[8];
    for (int i = 0; i < 8; ++i) pointers[i] = rows[i].c_str();
    return BoardFromText(pointers);
}

inline std::string BoardToText(const Board& board) {
    std::string text;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int v = board[Index(x, y)];
            text += v == WhiteDisc ? 'O' : v == BlackDisc ? 'X' : '.';
        }
        text += '\n';
    }
    return text;
}

}  // namespace flipora3
