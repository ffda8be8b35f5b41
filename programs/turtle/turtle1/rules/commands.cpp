/*
 * Each handler copies its keyword for error messages, moves `position` past the keyword, reads its
 * arguments, and then calls the turtle. The argument readers of arguments.h may run value
 * functions, which is why `speed` and `procedures` are passed through. A command that has no
 * argument moves past its keyword alone. A turtle call that refuses a move becomes a CommandStop
 * with kTooFar.
 */
#include "commands.h"

#include "arguments.h"
#include "command_error.h"

// Each command with an argument reads it right after the separator that follows
// its keyword, and leaves the position past the separator after the argument.

int ForwardCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const std::string command = words[position];
    // Skips the keyword and the separator after it, so that `position` lands on the argument. For
    // example, with "avance" at index 0, the argument is read from index 2.
    position += 2;
    // Forward returns false without moving or drawing when the end point is past kFarthest on
    // either axis, so the file stops with the turtle where it was.
    if (!turtle.Forward(ReadDoubleArgument(turtle, words, position, speed, procedures, command)))
        throw CommandStop(message::kTooFar);
    return 0;
}

int BackCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const std::string command = words[position];
    position += 2;
    if (!turtle.Back(ReadDoubleArgument(turtle, words, position, speed, procedures, command)))
        throw CommandStop(message::kTooFar);
    return 0;
}

int TurnRightCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const std::string command = words[position];
    position += 2;
    // Turns take whole degrees: the argument is read as an int.
    turtle.TurnRight(ReadIntArgument(turtle, words, position, speed, procedures, command));
    return 0;
}

int TurnLeftCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const std::string command = words[position];
    position += 2;
    turtle.TurnLeft(ReadIntArgument(turtle, words, position, speed, procedures, command));
    return 0;
}

int SetPositionCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const std::string command = words[position];
    position += 2;
    // x and y follow each other with no separator between them.
    double x = ReadDoubleArgument(turtle, words, position, speed, procedures, command);
    // The reader moved past x and the word after it, which is y itself. For example, with x at
    // index 2, the reader leaves `position` at 4; stepping back to 3 lands on y.
    --position;
    double y = ReadDoubleArgument(turtle, words, position, speed, procedures, command);
    // Checked before the move, so a refused point leaves the turtle where it was.
    if (!ReachablePosition(x, y)) throw CommandStop(message::kTooFar);
    turtle.SetPosition(x, y);
    return 0;
}

int SetHeadingCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const std::string command = words[position];
    position += 2;
    turtle.SetHeading(ReadIntArgument(turtle, words, position, speed, procedures, command));
    return 0;
}

int SetColourCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    const std::string command = words[position];
    position += 2;
    turtle.SetColour(ReadColourArgument(turtle, words, position, speed, procedures, command));
    return 0;
}

int ShowCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    // Only the keyword is consumed; the rest of a top-level line is ignored by RunLine.
    ++position;
    turtle.Show();
    return 0;
}

int HideCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    ++position;
    turtle.Hide();
    return 0;
}

int PenUpCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    ++position;
    turtle.PenUp();
    return 0;
}

int PenDownCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    ++position;
    turtle.PenDown();
    return 0;
}

int ClearCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    ++position;
    turtle.ClearScreen();
    return 0;
}

int PauseCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures) {
    ++position;
    turtle.Screen().WaitClick();
    return 0;
}
