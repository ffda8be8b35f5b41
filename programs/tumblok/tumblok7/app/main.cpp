// tumblok7: pieces enter a black well in a random column; the arrows move them,
// B and N turn them; the fall quickens as the score grows.
#include <Vantor.h>

#include <ctime>

#include "play.h"
#include "screen.h"

namespace {

// The first queued key press, or 0; then the rest of the queue is thrown
// away, so that at most one key acts per poll.
int ReadKey() {
    Event ev;
    int key = 0;
    for (;;) {
        GetEvent(0, ev);
        if (ev.type == KeyDown) {
            key = ev.key;
            break;
        }
        if (ev.type == NoEvent)
            break;
    }
    do
        GetEvent(0, ev);
    while (ev.type != NoEvent);
    return key;
}

void NewPiece(Play& play) {
    int x = EntryColumn(RandomNumber());
    int k = EntryShape(RandomNumber());
    play.NewPiece(x, k);
    DrawPiece(play.piece);
}

// Redraws what a key or a step changed: the piece moved, or the well it settled in.
void Show(const Play& play, const Piece& before, bool changed) {
    if (!changed)
        return;
    if (play.settled) {
        DrawWell(play.well);
        return;
    }
    ErasePiece(before);
    DrawPiece(play.piece);
}

}  // namespace

int main() {
    OpenWindow(WindowWidth, WindowHeight);
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    Play play;
    DrawWell(play.well);
    NewPiece(play);
    Click();

    do {
        ShowScore(play.score);
        int polls = PollsForScore(play.score);
        if (play.settled)
            NewPiece(play);
        for (int poll = 0; poll < polls; ++poll) {
            int key = ReadKey();
            Piece before = play.piece;
            Show(play, before, play.HandleKey(key));
            SleepMs(PollMs);
        }
        Piece before = play.piece;
        bool wasSettled = play.settled;
        if (play.FallStep()) {
            if (!wasSettled)
                DrawWell(play.well);
            play.ExamineRows([&play] { DrawWell(play.well); });
        } else {
            Show(play, before, true);
        }
    } while (!play.Over());

    ShowGameOver();
    TerminateVantor(true);
    return 0;
}
