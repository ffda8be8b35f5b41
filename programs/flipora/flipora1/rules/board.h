// The board of flipora1 and its squares: 8 x 8 ints indexed [x][y], x the
// column from the left, y the row from the top, both 0..7.
#pragma once

namespace flipora1 {

// Square contents.
const int VIDE = 0;
const int WhiteDisc = 1;
const int BlackDisc = 2;

const int BoardSize = 8;

inline int Opponent(int colour) { return colour == WhiteDisc ? BlackDisc : WhiteDisc; }

inline bool IsOnBoard(int x, int y) { return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize; }

struct Point {
    int x, y;
    Point() {}
    Point(int px, int py) : x(px), y(py) {}
    Point operator*(int k) const { return Point(k * x, k * y); }
    Point operator+(const Point& d) const { return Point(x + d.x, y + d.y); }
};

// The unit steps in the order every rule routine walks them.
extern const Point Directions[8];

struct Board {
    int cells[BoardSize][BoardSize];  // [x][y]
};

}  // namespace flipora1
