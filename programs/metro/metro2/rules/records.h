// Reading one line of the network file as a record of seven ':'-separated fields.
#pragma once
#include <string>

// A line as read from the file, less the carriage return that ends every line
// of a file written on Windows.
std::string WithoutLineEnd(const std::string& line);

// The separators of a record: t[0..5] the positions of its first six ':', t[6]
// the position of the first blank after the sixth (the line's length when there
// is none), so that the seventh field ends at its first blank.
struct Separators {
    size_t t[7];
};

// Whether the line is a record: not a comment ('#' first) and holding the six
// ':' every field needs. An empty line is no record either.
bool IsRecord(const std::string& line);

// The separators of a record (IsRecord must hold).
Separators FindSeparators(const std::string& line);

// Field k (1..7) of a record: the text strictly between separators k-1 and k.
std::string FieldOf(const std::string& line, const Separators& s, int k);

// The number at the start of a text, read through a string stream (0 when there is none).
int StrToInt(const std::string& text);
double StrToDouble(const std::string& text);
