// The course of the duel: ten games, each on new discs, the players shooting
// in turn, the left one first. What it shows and the clicks it waits for go
// through a screen, so that whole games also run without a window.
#pragma once
#include "flight.h"

const int GameCount = 10;
const int MaxTurns = 100;
const int FramePauseMs = 50;

class DuelScreen {
public:
    virtual ~DuelScreen() = default;
    virtual void Clear() = 0;
    virtual void FillDisc(int x, int y, int w, int h, Paint colour) = 0;  // in the box of top left (x, y)
    virtual void Line(int x1, int y1, int x2, int y2, Paint colour) = 0;
    virtual void Text(int x, int y, const char* text, Paint colour) = 0;
    // Everything drawn between these two shows at once.
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    virtual void Pause(int ms) = 0;
    // Waits for a click of any button; gives where.
    virtual void WaitClick(int& x, int& y) = 0;
};

// A disc of the body's whole-pixel radius around its truncated centre.
void DrawBody(DuelScreen& screen, const Body& b, Paint colour);

// One turn of the shooter (0 left, 1 right): the board, the click, the aim
// line, the flight shown every 50 steps, then "GAGNE!" or "PERDU!" and a
// click. Returns whether the shot hit.
bool PlayTurn(DuelScreen& screen, const Discs& discs, int shooter);

// One game on these discs: turns until a hit, at most 100. Returns the turns played.
int PlayGame(DuelScreen& screen, const Discs& discs);

// The ten games, each with discs from the random numbers.
void PlayDuel(DuelScreen& screen, const RandomSource& random);
