/*
 * Alternates key reads and pauses through StepIo and returns early on a landing; otherwise it
 * erases the pair and then lowers or lands it.
 */
#include "fall_step.h"

void PlayFallStep(Pair& pair, BlobGrid& board, bool& landed, int delay, StepIo& io) {
    for (int read = 0; read < KeyReadsPerStep; ++read) {
        io.ErasePair(pair);
        TryKey(pair, board, landed, io.ReadKey());
        io.DrawPair(pair);
        if (landed) return;
        io.Pause(delay);
    }
    io.ErasePair(pair);
    FallOrLand(pair, board, landed);
}
