// Splitting a line of a command file into words.
#pragma once
#include <string>
#include <vector>

using Words = std::vector<std::string>;

// Words are maximal runs of non-white-space characters, extracted one after
// another until the end of the line. An extraction that finds only white space
// still yields one empty word, so an empty line gives {""}, "a b" gives
// {"a", "b"} and "a " gives {"a", ""}.
Words SplitWords(const std::string& line);

