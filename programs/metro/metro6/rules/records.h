// Reading the lines of the network file.
#pragma once
#include <string>
#include <vector>

// A line as read from the file, less the carriage return that ends every line
// of a file written on Windows.
std::string WithoutLineEnd(const std::string& line);

// Whether the line is a record: not a comment ('#' first) and holding the four
// ':' that the name and both coordinates need. An empty line is no record.
bool IsRecord(const std::string& line);

// The first `count` texts of the line, each read up to the next ':' (or the end).
std::vector<std::string> ReadFields(const std::string& line, int count);

// The whole number at the start of a text, after blanks and an optional sign;
// 0 when there is none. Numbers beyond an int stop at its limits.
int TextToInt(const std::string& text);
