// Where the board's pieces lie in the 190 by 384 window.
#pragma once

const int BoardWidth = 190, BoardHeight = 384;

struct Box {
    int x, y, w, h;
};

// Peg k of try r.
inline Box PegBox(int k, int r) { return {24 * k, 24 * r, 25, 25}; }
// Marker m of try r: the black ones first, then the white ones.
inline Box MarkerBox(int m, int r) { return {130 + 12 * m, 24 * r + 6, 13, 13}; }
// The secret, shown at the end, and the result under it.
inline Box SecretBox(int k) { return {24 * k, 264, 25, 25}; }
const int ResultX = 0, ResultY = 288;
// The two lines around the secret, and the legend under them.
const int UpperLineY = 252, LowerLineY = 324;
inline Box LegendBox(int i) { return {24 * i, 336, 25, 25}; }
const int LegendLetterY = 360;
