/*
 * Fills and advances the Life grid. Step reads every count from cells_ while writing births and
 * deaths into a copy, then swaps the copy in, so no update within a generation changes another
 * cell's count.
 */
#include "life_grid.h"

void LifeGrid::RandomFill(const std::function<int()>& random) {
    for (int r = 1; r < LifeSize; ++r)
        for (int c = 0; c < LifeSize; ++c) Set(r, c, random() % 2 == 0);
}

int LifeGrid::CountNeighbours(int r, int c) const {
    int n = 0;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            int rr = r + dr, cc = c + dc;
            // (dr || dc) skips the cell itself, and off-grid neighbours count as dead, so a corner
            // has at most 3.
            if ((dr || dc) && rr >= 0 && rr < LifeSize && cc >= 0 && cc < LifeSize && Alive(rr, cc)) n++;
        }
    return n;
}

std::vector<CellChange> LifeGrid::Step() {
    std::vector<unsigned char> next = cells_;
    std::vector<CellChange> changes;
    for (int r = 0; r < LifeSize; ++r)
        for (int c = 0; c < LifeSize; ++c) {
            int n = CountNeighbours(r, c);
            bool alive = Alive(r, c);
            if (!alive && n == 3) {
                next[LifeSize * r + c] = 1;
                changes.push_back({r, c, true});
            } else if (alive && (n > 3 || n < 2)) {
                next[LifeSize * r + c] = 0;
                changes.push_back({r, c, false});
            }
        }
    cells_.swap(next);
    return changes;
}
