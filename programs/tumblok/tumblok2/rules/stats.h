// The counters of one game, the score they give, the level and the pace of the fall.
#pragma once
#include "well.h"

struct Stats {
    int nbligne = 0;     // rows removed by the last piece
    int nbtotal = 0;     // rows removed in the game
    int tumblok = 0;     // four-row clears
    int triplet = 0;     // three-row clears
    int doublet = 0;     // two-row clears
    int ligneseule = 0;  // single-row clears
    int niveau = 0;      // level
    int score = 0;
};

// 600 per four-row clear, 350 per triple, 200 per double, 75 per single.
int ScoreOf(const Stats& stats);

// Counts the rows one piece removed: nbligne, nbtotal and the clear of that size.
void CountClear(Stats& stats, const FullRows& rows);

// The level after a piece: it goes up by one every 10 rows removed.
int LevelAfterPiece(int niveau, int nbtotal);

// Passes of the fall loop per row at a level: 700, 30 fewer per level. From
// level 24 on the number is negative and its magnitude counts (20 at 24, 50 at
// 25, ...), so the game slows down again.
int FallPeriod(int niveau);

// True on the passes after which the piece goes down a row.
bool StepDue(int count, int period);
