// Positions of the computer's turn met in seeded games, shared by the search
// tests and the benchmark. O the person (white), X the computer (black) to move.
#pragma once

namespace flipora3 {

struct GoldenPosition {
    const char* name;
    int n;  // the turn counter at the computer's turn
    const char* rows[8];
};

const GoldenPosition kOpening = {
    "opening", 2, {"........", "........", "........", "...OX...", "...OO...", "...O....", "........", "........"}};
const GoldenPosition kMidgameCorner = {
    "midgame, a corner to take", 42,
    {".OOOOXXX", ".OOOOXXX", ".OXOXXOX", "..XXXXXX", "XOXXXXXX", "OX.O.O.X", "X..O..OX", "...O...."}};
const GoldenPosition kMidgameBehind = {
    "midgame, black behind", 42,
    {"OXXXXXX.", "XXXXXOXX", "OOOXXX..", ".O.XXO.O", ".OOXXOO.", ".XXO.O..", ".XO.OOO.", "OOO..O.."}};
// The same board late in the game: the leaves (n + 9 >= 60) count the discs.
const GoldenPosition kLate = {
    "late, the discs count", 53,
    {"OXXXXXX.", "XXXXXOXX", "OOOXXX..", ".O.XXO.O", ".OOXXOO.", ".XXO.O..", ".XO.OOO.", "OOO..O.."}};
// Whatever black plays, white has an answer after which black has no square:
// every line hands the root's lower bound back.
const GoldenPosition kRecordsNothing = {
    "the root records nothing", 50,
    {".XXXXXXO", "XXXXOXOO", "OXXXOOXO", "OOXOOXOO", "..XOOOOO", "..XXXOXO", ".OX.XXOO", "O....XXO"}};
// Cheap for the bit sets, a few seconds for the arrays.
const GoldenPosition kEarlyWide = {
    "early, wide", 8, {"........", "........", "...XXXXX", "...OOO..", "..OOO...", "........", "........", "........"}};
// The most nodes met in self-play: about 546 million.
const GoldenPosition kWorst = {
    "the worst found", 14,
    {"........", ".......O", "...XXXOX", "...OXOO.", "..OOOOX.", "....X..X", "........", "........"}};

}  // namespace flipora3
