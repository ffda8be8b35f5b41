// An array that sorts may only read and exchange through two counted
// operations, which also tell a view what to show while display is on.
#pragma once
#include <functional>
#include <vector>

// What the window shows of the operations. Pauses belong to the view.
class BarView {
public:
    virtual ~BarView() = default;
    virtual void ShowRead(int i, double value) = 0;
    virtual void ShowSwap(int i, double valueI, int j, double valueJ) = 0;
};

class CountedArray {
public:
    // The view may be null; it is told nothing unless display is on.
    CountedArray(std::vector<double>& values, bool display, BarView* view)
        : values_(values), display_(display && view), view_(view) {}

    int Size() const { return int(values_.size()); }

    // One read: lectures + 1.
    double Read(int i);
    // One exchange (also of a place with itself): lectures + 2, ecritures + 2.
    void Swap(int i, int j);

    void ResetCounters() { lectures = ecritures = 0; }
    long lectures = 0, ecritures = 0;

private:
    std::vector<double>& values_;
    bool display_;
    BarView* view_;
};

// Value i := (i + 1) / n.
void FillArray(std::vector<double>& values, int n);

// For i from 0 to n - 1, exchanges place i with place random() % n.
void Shuffle(CountedArray& a, const std::function<int()>& random);
