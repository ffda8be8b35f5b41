// The console menu of command files.
#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The menu's entries, numbered from 0; the last one ends the program.
const std::vector<std::string>& MenuNames();
const int kQuitChoice = 12;

// "Choisissez votre fichier:" and one line per entry.
void PrintMenu(std::ostream& out);

// Asks "?: " until the answer is a number of the menu. An answer is a line,
// read within the bounds of answer_line.h: its first number counts, and a line
// that does not start with one is thrown away. Returns -1 at the end of input.
int AskChoice(std::istream& in, std::ostream& out);

// "Logo3/<name>.txt" for an entry of the menu.
std::string CommandFilePath(int choice);
