// flipora4: a person (black) against the computer (white), which searches
// three moves ahead, ten near the end. A button beside the board shows or
// hides the legal squares; the console keeps the counts.
#include <Vantor.h>

#include "board_view.h"
#include "game.h"
#include "screen_layout.h"

using namespace flipora4;

int main() {
    BoardView view;
    Game game(view);
    game.Start();

    Window window = OpenWindow(WindowWidth, WindowHeight);
    ShowWindow(window, 0);
    game.DrawStart();
    game.Play();

    TerminateVantor(true);
    return 0;
}
