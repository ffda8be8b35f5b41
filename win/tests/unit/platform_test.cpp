// The small layer in place of the operating system's services.
#include <gtest/gtest.h>

#include <wx/defs.h>

#include "input_internal.h"
#include "platform.h"
#include "vantor/random.h"

TEST(CommandLine, TailFollowsTheProgramName) {
    struct Case { const char* line; const char* tail; };
    for (Case c : {Case{"\"C:\\prog dir\\a.exe\"   a b", "a b"}, Case{"prog", ""}, Case{"\"unterminated a b", ""},
                   Case{"prog  \t x", "x"}, Case{"\"p\"x y", "x y"}, Case{"", ""}})
        EXPECT_EQ(CommandLineTailOf(c.line), c.tail) << c.line;
}

TEST(CommandLine, RebuiltFromArgumentsQuotesTheProgram) {
    EXPECT_EQ(BuildCommandLine({"/usr/bin/my prog", "a", "b c"}), "\"/usr/bin/my prog\" a \"b c\"");
    EXPECT_EQ(CommandLineTailOf(BuildCommandLine({"/x/metro1", "--demo", "2"})), "--demo 2");
    EXPECT_EQ(CommandLineTailOf(BuildCommandLine({"/x/metro1"})), "");
}

TEST(Random, FifteenBitsAndTheSameSequenceForTheSameSeed) {
    SeedRandom(1);
    // The classic generator's first numbers for seed 1.
    EXPECT_EQ(RandomNumber(), 41);
    EXPECT_EQ(RandomNumber(), 18467);
    EXPECT_EQ(RandomNumber(), 6334);
    SeedRandom(12345);
    std::vector<int> a, b;
    for (int i = 0; i < 1000; ++i) a.push_back(RandomNumber());
    SeedRandom(12345);
    for (int i = 0; i < 1000; ++i) b.push_back(RandomNumber());
    EXPECT_EQ(a, b);
    int high = 0;
    for (int v : a) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, RANDOM_MAX);
        high = std::max(high, v);
    }
    EXPECT_GT(high, 30000);
}

TEST(Keys, ToolkitCodesBecomeTheProgramsCodes) {
    struct Case { int wx, ours; };
    for (Case c : {Case{WXK_LEFT, 316}, Case{WXK_UP, 317}, Case{WXK_RIGHT, 318}, Case{WXK_DOWN, 319},
                   Case{WXK_SHIFT, 306}, Case{WXK_F1, 342}, Case{WXK_F4, 345}, Case{WXK_RETURN, 13},
                   Case{WXK_ESCAPE, 27}, Case{WXK_SPACE, 32}, Case{'A', 65}})
        EXPECT_EQ(TranslateKeyCode(c.wx), c.ours) << c.wx;
    EXPECT_TRUE(IsSpecialKey(WXK_LEFT));
    EXPECT_TRUE(IsSpecialKey(WXK_SHIFT));
    EXPECT_FALSE(IsSpecialKey(WXK_RETURN));
    EXPECT_FALSE(IsSpecialKey('a'));
}
