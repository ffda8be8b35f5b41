/*
 * RunEscapeRace grows a ghost wave and a player wave together, the ghosts moving first, and
 * records how deep the player got on each cell it kept and which first step led there. EscapeFrom
 * reruns the race with smaller ghost sets until the player escapes. SafePlan turns the kept cells
 * into a plan for the flight's pathfinding.
 */
#include "v8_escape_race.h"

namespace v8 {

EscapeRace RunEscapeRace(const Plan& plan, Position at, const std::vector<Position>& ghostCells) {
    EscapeRace race;
    race.depth.Fill(0);
    race.firstStep.Fill(0);
    // Duplicated ghost cells are claimed once.
    IntGrid ghost;
    ghost.Fill(0);
    std::vector<Position> ghostFront;
    for (Position cell : ghostCells)
        if (!ghost.at(cell)) {
            ghost.at(cell) = 1;
            ghostFront.push_back(cell);
        }
    std::vector<Position> playerFront;
    // When a ghost already stands on the player's cell, the player front starts empty and the race
    // ends at once, not escaped.
    if (!ghost.at(at)) {
        race.depth.at(at) = 1;
        playerFront.push_back(at);
    }
    // Depths run from 1 to EscapeDepth - 1, so kept cells reach EscapeDepth at most.
    for (int depth = 1; depth < EscapeDepth && !playerFront.empty(); ++depth) {
        // The ghosts move first. A cell the player has just reached and that
        // a ghost reaches now is struck out: the player would meet the ghost
        // there. Cells the player has already gone through stay its own.
        std::vector<Position> nextGhosts;
        for (Position cell : ghostFront)
            for (const Move& move : Neighbours(plan, cell, false)) {
                if (ghost.at(move.cell)) continue;
                ghost.at(move.cell) = 1;
                if (race.depth.at(move.cell) == depth) race.depth.at(move.cell) = 0;
                nextGhosts.push_back(move.cell);
            }
        std::vector<Position> nextPlayer;
        for (Position cell : playerFront) {
            if (race.depth.at(cell) == 0) continue;   // struck out
            for (const Move& move : Neighbours(plan, cell, false)) {
                // Cells claimed by a ghost, cells already kept and the start cell are never
                // entered.
                if (ghost.at(move.cell) || race.depth.at(move.cell) != 0 || move.cell == at) continue;
                race.depth.at(move.cell) = depth + 1;
                // Cells one step from the start record that step; farther cells inherit it from
                // the cell they were reached from.
                race.firstStep.at(move.cell) = cell == at ? move.step : race.firstStep.at(cell);
                nextPlayer.push_back(move.cell);
            }
        }
        ghostFront = std::move(nextGhosts);
        playerFront = std::move(nextPlayer);
    }
    for (Position cell : playerFront)
        if (race.depth.at(cell) == EscapeDepth) race.escaped = true;
    return race;
}

EscapeRace EscapeFrom(const Plan& plan, Position at, const IntGrid& ghostDistance) {
    EscapeRace race;
    for (int k = 12; k >= 1; --k) {
        std::vector<Position> ghosts;
        for (int x = 0; x < PlanWidth; ++x)
            for (int y = 0; y < PlanHeight; ++y)
                if (ghostDistance[x][y] > 0 && ghostDistance[x][y] <= k) ghosts.push_back(Position(x, y));
        race = RunEscapeRace(plan, at, ghosts);
        if (race.escaped) break;
    }
    return race;
}

Plan SafePlan(const Plan& plan, Position at, const EscapeRace& race) {
    Plan safe = plan;
    bool leadsOut[StepCount] = {};
    for (int x = 0; x < PlanWidth; ++x)
        for (int y = 0; y < PlanHeight; ++y) {
            if (race.depth[x][y] == 0) safe[x][y] = Mur;
            if (race.depth[x][y] == EscapeDepth) leadsOut[race.firstStep[x][y]] = true;
        }
    if (race.escaped)
        for (int step = 1; step < StepCount; ++step)
            if (!leadsOut[step]) {
                Position cell = Stepped(at, step);
                // A step that leaves the player in place is not walled, so the player's own cell
                // stays open.
                if (cell != at) safe[cell.x][cell.y] = Mur;
            }
    return safe;
}

}  // namespace v8
