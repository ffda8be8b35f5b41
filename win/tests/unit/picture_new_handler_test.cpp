// A picture load leaves the program's handling of a failed `new` as it was,
// whatever libraries the image library loads for the file: a `new` that finds
// no memory afterwards still throws std::bad_alloc, which a program can catch.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <new>
#include <string>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "process_size.h"
#include "sanitizer_build.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

char* volatile kept = nullptr;

// Files whose loads have the image library load a coder of its own: a DjVu
// file's links a library that sets a handler for a failed `new` as it loads.
struct HandlerCase {
    const char* name;
    std::string bytes;
};
void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }

class NewAfterLoad : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(NewAfterLoad, StillThrowsBadAlloc) {
    if (UnderASanitizer()) GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
    const HandlerCase& c = GetParam();
    TempDir dir;
    const std::string file = dir.File("picture");
    WriteFile(file, c.bytes);
    std::string said = unit_support::ReadInChild([&] {
        unsigned char* rgba = nullptr;
        int w = 0, h = 0;
        testing::internal::CaptureStdout();  // DjVuLibre tells of a damaged file there
        testing::internal::CaptureStderr();
        LoadAlphaColorImage(file.c_str(), rgba, w, h);
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        delete[] rgba;
        // Room for 1 GB more at most: a request of 4 GiB fails at once.
        struct rlimit limit;
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(CurrentMb(RLIMIT_AS) + 1000) * 1000000;
        if (setrlimit(RLIMIT_AS, &limit) != 0) return std::string("<no limit>");
        try {
            volatile size_t huge = size_t(4) << 30;
            kept = new char[huge];  // kept, so that the request is made
            delete[] kept;
            return std::string("the request was met");
        } catch (const std::bad_alloc&) {
            return std::string("std::bad_alloc");
        }
    });
    EXPECT_EQ(said, "std::bad_alloc");
}

INSTANTIATE_TEST_SUITE_P(Files, NewAfterLoad,
                         ::testing::Values(HandlerCase{"djvu_signature", std::string("AT&TFORM\0\0\0\x10", 12) + "DJVU"},
                                           HandlerCase{"svg_drawing",
                                                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" "
                                                       "height=\"2\"/>"},
                                           HandlerCase{"not_a_picture", "just some words\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
