#include "plan.h"

#include <fstream>
#include <sstream>

const char* PlanFile = "data/plan.txt";

Position Wrap(Position p) {
    return Position(((p.x % PlanWidth) + PlanWidth) % PlanWidth, ((p.y % PlanHeight) + PlanHeight) % PlanHeight);
}

Position Neighbour(Position p, int direction) {
    const Position& step = DirectionSteps[direction & 3];
    return Wrap(Position(p.x + step.x, p.y + step.y));
}

bool InsidePlan(Position p) {
    return p.x >= 0 && p.x < PlanWidth && p.y >= 0 && p.y < PlanHeight;
}

int CountPellets(const Plan& plan) {
    int count = 0;
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y)
            if (plan[x][y] == Gomme || plan[x][y] == Vitamine) ++count;
    return count;
}

bool FantomeCanEnter(const Plan& plan, Position p) {
    return InsidePlan(p) && plan[p.x][p.y] != Mur;
}

bool GobbixCanEnter(const Plan& plan, Position p) {
    if (!InsidePlan(p)) return false;
    int code = plan[p.x][p.y];
    return code != Mur && code != Porte && code != Maison;
}

bool ReadPlan(Plan& plan, const char* fileName, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::ifstream in(fileName);
    if (!in) return fail(std::string("cannot open the plan file ") + fileName);
    for (int y = 0; y < PlanHeight; ++y) {
        for (int x = 0; x < PlanWidth; ++x) {
            long code;
            if (!(in >> code)) {
                std::ostringstream why;
                why << "the plan file " << fileName << " holds " << (y * PlanWidth + x) << " numbers instead of "
                    << PlanCells;
                return fail(why.str());
            }
            if (code < Rien || code > Maison) {
                std::ostringstream why;
                why << "the plan file " << fileName << " holds code " << code << " at (" << x << ", " << y
                    << "); codes go from 0 to 5";
                return fail(why.str());
            }
            plan[x][y] = static_cast<int>(code);
        }
    }
    return true;
}
