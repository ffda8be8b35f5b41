// Positions written as eight lines of text for the tests: line y - 1 is row
// y from the top, character x - 1 is column x; 'O' white (the computer), 'X'
// black (the person), '.' empty. The counts are made to match.
#pragma once
#include <string>

#include "game_state.h"

namespace flipora4 {

inline GameState StateFromText(const char* const rows[8], int maxDepth = 3) {
    GameState s = InitialState();
    s.counts[0] = s.counts[1] = s.counts[2] = 0;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const char c = rows[y - 1][x - 1];
            const char v = c == 'O' ? WhiteDisc : c == 'X' ? BlackDisc : Empty;
            s.Set(x, y, v);
            if (v != Empty) {
                ++s.counts[static_cast<int>(v)];
                ++s.counts[2];
            }
        }
    s.maxDepth = maxDepth;
    return s;
}

inline std::string StateToText(const GameState& s) {
    std::string text;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const char v = s.At(x, y);
            text += v == WhiteDisc ? 'O' : v == BlackDisc ? 'X' : '.';
        }
        text += '\n';
    }
    return text;
}

}  // namespace flipora4
