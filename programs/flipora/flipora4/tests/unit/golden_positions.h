// Positions of the computer's turn met in seeded games, shared by the search
// tests. O the computer (white) to move, X the person (black).
#pragma once

namespace flipora4 {

struct GoldenPosition {
    const char* name;
    int maxDepth;
    const char* rows[8];
    // What the search gives; the node counts pin the tree it visits.
    bool fromSearch;
    int x, y, value;
    long long nodes;
};

const GoldenPosition kGoldenPositions[] = {
    {"opening", 3, {"........", "........", "........", "...OX...", "...XX...", "....X...", "........", "........"},
     true, 4, 6, 7, 43},
    {"midgame", 3, {"........", "....X...", "...X...O", "..XOX.O.", "..OOXXX.", "..XOO...", "..XOO...", "..XO.O.."},
     true, 8, 5, 353, 634},
    {"midgame, a row filled", 3,
     {"........", "...XO.X.", "OOOOOOOO", "OOOXOX..", "OOOXOX..", "OXXXOXOO", "..X.XX..", ".....X.."},
     true, 5, 8, 1664, 1428},
    {"late, ten moves deep", 10,
     {"O....X.O", "OOXXX.OO", "OOXXOOXO", "OXXOOX..", "OXOOOX..", "OXOOXOOO", "OOOXXXO.", "OO.XXX.O"},
     true, 7, 4, 60388, 401071},
    {"late, black left without squares", 10,
     {"OOOOOOO.", "..XXXO..", "OXXXOXXO", "X.XOXXXX", "..XOOXXO", "..XOOXOO", "..OXXOOO", ".OOOOOOO"},
     true, 2, 2, 1048576, 53946},
    // Whatever white plays, black has an answer after which white has no
    // square while black has: every line hands the root's lower bound back.
    {"the root records nothing", 10,
     {"OOXOOOOO", ".OXXXXXO", "OOXOXXXO", "XXOOOXXO", "XXOOXXXO", "OOOOOO..", "..X.OOO.", ".....O.O"},
     false, 2, 8, -1048576, 4501},
};

}  // namespace flipora4
