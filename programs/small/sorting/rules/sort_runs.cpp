/*
 * Lists the four demonstration runs in order. QuickSortAll adapts the range-taking QuickSort to
 * SortRun's one-argument signature by sorting 0 to Size() − 1.
 */
#include "sort_runs.h"

#include "sorts.h"

namespace {
void QuickSortAll(CountedArray& a) { QuickSort(a, 0, a.Size() - 1); }
}  // namespace

const SortRun SortRuns[SortRunCount] = {
    {"Cliquez pour voir le tri par sélection", "tri selection: en cours ... ", SelectionSort},
    {"Cliquez pour voir le tri par insertion", "tri insertion: en cours ... ", InsertionSort},
    {"Cliquez pour voir le tri à bulles", "tri bulle: en cours ... ", BubbleSort},
    {"Cliquez pour voir quick sort", "quicksort: en cours ... ", QuickSortAll},
};
