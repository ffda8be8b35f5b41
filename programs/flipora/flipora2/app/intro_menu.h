// The start picture: the player chooses how the game is played, or quits.
#pragma once
#include "screen_layout.h"

// Shows the start picture and waits for a press on one of its zones; presses
// elsewhere are ignored. The quit zone ends the process with exit code 0.
flipora2::MenuChoice IntroMenu();
