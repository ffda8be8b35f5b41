// The library's layer over the operating system: command line, random numbers,
// the display backend.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/platform.h"
#include "vantor/random.h"

// CommandLineTailOf drops the program name, whether bare or in double quotes, and the blanks after
// it. In these cases an unterminated quote leaves no tail, tabs count as blanks, and a closing
// quote ends the name even with no blank after it ("\"p\"x y" gives "x y").
TEST(CommandLine, TailFollowsTheProgramName) {
    struct Case { const char* line; const char* tail; };
    for (Case c : {Case{"\"/usr/local/my prog\"   a b", "a b"}, Case{"prog", ""}, Case{"\"unterminated a b", ""},
                   Case{"prog  \t x", "x"}, Case{"\"p\"x y", "x y"}, Case{"", ""}})
        EXPECT_EQ(CommandLineTailOf(c.line), c.tail) << c.line;
}

TEST(CommandLine, RebuiltFromArgumentsQuotesTheProgram) {
    // Only arguments holding a space are quoted, the program's path included; plain arguments are
    // joined as they stand.
    EXPECT_EQ(BuildCommandLine({"/usr/bin/my prog", "a", "b c"}), "\"/usr/bin/my prog\" a \"b c\"");
    // Building a line and taking its tail must give back the arguments after the program, so the
    // two functions stay inverse; a program alone gives an empty tail.
    EXPECT_EQ(CommandLineTailOf(BuildCommandLine({"/x/metro1", "--demo", "2"})), "--demo 2");
    EXPECT_EQ(CommandLineTailOf(BuildCommandLine({"/x/metro1"})), "");
}

TEST(Random, FifteenBitsAndTheSameSequenceForTheSameSeed) {
    // Traced for seed 1: 1 * 214013 + 2531011 = 2745024, and 2745024 >> 16 = 41, the first number
    // expected.
    SeedRandom(1);
    // x = x * 214013 + 2531011 (mod 2^32), numbers from bits 16 to 30: the
    // first three for seed 1.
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
    // A maximum above 30000 over 1000 draws shows the full 15-bit range is reached, not a narrower
    // one.
    EXPECT_GT(high, 30000);
}

TEST(DisplayBackend, X11IsAskedForUnlessTheUserChoseABackend) {
    // The value is copied into a string because a later setenv or unsetenv may overwrite the
    // storage getenv points to; it is restored at the end so other tests see the user's setting.
    const char* saved = getenv("GDK_BACKEND");
    std::string before = saved ? saved : "";
    unsetenv("GDK_BACKEND");
    PreferX11Backend();
    ASSERT_NE(getenv("GDK_BACKEND"), nullptr);
    EXPECT_STREQ(getenv("GDK_BACKEND"), "x11");
    // A backend the user already set must survive the call unchanged.
    setenv("GDK_BACKEND", "wayland", 1);
    PreferX11Backend();
    EXPECT_STREQ(getenv("GDK_BACKEND"), "wayland");
    if (saved) setenv("GDK_BACKEND", before.c_str(), 1);
    else unsetenv("GDK_BACKEND");
}
