// Running a command word, framed by the lines that tell the console about it.
#pragma once
#include <functional>
#include <ostream>
#include <string>

#include "missing_files.h"

// Runs a command line through the command interpreter and waits for it; its
// result is not looked at (the command tells the user itself what went wrong).
using Shell = std::function<void(const std::string& commandLine)>;

// The command line that runs the command word of that name in folder: the
// word's path, quoted so that the interpreter takes every character of the
// folder's name as it is (':', spaces, quotes, '$' and the like included) and
// looks the word up nowhere else. An empty folder stands for the working
// directory.
std::string CommandLineFor(const std::string& folder, const std::string& word);

// The path of the command word of that name in folder (the working directory
// for an empty folder).
std::string WordPath(const std::string& folder, const std::string& word);

// Prints the opening lines, runs word from folder, prints the closing lines.
// The lines are flushed before the command starts, so its own output comes
// after them. A word that is not in the folder is not handed to the
// interpreter: one line on err names it instead.
void RunCommandWord(const std::string& word, const std::string& folder, std::ostream& out, std::ostream& err,
                    const FileExists& there, const Shell& shell);
