// The four sorts, working only through the counted reads and exchanges.
#pragma once
#include "counted_array.h"

void SelectionSort(CountedArray& a);
void InsertionSort(CountedArray& a);
void BubbleSort(CountedArray& a);

// Puts the value at lo in its place within lo..hi and returns that place.
int Partition(CountedArray& a, int lo, int hi);
void QuickSort(CountedArray& a, int lo, int hi);
