// One fall step of the pair: ten key reads, then one row down or the landing.
#pragma once
#include "grid.h"
#include "pair.h"

constexpr int KeyReadsPerStep = 10;

// The screen, the keyboard and the clock of a fall step.
class StepIo {
public:
    virtual ~StepIo() = default;
    virtual void ErasePair(const Pair& pair) = 0;
    virtual void DrawPair(const Pair& pair) = 0;
    virtual int ReadKey() = 0;  // 0 when no key is waiting
    virtual void Pause(int ms) = 0;
};

// Each key read erases the pair, tries the key, draws the pair and pauses for
// delay ms; then the pair falls one row or lands. A pair landed by the space
// key ends the step at once: it is written into the board exactly once.
void PlayFallStep(Pair& pair, BlobGrid& board, bool& landed, int delay, StepIo& io);
