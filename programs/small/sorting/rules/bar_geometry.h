// Where the bars of an array of n values in [0, 1] stand in a square window.
#pragma once

struct BarRect {
    int x, y, w, h;
};

class BarGeometry {
public:
    // A window of size by size pixels; the tallest bar is 0.8 of it.
    BarGeometry(int size, int n) : size_(size), n_(n), barMax_(int(0.8 * size)) {}

    int BarMax() const { return barMax_; }
    // Each bar's share of the width; 0 when the array has too many elements to draw.
    int Step() const { return n_ > 0 ? barMax_ / n_ : 0; }
    bool Drawable() const { return Step() > 0; }
    int Left(int i) const { return i * Step() + size_ / 10; }
    int Foot() const { return 9 * size_ / 10; }
    int Height(double v) const { return int(barMax_ * v); }

    // The filled bar of value v at place i: a pixel of gap between bars, unless they are 1 wide.
    BarRect Bar(int i, double v) const {
        int h = Height(v), w = Step();
        return {Left(i), Foot() - h, w == 1 ? 1 : w - 1, h};
    }
    // The whole column of place i, up to the tallest bar, as erased before a bar is drawn again.
    BarRect Column(int i) const { return {Left(i), Foot() - barMax_, Step(), barMax_}; }

private:
    int size_, n_, barMax_;
};
