// Small plans for the tests, built in code so that each test shows its maze.
#pragma once
#include <ostream>
#include <string>

#include "rules/plan.h"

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

inline const char* ShippedPlanFile() { return MAZECHASE_PLAN_FILE; }

// Readable positions in test failure messages.
inline void PrintTo(const Position& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
