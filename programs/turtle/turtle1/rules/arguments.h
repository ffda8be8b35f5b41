// Arguments of commands: plain words or value functions ("dcap", "loop", "hasard").
#pragma once
#include <functional>
#include <string>

#include "tables.h"

// Reads the argument expression at `position` as the type a command needs and
// moves the position past it and past the separator word that follows it.
// `command` names the command in the message of a missing argument.
double ReadDoubleArgument(Turtle& turtle, const Words& words, int& position, const std::string& speed,
                          ProcedureTable& procedures, const std::string& command);
int ReadIntArgument(Turtle& turtle, const Words& words, int& position, const std::string& speed,
                    ProcedureTable& procedures, const std::string& command);
TurtleColour ReadColourArgument(Turtle& turtle, const Words& words, int& position, const std::string& speed,
                                ProcedureTable& procedures, const std::string& command);

// Stops the file when the word a command needs at `position` is past the end of its line.
void RequireWord(const Words& words, int position, const std::string& command);

// Value functions.
int HeadingValue(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int LoopValue(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int Random(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);

// Where "hasard" draws its numbers: next() gives 0..32767, seed() starts a
// sequence. The first use of "hasard" in the process seeds it with the time.
// Setting a source forgets whether it was seeded.
void SetRandomSource(std::function<int()> next, std::function<void(unsigned)> seed);
