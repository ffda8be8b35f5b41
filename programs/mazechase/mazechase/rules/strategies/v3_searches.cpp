/*
 * Shared helpers for version 3: byte-sized breadth-first distance maps, the random turn that
 * avoids going back, and readings of a view's rays. FloodBytes feeds the player's escape and walk
 * decisions; RandomTurn updates the caller's last direction in place so the next call knows which
 * way is back.
 */
#include "v3_searches.h"

#include <vector>

namespace v3 {

int Opposite(int direction) {
    static const int opposite[DirectionCount] = {Down, Up, Left, Right};
    return opposite[direction];
}

bool OpenForGhost(int code) { return code != Mur; }
bool OpenForPlayer(int code) { return code != Mur && code != Porte && code != Maison; }

void FloodBytes(int x, int y, const Plan& plan, bool strict, ByteMap& map) {
    for (auto& column : map) column.fill(Unreached);
    // Breadth first: every cell is settled once, at its step distance.
    std::vector<Position> queue;
    queue.reserve(PlanCells);
    // The starting cell gets distance 0 whatever its code.
    map[x][y] = 0;
    queue.push_back(Position(x, y));
    for (size_t next = 0; next < queue.size(); ++next) {
        const Position cell = queue[next];
        const int depth = map[cell.x][cell.y] + 1;
        // A cell at 254 is not expanded, so no distance ever exceeds 254.
        if (depth >= Unreached) continue;
        for (int d = 0; d < DirectionCount; ++d) {
            const Position n = Neighbour(cell, d);
            const int code = plan[n.x][n.y];
            if (code == Mur || (strict && (code == Porte || code == Maison))) continue;
            if (depth < map[n.x][n.y]) {
                map[n.x][n.y] = static_cast<std::uint8_t>(depth);
                queue.push_back(n);
            }
        }
    }
}

int RandomTurn(const Plan& plan, int x, int y, int& last, OpenCell open) {
    auto isOpen = [&](int d) {
        const Position n = Neighbour(Position(x, y), d);
        return open(plan[n.x][n.y]);
    };
    // (d + last) % 4 is 1 exactly for the pairs 0 and 1 or 2 and 3, which are the pairs the rule
    // excludes as going back.
    auto allowed = [&](int d) { return isOpen(d) && (d + last) % 4 != 1; };
    bool any = false;
    for (int d = 0; d < DirectionCount; ++d) any = any || allowed(d);
    if (any) {
        // One direction is allowed, so the draws end; the bound only guards
        // against a generator that never gives it.
        for (int tries = 0; tries < 10000; ++tries) {
            // Raw draws modulo 4, so the sequence depends on the game's generator state.
            const int d = GameRandom() % 4;
            if (allowed(d)) return last = d;
        }
        for (int d = 0; d < DirectionCount; ++d)
            if (allowed(d)) return last = d;
    }
    // A dead end: the way back is the only way out.
    for (int d = 0; d < DirectionCount; ++d)
        if (isOpen(d)) return last = d;
    return NoDirection;
}

Position CellAlongRay(int x, int y, int d, int index) {
    // Index 0 is the adjacent cell; index 2 in direction d is three steps away, wrapped onto the
    // grid.
    return Wrap(Position(x + DirectionSteps[d].x * (index + 1), y + DirectionSteps[d].y * (index + 1)));
}

std::array<int, DirectionCount> GhostDistances(const View& view) {
    std::array<int, DirectionCount> distance;
    for (int d = 0; d < DirectionCount; ++d) {
        distance[d] = NoGhost;
        for (int i = 0; i < ViewLength; ++i) {
            const int code = view[d][i];
            if (code == SeenFantome) distance[d] = i + 1;
            // A ghost also ends the ray, so each direction reports only its nearest ghost.
            if (code == Mur || code == Porte || code == Maison || code == SeenGobbix || code == SeenFantome) break;
        }
    }
    return distance;
}

}  // namespace v3
