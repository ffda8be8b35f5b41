/*
 * Each table is a function-local static, built on its first call and shared afterwards. All
 * lookups use std::map, so a word matches only when it is spelled exactly as a key, with the same
 * case.
 */
#include "tables.h"

#include "arguments.h"
#include "blocks.h"
#include "commands.h"

const CommandTable& TheCommandTable() {
    // Long and short forms of a keyword map to the same handler. A word missing from this map
    // stops the file when it opens a line of several words or appears inside a repeat block.
    static const CommandTable table = {
        {"avance", ForwardCommand},       {"av", ForwardCommand},
        {"recule", BackCommand},          {"rec", BackCommand},
        {"tournedroite", TurnRightCommand}, {"td", TurnRightCommand}, {"droite", TurnRightCommand},
        {"tournegauche", TurnLeftCommand}, {"tg", TurnLeftCommand},  {"gauche", TurnLeftCommand},
        {"fposition", SetPositionCommand}, {"fpos", SetPositionCommand},
        {"montretortue", ShowCommand},    {"mt", ShowCommand},
        {"cachetortue", HideCommand},     {"ct", HideCommand},
        {"levecrayon", PenUpCommand},     {"lc", PenUpCommand},
        {"baissecrayon", PenDownCommand}, {"bc", PenDownCommand},
        {"fangle", SetHeadingCommand},    {"fcap", SetHeadingCommand},
        {"fcouleur", SetColourCommand},   {"fcc", SetColourCommand},
        {"ve", ClearCommand},             {"videecran", ClearCommand},
        {"pause", PauseCommand},
        {"repete", Repeat},               {"rep", Repeat},
        {"pour", DefineCommand},
        {"execute", ExecuteCommand},      {"ex", ExecuteCommand},         {"exe", ExecuteCommand},
    };
    return table;
}

const ArgumentTable& TheArgumentTable() {
    // The words that may stand where a command expects an argument, each giving a value instead of
    // a command.
    static const ArgumentTable table = {
        {"dangle", HeadingValue}, {"dcap", HeadingValue}, {"hasard", Random}, {"loop", LoopValue}};
    return table;
}

const SpeedTable& TheSpeedTable() {
    // Pause lengths, passed to the screen's Pause after each command or line. For example,
    // kFileSpeed "tres_rapide" gives 20.
    static const SpeedTable table = {{"lent", 400},       {"l", 400}, {"normal", 200},    {"n", 200},
                                     {"rapide", 100},     {"r", 100}, {"tres_rapide", 20}, {"tr", 20},
                                     {"instantane", 0},   {"i", 0}};
    return table;
}

const ColourTable& TheColourTable() {
    // Keys are matched exactly, so each colour is listed lowercase, capitalised and in upper case,
    // plus a digit. "rOUGE" matches none of them.
    static const ColourTable table = {
        {"bleu", kTurtleBlue},   {"Bleu", kTurtleBlue},   {"BLEU", kTurtleBlue},   {"1", kTurtleBlue},
        {"vert", kTurtleGreen},  {"Vert", kTurtleGreen},  {"VERT", kTurtleGreen},  {"2", kTurtleGreen},
        {"blanc", kTurtleWhite}, {"Blanc", kTurtleWhite}, {"BLANC", kTurtleWhite}, {"3", kTurtleWhite},
        {"noir", kTurtleBlack},  {"Noir", kTurtleBlack},  {"NOIR", kTurtleBlack},  {"4", kTurtleBlack},
        {"jaune", kTurtleYellow}, {"Jaune", kTurtleYellow}, {"JAUNE", kTurtleYellow}, {"5", kTurtleYellow},
        {"rouge", kTurtleRed},   {"Rouge", kTurtleRed},   {"ROUGE", kTurtleRed},   {"6", kTurtleRed},
    };
    return table;
}

// An unknown speed gives 0, the same as "instantane": there is no pause, and no error.
int PauseFor(const std::string& speed) {
    auto it = TheSpeedTable().find(speed);
    return it == TheSpeedTable().end() ? 0 : it->second;
}
