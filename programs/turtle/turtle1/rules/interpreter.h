// Running a command file: one command per line, each line followed by a pause.
#pragma once
#include <string>
#include <vector>

#include "tables.h"

// Runs one line: only its first command (with its block or body) runs; the rest
// of the line is ignored. A line of a single word that is no command is skipped.
// Throws CommandError when the file cannot go on.
void RunLine(Turtle& turtle, const std::string& line, const std::string& speed, ProcedureTable& procedures);

// Runs the lines in order, pausing after each one, skipped lines included.
void RunProgramText(Turtle& turtle, const std::vector<std::string>& lines, const std::string& speed,
                    ProcedureTable& procedures);
