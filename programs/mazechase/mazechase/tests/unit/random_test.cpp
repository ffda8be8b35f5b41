/*
 * Tests the game's random source by swapping in a scripted generator that hands out values from
 * `script`, counts them in `drawn` and keeps the last seed it was given. Before each test the
 * fixture installs that generator and forgets the game seed. After each test it puts back the
 * default generator and seeds it with 1, so later tests start from a known sequence. The tests
 * cover the clock-seeded first draw, how a raw value is scaled into a range, and that seeding
 * again repeats a sequence.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "random_int.h"

namespace {

// A generator that hands out a script of values and counts the draws.
std::vector<int> script;
size_t drawn = 0;
unsigned int lastSeed = 0;
// The modulo wraps the script, so a one-value script answers every draw with that value.
int ScriptedNext() { return script[drawn++ % script.size()]; }
void ScriptedSeed(unsigned int seed) { lastSeed = seed; }

struct ScriptedGenerator : ::testing::Test {
    void SetUp() override {
        script = {0};
        drawn = 0;
        UseRandomGenerator(ScriptedNext, ScriptedSeed);
        ForgetGameRandomSeed();
    }
    void TearDown() override {
        UseRandomGenerator(nullptr, nullptr);
        SeedGameRandom(1);
    }
};

}  // namespace

TEST_F(ScriptedGenerator, FirstDrawSeedsFromTheClockAndThrowsOneValueAway) {
    script = {111, 0, 32767, 16384};
    EXPECT_EQ(RandomInt(0, 3), 0);       // 111 is thrown away, 0 is used
    EXPECT_EQ(drawn, 2u);
    EXPECT_GT(lastSeed, 1600000000u);    // seconds since 1970, not a fixed seed
    // Integer division: 32767 * 4 = 131068, and 131068 / 32768 = 3, taken from a = 0.
    EXPECT_EQ(RandomInt(0, 3), 3);       // 32767 * 4 / 32768
    EXPECT_EQ(RandomInt(0, 3), 2);       // 16384 * 4 / 32768
    EXPECT_EQ(drawn, 4u);
}

TEST_F(ScriptedGenerator, RandomIntScalesTheRawValueIntoTheRange) {
    // An explicit seed means the draws below neither seed from the clock nor throw a value away;
    // `drawn` is zeroed so only the draws below are counted.
    SeedGameRandom(5);
    drawn = 0;
    struct Case { int raw, a, b, expected; };
    const Case cases[] = {
        {0, 0, 3, 0},     {8191, 0, 3, 0},   {8192, 0, 3, 1}, {32767, 0, 3, 3},
        {32767, 1, 20, 20}, {0, 1, 20, 1},   {16384, -5, 5, 0}, {32767, 0, 335, 335},
    };
    for (const Case& c : cases) {
        script = {c.raw};
        drawn = 0;
        // The expected values all fit a + raw * (b - a + 1) / 32768; for 16384 in [-5, 5] that is
        // -5 + 16384 * 11 / 32768 = -5 + 5 = 0.
        EXPECT_EQ(RandomInt(c.a, c.b), c.expected) << c.raw << " in [" << c.a << ", " << c.b << "]";
    }
}

TEST(GameRandom, SameSeedSameSequenceAndEveryValueInRange) {
    SeedGameRandom(1234);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(GameRandom());
    SeedGameRandom(1234);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(GameRandom(), first[i]);
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
        int v = RandomInt(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
}
