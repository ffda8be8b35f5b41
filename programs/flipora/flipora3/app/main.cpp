// flipora3: a person (white) against the computer (black), which searches
// nine moves deep. The person moves first; passes are silent.
#include <iostream>

#include <Vantor.h>

#include "board_view.h"
#include "game.h"
#include "messages.h"
#include "screen_layout.h"

using namespace flipora3;

int main() {
    for (const char* line : kOpeningLines) std::cout << line << std::endl;

    OpenWindow(WindowWidth, WindowHeight);
    DrawString(WelcomePlace.x, WelcomePlace.y, WelcomeLine, Red);
    SleepMs(WelcomeMilliseconds);
    DrawString(HumanLabelPlace.x, HumanLabelPlace.y, HumanLabel, Black);
    DrawString(ComputerLabelPlace.x, ComputerLabelPlace.y, ComputerLabel, Black);

    BoardView view;
    Game game(view);
    view.DrawBoard(game.Position());
    game.Play();

    TerminateVantor(true);
    return 0;
}
