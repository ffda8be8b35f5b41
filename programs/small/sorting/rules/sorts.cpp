#include "sorts.h"

void SelectionSort(CountedArray& a) {
    int n = a.Size();
    for (int i = 0; i < n - 1; ++i) {
        int m = i;
        double x = a.Read(i);
        for (int j = i + 1; j < n; ++j)
            if (a.Read(j) < x) {
                m = j;
                x = a.Read(j);
            }
        a.Swap(i, m);  // also when the minimum is in place already
    }
}

void InsertionSort(CountedArray& a) {
    int n = a.Size();
    for (int i = 0; i < n; ++i) {
        double x = a.Read(i);
        for (int b = i; b >= 1; --b) {
            if (!(a.Read(b - 1) > x)) break;
            a.Swap(b, b - 1);
        }
    }
}

void BubbleSort(CountedArray& a) {
    int n = a.Size();
    int last = n - 1;
    for (int pass = 0; pass < n; ++pass) {
        for (int k = 0; k < last; ++k) {
            double x = a.Read(k);
            if (a.Read(k + 1) < x) a.Swap(k, k + 1);
        }
        last--;
    }
}

int Partition(CountedArray& a, int lo, int hi) {
    double x = a.Read(lo);
    int j = lo + 1, i = hi;
    for (;;) {
        double atJ = x, atI = x;  // the values each scan stopped on
        while (j <= hi && (atJ = a.Read(j)) < x) j++;
        while (i >= lo + 1 && x < (atI = a.Read(i))) i--;
        if (j >= i) break;
        a.Swap(j, i);
        // Both scans stopped on values equal to the pivot: after the exchange
        // they would stop on them again for ever, so both move on.
        if (!(atJ < x) && !(x < atJ) && !(atI < x) && !(x < atI)) {
            j++;
            i--;
        }
    }
    a.Swap(lo, i);
    return i;
}

void QuickSort(CountedArray& a, int lo, int hi) {
    while (lo < hi) {
        int p = Partition(a, lo, hi);
        QuickSort(a, lo, p - 1);
        lo = p + 1;
    }
}
