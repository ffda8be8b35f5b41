/*
 * Implements the counted operations, each telling the view only while display_ is on, and the fill
 * and shuffle built on them.
 */
#include "counted_array.h"

#include <utility>

double CountedArray::Read(int i) {
    if (display_) view_->ShowRead(i, values_[i]);
    lectures++;
    return values_[i];
}

void CountedArray::Swap(int i, int j) {
    // Exchanging before ShowSwap shows each place with its new value.
    std::swap(values_[i], values_[j]);
    lectures += 2;
    ecritures += 2;
    if (display_) view_->ShowSwap(i, values_[i], j, values_[j]);
}

void FillArray(std::vector<double>& values, int n) {
    values.resize(n);
    for (int i = 0; i < n; ++i) values[i] = double(i + 1) / n;
}

void Shuffle(CountedArray& a, const std::function<int()>& random) {
    int n = a.Size();
    for (int i = 0; i < n; ++i) a.Swap(i, random() % n);
}
