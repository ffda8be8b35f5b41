/*
 * RunLine looks up only the first word of a line and lets that command's handler consume what it
 * needs. RunProgramText runs the lines in order, pausing by the speed after each one.
 */
#include "interpreter.h"

#include "command_error.h"

void RunLine(Turtle& turtle, const std::string& line, const std::string& speed, ProcedureTable& procedures) {
    Words words = SplitWords(line);
    int position = 0;
    auto handler = TheCommandTable().find(words[0]);
    if (handler != TheCommandTable().end()) {
        handler->second(turtle, words, position, speed, procedures);
        return;
    }
    // One extraction is an empty line or a lone word: nothing to run.
    if (words.size() == 1) return;
    // A line of several words whose first word is no command stops the whole file.
    throw CommandStop(message::kUnknownFunction);
}

void RunProgramText(Turtle& turtle, const std::vector<std::string>& lines, const std::string& speed,
                    ProcedureTable& procedures) {
    for (const std::string& line : lines) {
        RunLine(turtle, line, speed, procedures);
        turtle.Screen().Pause(PauseFor(speed));
    }
}
