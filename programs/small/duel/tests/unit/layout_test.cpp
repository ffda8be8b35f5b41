// The discs of a game: where the random numbers put them and what keeps them apart.
#include <gtest/gtest.h>

#include <vector>

#include "layout.h"

namespace {

// A linear congruential generator whose state sits in a shared_ptr, so every copy of the returned
// function advances one sequence; each call yields bits 16 to 30 of the state, from 0 to 32767.
RandomSource Generator(unsigned seed) {
    auto state = std::make_shared<unsigned>(seed);
    return [state] {
        *state = *state * 214013u + 2531011u;
        return int(*state >> 16 & 0x7FFF);
    };
}

// Hands out the given numbers in order and counts them in used, which must outlive the function;
// at() throws std::out_of_range once the list runs out, so an unexpected extra draw fails the
// test.
RandomSource Script(std::vector<int> numbers, size_t& used) {
    return [numbers, &used] { return numbers.at(used++); };
}

}  // namespace

// Raw 0 gives the low end and 32767 the high end; 16383 gives 2 * 16383 / 32767, about 0.99997.
TEST(Layout, UniformSpansItsRange) {
    size_t used = 0;
    RandomSource r = Script({0, 32767, 16383}, used);
    EXPECT_EQ(Uniform(r, 1, 512), 1);
    EXPECT_DOUBLE_EQ(Uniform(r, 5, 15), 15);
    EXPECT_NEAR(Uniform(r, 0, 2), 1, 1e-4);
}

TEST(Layout, RandomBodyIsABlueDiscOfMassByRadius) {
    size_t used = 0;
    // The three numbers become x, y and radius in that order: 0 gives x = 1, 32767 gives y = 512,
    // and 16383 a radius near the middle of 5 to 15.
    Body b = RandomBody(Script({0, 32767, 16383}, used));
    EXPECT_EQ(used, 3u);
    EXPECT_EQ(b.position.x, 1);
    EXPECT_DOUBLE_EQ(b.position.y, 512);
    EXPECT_NEAR(b.radius, 10, 1e-3);
    EXPECT_DOUBLE_EQ(b.mass, 0.05 * b.radius);
    EXPECT_EQ(b.colour, Paint::Blue);
    EXPECT_EQ(b.velocity.x, 0);
}

TEST(Layout, DiscsTouchingAPlayerOrAnEarlierDiscAreDrawnAgain) {
    // Numbers of 3 each: disc 0 (moved to the middle), disc 1 on the left
    // player (redrawn), disc 1 on disc 0 (redrawn), disc 1 clear, then discs 2 and 3.
    auto n = [](double x) { return int((x - 1) / 511 * 32767); };
    size_t used = 0;
    // n inverts Uniform over 1 to 512, so each triple puts a disc within 0.1 of the given point;
    // the zero in each triple draws the smallest radius.
    Discs d = MakeDiscs(Script({0, 0, 0,
                                n(64), n(256), 0,
                                n(256), n(270), 0,
                                n(256), n(100), 0,
                                n(256), n(420), 0,
                                n(200), n(100), 0},
                               used));
    EXPECT_EQ(used, 18u);
    EXPECT_NEAR(d[1].position.y, 100, 0.1);
    EXPECT_NEAR(d[3].position.x, 200, 0.1);
}

TEST(Layout, OverManySeedsTheDiscsStayInsideAndApart) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        RandomSource random = Generator(seed);
        for (int game = 0; game < 10; ++game) {
            Discs d = MakeDiscs(random);
            EXPECT_EQ(d[0].position.x, 256);
            EXPECT_EQ(d[0].position.y, 256);
            EXPECT_EQ(d[0].radius, 25);
            EXPECT_EQ(d[0].mass, 0.5);
            EXPECT_EQ(d[0].colour, Paint::Yellow);
            for (int k = 1; k < DiscCount; ++k) {
                EXPECT_EQ(d[k].colour, Paint::Blue);
                EXPECT_GE(d[k].radius, 5);
                EXPECT_LE(d[k].radius, 15);
                for (double v : {d[k].position.x, d[k].position.y}) {
                    EXPECT_GE(v, 1);
                    EXPECT_LE(v, 512);
                }
                // Each disc must keep more than 100 plus its own radius from each player's centre.
                for (int p = 0; p < 2; ++p)
                    EXPECT_GT((d[k].position - Player(p).position).Length(), 100 + d[k].radius);
                for (int j = 0; j < k; ++j)
                    EXPECT_GT((d[k].position - d[j].position).Length(), d[k].radius + d[j].radius);
            }
        }
    }
}
