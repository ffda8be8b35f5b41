// The four sorts with the display off: results and counted operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sort_runs.h"
#include "sorts.h"

namespace {

// One named input array; the name is appended to each failure message so the failing case can be
// found.
struct Case {
    std::string name;
    std::vector<double> values;
};

// The random and repeat cases come from a fixed seed, so every run tests the same 40 values.
// Random values are multiples of 0.001 in [0, 0.999], and repeats take only 0, 1 or 2.
std::vector<Case> Arrays() {
    std::vector<double> random, repeats, shuffled30;
    unsigned s = 12345;
    for (int i = 0; i < 40; ++i) {
        s = s * 1103515245u + 12345u;
        random.push_back((s >> 8) % 1000 / 1000.0);
        repeats.push_back(double((s >> 16) % 3));
    }
    FillArray(shuffled30, 30);
    // Swaps each index i with (17i + 5) mod 30, so 0 goes with 5 and 1 goes with 22. This gives a
    // fixed reordering of what FillArray produced.
    for (int i = 0; i < 30; ++i) std::swap(shuffled30[i], shuffled30[(i * 17 + 5) % 30]);
    return {
        {"random", random},
        {"shuffled distinct", shuffled30},
        {"sorted", {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}},
        {"reversed", {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3}},
        {"all equal", std::vector<double>(9, 0.5)},
        {"many repeats", repeats},
        {"one", {0.7}},
        {"two", {0.7, 0.2}},
        {"two equal", {0.4, 0.4}},
        {"empty", {}},
    };
}

// Counts pairs i < j with v[i] > v[j]. For example, {0.7, 0.2} gives 1, and the seven reversed
// values give 21.
long Inversions(const std::vector<double>& v) {
    long n = 0;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (v[i] > v[j]) n++;
    return n;
}

struct Counts {
    std::vector<double> result;
    long lectures, ecritures;
};

// The result is the vector handed to CountedArray, read after the sort, alongside that array's
// read and write counts.
Counts SortCopy(void (*sort)(CountedArray&), std::vector<double> values) {
    CountedArray a(values, false, nullptr);
    sort(a);
    return {values, a.lectures, a.ecritures};
}

// The partition exactly as the demonstration describes it, on plain arrays
// with its own counters (only valid for distinct values).
struct PlainQuickSort {
    std::vector<double> v;
    long reads = 0, writes = 0;
    double Read(int i) { reads++; return v[i]; }
    void Swap(int i, int j) { std::swap(v[i], v[j]); reads += 2; writes += 2; }
    // The pivot is v[lo]. j climbs past smaller values and i falls past larger ones, and the pair
    // that stops both is swapped. For {0.7, 0.2}: Read(0), Read(1), then j reaches 2 and Read(1)
    // stops i at 1. The swap makes 5 reads, 2 writes, and returns 1.
    int Partition(int lo, int hi) {
        double x = Read(lo);
        int j = lo + 1, i = hi;
        for (;;) {
            while (j <= hi && Read(j) < x) j++;
            while (i >= lo + 1 && x < Read(i)) i--;
            if (j >= i) break;
            Swap(j, i);
        }
        // Puts the pivot at i, its final place.
        Swap(lo, i);
        return i;
    }
    // Recurses on the left part and loops on the right, so only the left side deepens the call
    // stack.
    void Sort(int lo, int hi) {
        while (lo < hi) {
            int p = Partition(lo, hi);
            Sort(lo, p - 1);
            lo = p + 1;
        }
    }
};

}  // namespace

TEST(Sorts, EverySortSortsEveryArray) {
    for (const SortRun& run : SortRuns)
        for (const Case& c : Arrays()) {
            std::vector<double> expected = c.values;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(SortCopy(run.sort, c.values).result, expected) << run.progress << c.name;
        }
}

TEST(Sorts, SelectionExchangesOncePerPass) {
    for (const Case& c : Arrays()) {
        // Each of the n − 1 passes does one exchange of two writes, whether or not the element
        // moves; one value or none gives 0.
        long n = long(c.values.size());
        EXPECT_EQ(SortCopy(SelectionSort, c.values).ecritures, n > 0 ? 2 * (n - 1) : 0) << c.name;
    }
}

TEST(Sorts, InsertionAndBubbleWriteTwiceTheInversions) {
    for (const Case& c : Arrays()) {
        // Each exchange of neighbours removes exactly one inversion at two writes, so the seven
        // reversed values need 42.
        long inversions = Inversions(c.values);
        EXPECT_EQ(SortCopy(InsertionSort, c.values).ecritures, 2 * inversions) << c.name;
        EXPECT_EQ(SortCopy(BubbleSort, c.values).ecritures, 2 * inversions) << c.name;
    }
}

TEST(Sorts, BubbleReadsEveryPairOfEveryPassPlusItsWrites) {
    for (const Case& c : Arrays()) {
        long n = long(c.values.size());
        Counts r = SortCopy(BubbleSort, c.values);
        // For the seven reversed values this expects 7 × 6 + 42 = 84 reads.
        EXPECT_EQ(r.lectures, n * (n - 1) + r.ecritures) << c.name;
    }
}

TEST(Sorts, QuickSortCountsOnDistinctValuesAreThoseOfThePlainPartition) {
    for (const Case& c : Arrays()) {
        std::vector<double> sorted = c.values;
        std::sort(sorted.begin(), sorted.end());
        // Equal neighbours after sorting mean a repeated value, which PlainQuickSort does not
        // handle.
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) continue;  // repeated values
        PlainQuickSort plain{c.values};
        plain.Sort(0, int(c.values.size()) - 1);
        std::vector<double> values = c.values;
        CountedArray a(values, false, nullptr);
        // An empty array gives the range 0 to −1, as the plain sort does.
        QuickSort(a, 0, a.Size() - 1);
        EXPECT_EQ(values, plain.v) << c.name;
        EXPECT_EQ(a.lectures, plain.reads) << c.name;
        EXPECT_EQ(a.ecritures, plain.writes) << c.name;
    }
}

TEST(Sorts, PartitionOfEqualValuesEndsInTheMiddle) {
    std::vector<double> values(8, 0.5);
    CountedArray a(values, false, nullptr);
    // With all eight values equal, the pivot must land at 3 or 4, the middle of 0..7.
    int p = Partition(a, 0, 7);
    EXPECT_GE(p, 3);
    EXPECT_LE(p, 4);
}

TEST(Sorts, RunsInTheirOrderWithTheirTexts) {
    // Checks that SortRuns keeps the order selection, insertion, bubble, quicksort, and that the
    // prompt bytes match.
    EXPECT_STREQ(SortRuns[0].prompt, "Cliquez pour voir le tri par s\xc3\xa9lection");
    EXPECT_STREQ(SortRuns[2].prompt, "Cliquez pour voir le tri \xc3\xa0 bulles");
    EXPECT_STREQ(SortRuns[3].progress, "quicksort: en cours ... ");
    EXPECT_EQ(SortRuns[1].sort, InsertionSort);
}
