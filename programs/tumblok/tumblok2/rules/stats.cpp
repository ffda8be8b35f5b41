/*
 * Turns one game's clear counts into a score, a level and a fall pace.
 */
#include "stats.h"

int ScoreOf(const Stats& stats) {
    return 600 * stats.tumblok + 350 * stats.triplet + 200 * stats.doublet + 75 * stats.ligneseule;
}

void CountClear(Stats& stats, const FullRows& rows) {
    stats.nbligne = rows.count;
    stats.nbtotal += rows.count;
    switch (rows.recorded) {
        case 4: ++stats.tumblok; break;
        case 3: ++stats.triplet; break;
        case 2: ++stats.doublet; break;
        case 1: ++stats.ligneseule; break;
        default: break;
    }
}

int LevelAfterPiece(int niveau, int nbtotal) {
    // From level n the next needs 10(n + 1) rows in all: 0 to 1 at 10 rows, 1 to 2 at 20, since 1
    // + 20 / 20 = 2.
    return niveau + nbtotal / (10 * (niveau + 1));
}

int FallPeriod(int niveau) {
    return 700 - 30 * niveau;
}

bool StepDue(int count, int period) {
    // 700 - 30 * level is never 0.
    return count % period == 0;
}
