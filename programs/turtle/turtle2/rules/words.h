// Reading a command file as a list of blank-separated words.
#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

using Words = std::vector<std::string>;

// A command file holds at most this many words.
const int kMaxWords = 10000;

// A command file holds at most this many bytes (1 MiB): the files shipped in
// Logo3/ hold less than 1 kB each, and 10000 words of a hundred bytes fit.
constexpr long kMaxCommandFileBytes = 1L << 20;

// Reads the words of the stream, past a byte-order mark at its start, echoing
// each one followed by a blank, then an end of line. At `max` words the reading
// stops with "Le ficher est trop grand".
Words ReadWords(std::istream& in, std::ostream& echo, int max = kMaxWords);

// The same for a file; a file that cannot be opened, or is no regular file (a
// folder, a named pipe, a device: refused without waiting on it or reading
// it), gives an empty line and no words. A file larger than
// kMaxCommandFileBytes gives "Le ficher est trop grand" and no words, before
// any of it is read.
Words ReadWords(const std::string& path, std::ostream& echo, int max = kMaxWords);
