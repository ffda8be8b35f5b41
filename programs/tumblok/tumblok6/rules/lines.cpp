/*
 * Turns each full row into changes of the score and speed, reporting after every step.
 */
#include "lines.h"

int ClearLines(Well& well, Stats& stats, const std::function<void(const Stats&, const Stats&)>& changed) {
    int removed = 0;
    for (int y = 0; y < FloorRow; ++y) {
        if (!IsRowFull(well, y))
            continue;
        Stats before = stats;
        ++stats.rows;
        // The scan goes on downward safely: the row that shifts into y was already checked as y -
        // 1 and was not full.
        RemoveRow(well, y);
        stats.score += 10 * ((stats.rows - 1) / 10 + 1);
        if (stats.rows == 1)
            stats.delay -= 5;
        ++removed;
        if (changed)
            changed(before, stats);
    }
    if (removed >= 2) {
        Stats before = stats;
        stats.score += 20 * LevelOf(stats) + 100;
        if (changed)
            changed(before, stats);
    }
    return removed;
}
