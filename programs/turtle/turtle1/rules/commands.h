// The commands that drive the turtle.
#pragma once
#include "tables.h"

int ForwardCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int BackCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int TurnRightCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int TurnLeftCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int SetPositionCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int ShowCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int HideCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int PenUpCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int PenDownCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int SetHeadingCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int SetColourCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int ClearCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
int PauseCommand(Turtle& turtle, Words words, int& position, std::string speed, ProcedureTable& procedures);
