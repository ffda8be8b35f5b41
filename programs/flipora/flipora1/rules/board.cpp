/*
 * Unit steps: the four straight ones, then the four diagonals.
 */
#include "board.h"

namespace flipora1 {

const Point Directions[8] = {
    Point(1, 0), Point(0, 1), Point(-1, 0), Point(0, -1), Point(1, 1), Point(1, -1), Point(-1, -1), Point(-1, 1),
};

}  // namespace flipora1
