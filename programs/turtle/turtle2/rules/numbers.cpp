/*
 * Turns command words into numbers: ReadReal checks the decimal form by hand and gives strtod only
 * that prefix, and WholeNumber narrows the result to an int count.
 */
#include "numbers.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double ReadReal(const std::string& word) {
    // Only sign, digits and decimal point: strtod alone would also take
    // exponents, hexadecimal numbers, "inf" and "nan".
    std::size_t end = 0;
    if (end < word.size() && (word[end] == '+' || word[end] == '-')) ++end;
    std::size_t digits = 0;
    while (end < word.size() && IsDigit(word[end])) ++end, ++digits;
    if (end < word.size() && word[end] == '.') {
        ++end;
        while (end < word.size() && IsDigit(word[end])) ++end, ++digits;
    }
    if (digits == 0) return 0.0;
    // For "12abc" the scan stops at end 2, so strtod sees only "12".
    const double value = std::strtod(word.substr(0, end).c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

int WholeNumber(double value) {
    if (std::isnan(value)) return 0;
    // Compared as doubles before any cast, since converting an out-of-range double to int is
    // undefined; 1e20 gives INT_MAX.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
