// The commands that drive the turtle.
#pragma once
#include "tables.h"

// Every handler has the CommandHandler signature of tables.h, so TheCommandTable can map each
// keyword and its short forms to it. On entry `position` is the keyword's index.
int ForwardCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int BackCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
// The turn is a whole number of degrees, read as an int argument.
int TurnRightCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int TurnLeftCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
// Takes x then y, with no separator between them, and stops the file with kTooFar before moving
// when either lies past kFarthest.
int SetPositionCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int ShowCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int HideCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int PenUpCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int PenDownCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int SetHeadingCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
// The colour word is read by ReadColourArgument; TheColourTable lists the names it can match.
int SetColourCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
int ClearCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
// Waits on the screen's WaitClick before the next command runs.
int PauseCommand(Turtle& turtle, const Words& words, int& position, const std::string& speed, ProcedureTable& procedures);
