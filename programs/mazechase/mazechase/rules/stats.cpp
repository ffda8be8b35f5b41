/*
 * Plays a series of games between two strategy versions on the plan file, with random placement
 * and no display. Each game's levels and score are printed, then the mean score and mean level
 * count over all games.
 */
#include "stats.h"

#include <ostream>

#include "engine.h"

void RunStats(int playerVersion, int ghostVersion, int games, GameHost& host) {
    std::ostream& out = host.Output();
    long long scoreSum = 0, levelSum = 0;
    for (int i = 0; i < games; ++i) {
        out << "==== SEQUENCE " << i << " ====" << std::endl;
        long long score = 0;
        int levels = 0;
        if (PlayGame(score, levels, PlanFile, true, false, false, 0, playerVersion, ghostVersion, host) != 0) return;
        out << levels << " - " << score << std::endl;
        scoreSum += score;
        levelSum += levels;
    }
    // A zero or negative count prints nothing more, which also keeps the divisions below away from
    // zero.
    if (games <= 0) return;
    out << "**** FIN ****\n\n**** STATS ****\n";
    out << "Nombre de parties : " << games << "\n";
    out << "Score moyen : " << static_cast<double>(scoreSum) / games << "\n";
    out << "Nombre de tableaux moyen : " << static_cast<double>(levelSum) / games << std::endl;
}
