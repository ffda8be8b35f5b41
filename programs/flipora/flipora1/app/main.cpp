// flipora1: the disc-flipping game for two people sharing the mouse. White
// moves first; hints show where the side to move may play.
#include <Vantor.h>

#include "board_view.h"
#include "game.h"
#include "screen_layout.h"

using namespace flipora1;

int main() {
    OpenWindow(WindowWidth, WindowHeight);
    BoardView view;
    Game plateau_de_jeu(view);
    DrawBoard();
    plateau_de_jeu.InitBoard();
    plateau_de_jeu.TwoPlayerLoop();
    // Neither side can move: the result stays on the screen until the window
    // is closed, which ends the program. Presses meanwhile change nothing.
    for (;;) {
        int x, y;
        GetMouse(x, y);
    }
}
