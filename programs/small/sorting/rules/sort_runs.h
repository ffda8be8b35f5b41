// The four runs of the demonstration, in order, with what each one says.
#pragma once
#include "counted_array.h"

struct SortRun {
    const char* prompt;    // drawn in the window before the run
    const char* progress;  // printed while it sorts
    void (*sort)(CountedArray&);
};

const int SortRunCount = 4;
extern const SortRun SortRuns[SortRunCount];
