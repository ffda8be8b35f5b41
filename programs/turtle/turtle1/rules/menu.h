// The console side of the program: the menu of command files and their text.
#pragma once
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The menu's entries, numbered from 0; the last one, "quitter", has no file.
const std::vector<std::string>& MenuNames();

// "Choisissez votre fichier:" and one line per entry.
void PrintMenu(std::ostream& out);

// Asks "?: " until the answer is a number of the menu. An answer that is not a
// number is thrown away with the rest of its line; a second number on a line is
// the next answer. Returns -1 at the end of input, and when no answer has come
// within kAnswerInputBytes (bounded_input.h): the input is then taken as ended.
int AskChoice(std::istream& in, std::ostream& out);

// "Logo/<name>.txt" for an entry of the menu.
std::string CommandFilePath(int choice);

// A command file holds at most this many bytes (1 MiB): the files shipped in
// Logo/ hold less than 2 kB each, and the whole file is read before it runs.
constexpr long kMaxCommandFileBytes = 1L << 20;

// The command file opened for reading, or nullptr when it cannot be opened or
// is no regular file (a folder, a named pipe, a device, or a link to one is
// refused at once, without waiting on it or reading it). A file larger than
// kMaxCommandFileBytes is refused before it is read, with a line on `out`
// that says so.
std::unique_ptr<std::istream> OpenCommandFile(const std::string& path, std::ostream& out);

// Reads a command file's lines, echoing each one as it is read. A file that ends
// with a line break gives one last empty line. A byte-order mark at the start
// is skipped, and CR LF and a lone CR end a line like LF.
std::vector<std::string> ReadProgramText(std::istream& in, std::ostream& echo);
