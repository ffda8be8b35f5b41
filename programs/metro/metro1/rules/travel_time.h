// The time of a link, from the train times of its two records.
#pragma once
#include <string>

// Minutes from the earlier station (times first1, last1) to the later one
// (first2, last2). A time is "H?MM": an hour digit, any separator, two minute
// digits, possibly after a '*'. The first trains give the time; when the later
// first train starts with '*' the last trains do; when neither serves, `fallback`.
// A time too short or not made of digits where digits belong serves no more than
// a time marked '*'; the separator is never looked at. The result is 0 or
// negative when the times do not grow.
double TravelTime(std::string first1, std::string first2, std::string last1, std::string last2,
                  double fallback);
