// flipora2: the disc-flipping game with pictures. A start picture chooses
// the mode: the computer against itself, two people, or a person (black)
// against the computer at three strengths.
#include <cstdlib>

#include <Vantor.h>

#include "board_view.h"
#include "game.h"
#include "intro_menu.h"
#include "screen_layout.h"

using namespace flipora2;

int main() {
    OpenWindow(WindowWidth, WindowHeight);
    const MenuChoice mode = IntroMenu();
    DrawBoard();
    BoardView view;
    Game game(view);
    game.InitGame();
    game.PlaceStartingDiscs();
    if (game.Play(mode)) {
        // The result stays on the screen until a click; the game's end is
        // reported with exit code 1, as the game has always done.
        Click();
        std::exit(1);
    }
    TerminateVantor(true);
    return 0;
}
