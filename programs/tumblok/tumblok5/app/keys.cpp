#include "keys.h"

#include <Vantor.h>

#include <ctime>

#include "counters.h"
#include "screen.h"

int ReadKey() {
    for (;;) {
        Event ev;
        GetEvent(1, ev);
        if (ev.type == KeyDown)
            return ev.key;
        if (ev.type == NoEvent)
            return 0;
    }
}

void Pause(const Piece& piece) {
    ShowPauseWord();
    BlinkPiece(piece);
    // A P press queues its key code, then its character: the character must
    // not end the pause it started.
    int key = ReadKey();
    if (IsPauseCharacter(key))
        key = 0;
    while (key == 0) {
        SleepMs(25);
        key = ReadKey();
    }
    BlinkPiece(piece);
    WipePauseWord();
}

int RandomPiece(int n) {
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    return RandomNumber() % n;
}
