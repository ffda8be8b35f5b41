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

// Asks "?: " until the answer is a number of the menu. An answer that is not a
// number is thrown away with the rest of its line; a second number on a line is
// the next answer. Returns -1 at the end of input, and when no answer has come
// within kAnswerInputBytes (bounded_input.h): the input is then taken as ended.
int AskChoice(std::istream& in, std::ostream& out);

// "Logo3/<name>.txt" for an entry of the menu.
std::string CommandFilePath(int choice);
