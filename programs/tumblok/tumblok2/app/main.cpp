// tumblok2: pieces enter from above a well of 9 columns; the game counts the
// single, double, triple and four-row clears and scores them; at the end the
// player answers O to play again or N to stop.
#include <Vantor.h>

#include "play.h"
#include "screen.h"

int main() {
    OpenWindow(WindowWidth, WindowHeight);
    while (PlayGameAndAsk()) {
    }
    TerminateVantor(true);
    return 0;
}
