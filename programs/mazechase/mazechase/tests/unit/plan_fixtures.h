// Small plans for the tests, built in code so that each test shows its maze.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "plan.h"
#include "strategy.h"

// Rows of 21 characters, top row first: '#' Mur, '.' Gomme, 'o' Vitamine,
// ' ' Rien, 'D' Porte, 'H' Maison. Rows not given are walls.
inline Plan PlanFromRows(std::initializer_list<const char*> rows) {
    Plan plan;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) plan[x][y] = Mur;
    int y = 0;
    for (const char* row : rows) {
        std::string text(row);
        for (int x = 0; x < PlanWidth && x < static_cast<int>(text.size()); ++x) {
            switch (text[x]) {
                case '.': plan[x][y] = Gomme; break;
                case 'o': plan[x][y] = Vitamine; break;
                case ' ': plan[x][y] = Rien; break;
                case 'D': plan[x][y] = Porte; break;
                case 'H': plan[x][y] = Maison; break;
                default: plan[x][y] = Mur; break;
            }
        }
        ++y;
    }
    return plan;
}

inline const char* ShippedPlanFile() { return VANTOR_PROGRAM_DIR "/data/plan.txt"; }

// Readable positions in test failure messages.
inline void PrintTo(const Position& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

// Views and one-row plans for the tests of the early versions (a namespace of
// their own: later versions' tests have helpers of the same names).
namespace view_fixtures {

// One corridor in row 1 between walls, as given.
inline Plan Row(const char* row1) { return PlanFromRows({"#####################", row1}); }

// Where no ray ever meets an agent: the places of absent ghosts.
const Position Nowhere(-5, -5);

// What the player at `player` sees, with up to four ghosts.
inline View PlayerView(const Plan& plan, Position player, std::vector<Position> ghosts = {}) {
    Position g[4] = {Nowhere, Nowhere, Nowhere, Nowhere};
    for (size_t k = 0; k < ghosts.size() && k < 4; ++k) g[k] = ghosts[k];
    View view;
    return BuildView(view, player, plan, player, g, false);
}

// What a ghost at `ghost` sees, with the player at `player`.
inline View GhostView(const Plan& plan, Position ghost, Position player) {
    Position g[4] = {ghost, Nowhere, Nowhere, Nowhere};
    View view;
    return BuildView(view, ghost, plan, player, g, true);
}

}  // namespace view_fixtures
