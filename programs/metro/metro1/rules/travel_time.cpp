#include "travel_time.h"

#include <cctype>

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Hour digit at 0, minute digits at 2 and 3. The separator at 1 is the file's
// own business: any character will do there.
bool IsClockTime(const std::string& t) {
    return t.size() >= 4 && IsDigit(t[0]) && IsDigit(t[2]) && IsDigit(t[3]);
}

int Minutes(const std::string& t) { return 10 * (t[2] - '0') + (t[3] - '0'); }

std::string WithoutStar(const std::string& t) {
    return (!t.empty() && t[0] == '*') ? t.substr(1, 4) : t;
}

// The time between two clock times less than an hour apart.
double Between(const std::string& earlier, const std::string& later) {
    double minutes = Minutes(later) - Minutes(earlier);
    if (earlier[0] != later[0]) minutes += 60;
    return minutes;
}

}  // namespace

double TravelTime(std::string first1, std::string first2, std::string last1, std::string last2,
                  double fallback) {
    if (first1.empty() || first2.empty()) return fallback;
    if (first2[0] != '*') {
        first1 = WithoutStar(first1);
        if (IsClockTime(first1) && IsClockTime(first2)) return Between(first1, first2);
    }
    if (!last2.empty() && last2[0] != '*') {
        last1 = WithoutStar(last1);
        if (IsClockTime(last1) && IsClockTime(last2)) return Between(last1, last2);
    }
    return fallback;
}
