// Running a command word, framed by the lines that tell the console about it.
#pragma once
#include <functional>
#include <ostream>
#include <string>

// Runs a command through the command interpreter and waits for it; its result
// is not looked at (the command tells the user itself what went wrong).
using Shell = std::function<void(const std::string& command)>;

// Prints the opening lines, runs word, prints the closing lines. The lines are
// flushed before the command starts, so its own output comes after them.
void RunCommandWord(const std::string& word, std::ostream& out, const Shell& shell);
