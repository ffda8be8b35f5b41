#include <Vantor.h>
#include "game.h"
#include "groups.h"
#include "outcome.h"
#include "pace.h"
#include "screen.h"

namespace {

constexpr int KeyPollsPerStep = 10;

// One row of fall: the keys waiting are tried, the pair goes down and is shown.
void FallStep(Side& side, int delay) {
    ErasePair(side.current, side.player);
    for (int poll = 0; poll < KeyPollsPerStep; ++poll) {
        int key = PollKey();
        if (key) TryKeyOn(side, key);
    }
    side.current.row += 1;
    DrawPairWindow(side.current, side.board, side.player);
    SleepMs(delay);
}

}  // namespace

// Player 1 alone; board 2 only takes the punishments and is never shown.
// A lost match leaves the top row full, so the next pass sees it again and ends the game.
void PlayOnePlayer(Game& game) {
    Side& me = game.one;
    while (game.level <= LastLevel) {
        if (!CheckLoss(me.board, me.player, ShowMessage)) return;
        ClearBoard(me.board);
        FillRect(40, 180, 160, 60, White);
        me.score = 0;
        game.delay = StartDelay;
        if (!CheckLoss(me.board, me.player, ShowMessage)) continue;
        for (;;) {
            if (!CheckVictory(me.score, game.level, me.player, ShowMessage)) break;
            me.next = NewPair(DrawRandom);
            DrawPanel(me.board, me.score, game.delay, game.level, me.next, me.player);
            while (PairCanFall(me.board, me.current)) FallStep(me, game.delay);
            game.delay = NextDelay(game.delay, game.level);
            FlushEvents();  // keys typed during the landing are lost
            LandPair(me.board, me.current, me.score, game.two.board);
            if (FloorRisesAt(game.delay)) RaiseFloor(me.board);
            me.current = me.next;
            if (!CheckLoss(me.board, me.player, ShowMessage)) break;
        }
    }
}
