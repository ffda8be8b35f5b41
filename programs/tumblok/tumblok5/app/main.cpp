// tumblok5: pick a level, play until a settled cell reaches row 2, then play
// again (O) or watch the rocket leave (N).
#include <Vantor.h>

#include <string>

#include "counters.h"
#include "game.h"
#include "keys.h"
#include "rocket.h"
#include "screen.h"

namespace {

const int BlinkMs = 20;

void DrawMenuBox() {
    FillRect(54, 135, 189, 81, White);
}

// The level menu: up and down arrows choose 0..20, the number blinks, Enter starts.
int ChooseLevel() {
    DrawMenuBox();
    DrawString(81, 102, "choisissez votre niveau avec les flèches", Black);
    DrawString(81, 132, "puis faîtes ENTREE", Black);
    DrawString(81, 162, "niveau (0 -> 20)", Black);
    int level = 0;
    int key;
    do {
        key = ReadKey();
        level = MenuLevel(level, key);
        std::string text = std::to_string(level);
        DrawString(135, 189, text, Black);
        SleepMs(BlinkMs);
        DrawString(135, 189, text, White);
    } while (key != KeyStartGame);
    return level;
}

// "PERDU" and the question; true for O (again), false for N.
bool AskAgain() {
    DrawMenuBox();
    DrawString(108, 162, "  PERDU", Black);
    DrawString(108, 189, "rejouer\tO/N", Black);
    for (;;) {
        int key = ReadKey();
        if (key == KeyAgain)
            return true;
        if (key == KeyStop)
            return false;
    }
}

}  // namespace

int main() {
    OpenWindow(WindowWidth, WindowHeight);
    do {
        int level = ChooseLevel();
        DrawGameScreen();
        PlayGame(level);
    } while (AskAgain());
    LaunchRocket();
    TerminateVantor(true);
    return 0;
}
