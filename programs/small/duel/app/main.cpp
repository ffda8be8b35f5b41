// duel: ten games of a two-player gravity duel in a 512 by 512 window.
#include <Vantor.h>

#include <ctime>

#include "duel_game.h"
#include "window_screen.h"

int main() {
    SeedRandom(unsigned(time(nullptr)));
    OpenWindow(DuelWindowSize, DuelWindowSize);
    WindowScreen screen;
    PlayDuel(screen, RandomNumber);
    TerminateVantor(true);
    return 0;
}
