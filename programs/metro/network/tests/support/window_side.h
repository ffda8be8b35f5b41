// Where a mark lands against a route finder's window: the marks of a station
// far off the window must stay off it, on the station's side.
#pragma once

enum Side { TopLeft, Window, BottomRight, Elsewhere };

// The side of point (x, y) against a window `width` x `height`.
inline Side SideOf(int x, int y, int width, int height) {
    if (x < 0 && y < 0) return TopLeft;
    if (x > width && y > height) return BottomRight;
    if (x >= 0 && x < width && y >= 0 && y < height) return Window;
    return Elsewhere;
}
