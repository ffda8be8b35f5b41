/*
 * Runs two-player matches in which both sides' pairs fall one row at a time together. The keys
 * polled during a step are offered to both sides. When either pair is blocked, each side whose own
 * pair can no longer fall lands it, and the other keeps falling in the next pass. Each match
 * starts from cleared boards and zero scores, and afterwards the players are asked on the console
 * whether to continue.
 */
#include <iostream>
#include <Vantor.h>
#include "answer.h"
#include "game.h"
#include "groups.h"
#include "outcome.h"
#include "pace.h"
#include "screen.h"

namespace {

// At most this many keys are taken per row of fall; PollKey returning 0 means no key waits.
constexpr int KeyPollsPerStep = 16;

// Both pairs go down one row together; every key is tried for both players.
void FallStepBoth(Game& game) {
    ErasePair(game.one.current, 1);
    ErasePair(game.two.current, 2);
    for (int poll = 0; poll < KeyPollsPerStep; ++poll) {
        int key = PollKey();
        if (!key) continue;
        // Each key goes to both sides; the side's player number decides whether it acts on it.
        TryKeyOn(game.one, key);
        TryKeyOn(game.two, key);
    }
    for (Side* side : {&game.one, &game.two}) {
        side->current.row += 1;
        DrawPairWindow(side->current, side->board, side->player);
    }
    SleepMs(game.delay);
}

// The checks run in order and short-circuit: the first one that fails ends the match, and the
// later checks and their messages are skipped. Player 1's loss is checked at the end of each pass
// in PlayMatch instead.
bool MatchGoesOn(Game& game) {
    return CheckVictory(game.one.score, game.level, 1, ShowMessage) && CheckLoss(game.two.board, 2, ShowMessage) &&
           CheckVictory(game.two.score, game.level, 2, ShowMessage);
}

void PlayMatch(Game& game) {
    if (!CheckLoss(game.one.board, 1, ShowMessage)) return;
    for (;;) {
        if (!MatchGoesOn(game)) return;
        DrawPanel(game.one.board, game.one.score, game.delay, game.level, game.one.next, 1);
        DrawPanel(game.two.board, game.two.score, game.delay, game.level, game.two.next, 2);
        // The fall stops as soon as either side's pair is blocked.
        while (PairCanFall(game.one.board, game.one.current) && PairCanFall(game.two.board, game.two.current))
            FallStepBoth(game);
        game.delay = NextDelay(game.delay, game.level);
        FlushEvents();  // keys typed during the landing are lost
        // A pair that can still fall keeps its place and goes on in the next pass.
        if (!PairCanFall(game.one.board, game.one.current)) LandSide(game.one, game.two.board);
        // Side one lands first, so whatever its landing does to board two is already there when
        // side two's pair lands.
        if (!PairCanFall(game.two.board, game.two.current)) LandSide(game.two, game.one.board);
        if (!CheckLoss(game.one.board, 1, ShowMessage)) return;
    }
}

}  // namespace

void PlayTwoPlayers(Game& game) {
    while (game.level <= LastLevel && game.goOn) {
        ClearBoard(game.one.board);
        ClearBoard(game.two.board);
        // These clear the message areas of both halves, whose x positions differ by the 300 of
        // SideX.
        FillRect(40, 180, 160, 60, White);
        FillRect(340, 180, 160, 60, White);
        game.one.score = 0;
        game.two.score = 0;
        game.delay = StartDelay;
        PlayMatch(game);
        FillRect(40, 180, 150, 60, Yellow);
        DrawString(80, 200, "Continuer?", Red);
        // The answer is read from the console, not from the window's keys.
        if (AnswerStops(std::cin)) game.goOn = false;
    }
}
