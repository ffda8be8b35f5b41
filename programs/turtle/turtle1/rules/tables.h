// The vocabulary of the language: keyword, argument, speed and colour tables,
// and the procedures a command file defines.
#pragma once
#include <map>
#include <string>

#include "turtle.h"
#include "words.h"

using ProcedureTable = std::map<std::string, Words>;

// Commands and value functions share one signature: on entry `position` is the
// index of the handler's own word, on return the first word it did not consume.
// Value functions return their value; commands return nothing of use.
using CommandHandler = int (*)(Turtle& turtle, const Words& words, int& position, const std::string& speed,
                               ProcedureTable& procedures);

using CommandTable = std::map<std::string, CommandHandler>;
using ArgumentTable = std::map<std::string, CommandHandler>;
using SpeedTable = std::map<std::string, int>;
using ColourTable = std::map<std::string, TurtleColour>;

const CommandTable& TheCommandTable();
const ArgumentTable& TheArgumentTable();
const SpeedTable& TheSpeedTable();
const ColourTable& TheColourTable();

// Every file runs at this speed; no command changes it.
const char* const kFileSpeed = "tres_rapide";

// Pause after each command or line at the given speed.
int PauseFor(const std::string& speed);
