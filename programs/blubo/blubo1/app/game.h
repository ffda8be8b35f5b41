// The course of a blubo1 game: matches at rising levels, for one or two players.
#pragma once
#include "board.h"
#include "pair.h"

// What belongs to one player: the well, the score and the pairs.
struct Side {
    int player;  // 1 or 2: decides the keys and the half of the window
    Board board;
    int score;
    Pair current, next;
};

struct Game {
    int players;
    int level;
    int delay;  // milliseconds of pause after each fall step
    Side one, two;
    bool goOn;  // two players only: cleared when they answer "n" to "Continuer?"
};

// The pair colours come from the library's generator, seeded once at the start.
int DrawRandom();

// Tries a key on the side's falling pair; a drop is shown row by row.
void TryKeyOn(Side& side, int key);

// A pair has come to rest: it joins the well, groups go, and the next pair comes.
void LandSide(Side& side, Board& opponent);

void PlayOnePlayer(Game& game);
void PlayTwoPlayers(Game& game);
