// Drawing the field window: status line, cells, player and ghosts.
#pragma once
#include "plan.h"

constexpr int CellPixels = 24;
constexpr int FieldWidth = PlanWidth * CellPixels;             // 504
constexpr int FieldHeight = PlanHeight * CellPixels + 25;      // 409: the cells and the status strip

// Repaints the whole field into the current window at once, then waits delay
// milliseconds. The eleven pictures are read from data/ on the first call.
void DrawField(const Plan& plan, int gobbixX, int gobbixY, const Position ghosts[4], int lives, long long score,
               int levels, int vitamin, int gobbixAge, int delay);
