/*
 * The game's arithmetic, with no drawing or key reading: the level from rows removed, the sleep
 * per key poll, a piece's score with its clear counts, the menu's level steps, and the pause
 * character check.
 */
#include "counters.h"

int LevelAtEntry(int startLevel, int rowsRemoved) {
    // This is integer division: 5 + 55 / 10 = 10, while 0 + 400 / 10 = 40 is capped at 20.
    int level = startLevel + rowsRemoved / 10;
    return level > HighestLevel ? HighestLevel : level;
}

int PollDelayMs(int level) {
    // 1.2 ms per level below the highest, in whole numbers to truncate exactly.
    return (HighestLevel - level) * 6 / 5;
}

int LineScore(int level, int n, int& downPresses, int& doubles, int& triples, int& fours) {
    if (n == 2)
        ++doubles;
    else if (n == 3)
        ++triples;
    else if (n == 4)
        ++fours;
    // Down presses add one point each: four rows at level 5 with 12 presses give 12 + 16 × 5 × 100
    // = 8012. At level 0 only the presses count.
    int points = downPresses + n * n * level * 100;
    downPresses = 0;
    return points;
}

int MenuLevel(int level, int key) {
    if (key == KeyLevelUp && level < HighestLevel)
        return level + 1;
    if (key == KeyLevelDown && level > 0)
        return level - 1;
    return level;
}

bool IsPauseCharacter(int key) {
    return key == 112 || key == 80;
}
