// The secret and the score of a guess.
#include <gtest/gtest.h>

#include <vector>

#include "code.h"

namespace {
// Same letters and order as PegLetters, so each name equals its palette index.
const int R = 0, V = 1, B = 2, J = 3, M = 4, C = 5;
}

// Traced: "repeated on both sides" gets one black at place 1; then secret B takes guess place 2,
// secret R takes place 0, V takes 4 and the last R takes 3, which makes four whites.
TEST(Score, BlacksThenWhites) {
    struct Case {
        const char* what;
        Code guess, secret;
        ScoreResult expected;
    } cases[] = {
        {"one black, two whites", {B, R, R, R, R}, {R, R, B, B, V}, {1, 2}},
        {"all right", {J, M, C, J, V}, {J, M, C, J, V}, {5, 0}},
        {"none", {R, R, V, V, B}, {J, M, C, J, M}, {0, 0}},
        {"all whites", {V, B, J, M, R}, {R, V, B, J, M}, {0, 5}},
        {"repeated in the guess, once in the secret", {R, R, R, R, R}, {V, R, B, J, M}, {1, 0}},
        {"repeated in the guess, elsewhere in the secret", {R, R, V, V, V}, {B, B, B, B, R}, {0, 1}},
        {"repeated in the secret, once in the guess", {V, V, V, V, R}, {R, R, R, B, B}, {0, 1}},
        {"repeated on both sides", {R, R, B, R, V}, {B, R, R, V, R}, {1, 4}},
        {"a black is not also a white", {R, B, V, V, V}, {R, R, J, J, J}, {1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Score(c.guess, c.secret), c.expected) << c.what;
}

// 6, 13, 32767, 0 and 5 modulo 6 give 0, 1, 1, 0 and 5; next being 5 shows exactly one draw per
// peg.
TEST(Secret, FivePegsOfTheSixTypableColours) {
    std::vector<int> numbers = {6, 13, 32767, 0, 5};
    size_t next = 0;
    Code s = MakeSecret([&] { return numbers.at(next++); });
    EXPECT_EQ(s, (Code{0, 1, 1, 0, 5}));
    EXPECT_EQ(next, 5u);
}
