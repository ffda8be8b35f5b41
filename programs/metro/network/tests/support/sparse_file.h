// A regular file as large as a test needs that takes no disk: every byte of it
// a hole, read as a zero. It stands where a network file is expected, to show
// that a file too large for one is refused before it is read.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "special_files.h"

// A file named `name` beside the special files, `size` bytes long; its path.
inline std::string SparseFile(const unit_support::SpecialFiles& files, const std::string& name, long long size) {
    const std::string path = files.Write(name, "");
    EXPECT_EQ(::truncate(path.c_str(), size), 0) << path;
    return path;
}
