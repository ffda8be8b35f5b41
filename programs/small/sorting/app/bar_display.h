// The bars in the window: every read lights a bar in yellow for a moment,
// every exchange redraws the two bars, each followed by a short pause.
#pragma once
#include <Vantor.h>

#include <vector>

#include "bar_geometry.h"
#include "counted_array.h"

const int WindowSize = 512;
const int PauseMs = 4;

class BarDisplay : public BarView {
public:
    explicit BarDisplay(int n) : geometry_(WindowSize, n), n_(n) {}

    void ShowRead(int i, double value) override;
    void ShowSwap(int i, double valueI, int j, double valueJ) override;

    // Every bar in blue at once, then a pause.
    void DrawArray(const std::vector<double>& values);

private:
    void DrawBar(int i, double value, const Color& colour);
    void EraseBar(int i);

    BarGeometry geometry_;
    int n_;
};
