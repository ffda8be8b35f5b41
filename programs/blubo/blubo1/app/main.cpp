// blubo1: pairs of coloured blobs fall into the well; four or more of one colour
// that touch disappear. One player alone, or two side by side who punish each
// other with rows of stones.
#include <ctime>
#include <Vantor.h>
#include "game.h"
#include "groups.h"
#include "screen.h"

int DrawRandom() { return RandomNumber(); }

void TryKeyOn(Side& side, int key) {
    TryKey(side.board, side.current, key, side.player,
           [&side](const Pair& at) { ShowDropRow(at, side.board, side.player); });
}

void LandSide(Side& side, Board& opponent) {
    LandPair(side.board, side.current, side.score, opponent);
    side.current = side.next;
    side.next = NewPair(DrawRandom);
}

namespace {

int AskPlayers() {
    DrawString(80, 200, "BLUBO-BLUBO", Red);
    DrawString(80, 300, "NB-Joueurs?", Red);
    for (;;) {
        int key = GetKey();
        if (key == '1' || key == '2') return key - '0';
    }
}

void ShowEnd(int players) {
    FillRect(40, 180, players == 1 ? 100 : 150, 60, White);
    DrawString(80, 200, "FIN", Red);
    GetKey();
}

}  // namespace

int main() {
    SeedRandom(static_cast<unsigned>(time(nullptr)));
    OpenWindow(600, 440);

    Game game;
    game.players = AskPlayers();
    ClearWindow();
    game.level = 1;
    game.delay = 300;
    game.goOn = true;
    game.one.player = 1;
    game.two.player = 2;
    game.one.score = 0;
    game.two.score = 0;
    ClearBoard(game.one.board);
    ClearBoard(game.two.board);
    game.one.current = NewPair(DrawRandom);
    game.one.next = NewPair(DrawRandom);
    game.two.current = NewPair(DrawRandom);
    game.two.next = NewPair(DrawRandom);

    if (game.players == 1)
        PlayOnePlayer(game);
    else
        PlayTwoPlayers(game);

    ShowEnd(game.players);
    TerminateVantor(true);
    return 0;
}
