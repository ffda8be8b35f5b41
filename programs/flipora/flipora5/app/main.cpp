// flipora5: a person plays black with the mouse against the computer, which
// plays white looking one move ahead. Red dots show the legal squares.
#include <Vantor.h>

#include "board_view.h"
#include "game.h"
#include "screen_layout.h"

using namespace flipora5;

int main() {
    OpenWindow(WindowWidth, WindowHeight);
    BoardView view;
    Game game(view);
    view.DrawBoard();
    game.InitBoard();
    game.HumanVsComputerLoop();
    // Nobody can move: the final position and the result stay until the
    // window is closed, which ends the program. Presses change nothing.
    for (;;) {
        int x, y;
        GetMouse(x, y);
    }
}
