// sorting: selection, insertion, bubble sort and quicksort animated one after
// the other on the same shuffled array, each with its counts and its time.
#include <Vantor.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <vector>

#include "bar_display.h"
#include "sort_runs.h"

namespace {

const int Count = 30;

using Clock = std::chrono::steady_clock;

// Shows the array to sort and its prompt, and waits for the click that starts the run.
Clock::time_point PrepareRun(BarDisplay& display, const std::vector<double>& work, const char* prompt) {
    display.DrawArray(work);
    DrawString(20, 480, prompt, Red);
    Click();
    return Clock::now();
}

// The counts and the time since the click, which includes the pauses of the animation.
void PrintSortStats(const CountedArray& a, Clock::time_point start) {
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << "Nb lectures: " << a.lectures << " - Nb ecritures: " << a.ecritures << " - Temps: " << seconds
              << "s" << std::endl;
    Click();
    ClearWindow();
}

}  // namespace

int main() {
    SeedRandom(unsigned(time(nullptr)));
    RandomNumber();  // the first number after seeding follows the clock too closely
    OpenWindow(WindowSize, WindowSize);
    BarDisplay display(Count);

    std::vector<double> source;
    FillArray(source, Count);
    display.DrawArray(source);
    CountedArray shuffled(source, true, &display);
    display.DrawArray(source);
    Shuffle(shuffled, RandomNumber);

    for (const SortRun& run : SortRuns) {
        std::vector<double> work = source;
        CountedArray a(work, true, &display);
        Clock::time_point start = PrepareRun(display, work, run.prompt);
        std::cout << run.progress << std::flush;
        run.sort(a);
        std::cout << "done" << std::endl;
        PrintSortStats(a, start);
    }
    TerminateVantor(true);
    return 0;
}
