// A data file is read up to its reader's bound, however it grows after the
// check made at its open: the text ends there and the file is refused as too
// large, instead of a growing file being read without end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "regular_file.h"

TEST(Tumblok1RegularFile, AFileThatGrowsPastTheBoundAfterItsOpenEndsThereAndIsRefused) {
    const std::string path = ::testing::TempDir() + "growing-" + std::to_string(getpid()) + ".txt";
    struct Case { const char* what; std::string grown; std::string read; FileRefusal refusal; };
    const Case cases[] = {
        {"up to the bound", std::string(90, 'b'), "aaaaaaaaaa" + std::string(90, 'b'), FileRefusal::None},
        {"past the bound", std::string(1 << 20, 'b'), "aaaaaaaaaa" + std::string(90, 'b'), FileRefusal::TooLarge},
    };
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "aaaaaaaaaa";
        RegularFileStream in(path, 100);
        ASSERT_EQ(in.Refusal(), FileRefusal::None) << c.what;
        std::ofstream(path, std::ios::binary | std::ios::app) << c.grown;
        const std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(read.size(), c.read.size()) << c.what;
        EXPECT_TRUE(read == c.read) << c.what;
        EXPECT_EQ(in.Refusal(), c.refusal) << c.what;
    }
    std::remove(path.c_str());
}
