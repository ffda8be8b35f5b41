/*
 * Splits ':'-separated record lines into fields, strips one trailing carriage return, and reads
 * whole-number coordinates. The network reader calls WithoutLineEnd on each raw line before taking
 * fields, so a '\r' never ends up in the last field.
 */
#include "fields.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <sstream>

std::string Field(const std::string& line, int k) {
    if (!line.empty() && line[0] == '#') return "";
    std::istringstream flux(line);
    std::string text;
    // Each pass reads up to the next ':' or the end of the line, so every field, the seventh
    // included, ends at its ':'. A k below 1 skips the loop and gives the empty text.
    for (int i = 0; i < k; i++) {
        // A read fails only when it takes nothing at the end of the line.
        if (!std::getline(flux, text, ':')) return "";
    }
    return text;
}

std::string Field1(const std::string& line) { return Field(line, 1); }
std::string Field2(const std::string& line) { return Field(line, 2); }
std::string Field3(const std::string& line) { return Field(line, 3); }
std::string Field4(const std::string& line) { return Field(line, 4); }
std::string Field5(const std::string& line) { return Field(line, 5); }
std::string Field6(const std::string& line) { return Field(line, 6); }
std::string Field7(const std::string& line) { return Field(line, 7); }

std::string WithoutLineEnd(const std::string& line) {
    if (!line.empty() && line.back() == '\r') return line.substr(0, line.size() - 1);
    return line;
}

bool ReadCoordinate(const std::string& field, int& value) {
    size_t begin = 0, end = field.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(field[begin]))) begin++;
    while (end > begin && std::isspace(static_cast<unsigned char>(field[end - 1]))) end--;
    std::string digits = field.substr(begin, end - begin);
    if (digits.empty()) return false;
    size_t first = (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
    // At most seven digits after the sign keeps atoi within int: "99999999999" has eleven digits
    // and is refused. On any refusal, value is left as it was.
    if (first == digits.size() || digits.size() - first > 7) return false;   // a map is not that big
    for (size_t i = first; i < digits.size(); i++)
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return false;
    value = std::atoi(digits.c_str());
    return true;
}
