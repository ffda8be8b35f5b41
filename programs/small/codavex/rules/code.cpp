/*
 * Builds the secret from a random source and scores a guess against it. Exact-place matches are
 * counted and marked used first, so a peg counted black is never counted white as well.
 */
#include "code.h"

Code MakeSecret(const std::function<int()>& random) {
    Code secret;
    // Each of the five draws is reduced modulo ColourChoices, so only the six typable colours
    // appear.
    for (int& peg : secret) peg = random() % ColourChoices;
    return secret;
}

ScoreResult Score(const Code& guess, const Code& secret) {
    bool guessUsed[Pegs] = {}, secretUsed[Pegs] = {};
    ScoreResult r{0, 0};
    for (int k = 0; k < Pegs; ++k)
        if (guess[k] == secret[k]) {
            r.blacks++;
            guessUsed[k] = secretUsed[k] = true;
        }
    for (int i = 0; i < Pegs; ++i) {
        if (secretUsed[i]) continue;
        for (int j = 0; j < Pegs; ++j)
            if (!guessUsed[j] && guess[j] == secret[i]) {
                guessUsed[j] = true;
                r.whites++;
                break;
            }
    }
    return r;
}
