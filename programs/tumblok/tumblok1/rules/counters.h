// The numbers beside the well: speed by level, the five-digit counters and the
// verdict on a finished game.
#pragma once
#include <string>

// Rows removed per level step: the level goes up every 10 rows.
int LevelFromLines(int line);

// 10 ms ticks a piece waits before each row of fall at the level shown
// (start level + level): 55 at level 0, 5 fewer per level, never below 10.
int FallTicks(int shownLevel);

// "1".."9" for 1..9, "0" for anything else.
std::string DigitText(int d);

// Five digits with leading zeros (120 gives "00120"); "99999" above 99999.
std::string NumberText(int n);

// The sentence a finished game earns for its score.
std::string ScoreBandText(int score);

// Points every piece earns when it lands, on top of any row bonus.
const int PointsPerPiece = 10;
