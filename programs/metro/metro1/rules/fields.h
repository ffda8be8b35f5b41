// The seven ':'-separated fields of a network record.
#pragma once
#include <string>

// Field k of a record line (k = 1..7): the text between the (k-1)-th and the k-th
// ':'; the seventh runs to the end of the line. Empty for a comment line (first
// character '#') and for a field the line does not have.
std::string Field(const std::string& line, int k);
std::string Field1(const std::string& line);
std::string Field2(const std::string& line);
std::string Field3(const std::string& line);
std::string Field4(const std::string& line);
std::string Field5(const std::string& line);
std::string Field6(const std::string& line);
std::string Field7(const std::string& line);

// A line as read from the file, less the carriage return a file written on
// Windows leaves at its end (it would otherwise end the last field, and a name
// with it would differ from the same name elsewhere).
std::string WithoutLineEnd(const std::string& line);

// The whole number a coordinate field holds, blanks around it allowed; false when
// the field is empty, holds anything else, or is too large for a coordinate.
bool ReadCoordinate(const std::string& field, int& value);
