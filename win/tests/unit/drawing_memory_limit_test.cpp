// Loading drawings whose text is long, in a process under a memory limit of
// its own (ulimit -v or -d): the image library's SVG reader copies that text
// as strings and ends the process when it cannot have the memory for one. A
// load ends with the picture or with the memory line, and leaves no file in
// the temporary folder.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "process_size.h"
#include "sanitizer_build.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

// A drawing of a red square whose <desc> holds `body`, with `doctype` before it.
std::string Drawing(const std::string& body, const std::string& doctype = "") {
    return doctype + "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><desc>" + body +
           "</desc><rect width=\"5\" height=\"5\" fill=\"red\"/></svg>";
}

std::string Words(size_t bytes) {
    std::string words;
    words.reserve(bytes);
    while (words.size() + 11 <= bytes) words += "abcdefghij ";
    return words;
}

// The same drawing in UTF-16, little-endian, with its byte order mark.
std::string Utf16(const std::string& ascii) {
    std::string wide = "\xFF\xFE";
    wide.reserve(2 * ascii.size() + 2);
    for (char c : ascii) wide += std::string{c, '\0'};
    return wide;
}

// An entity of 1 MB put in a hundred times: a file of 1 MB, a text of 100 MB.
std::string EntityHundredTimes() {
    std::string references;
    for (int i = 0; i < 100; ++i) references += "&a;";
    return Drawing(references, "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"" + Words(1000000) + "\">]>");
}

struct DrawingCase {
    const char* name;
    std::string (*bytes)();
    int resource;      // RLIMIT_AS or RLIMIT_DATA
    long roomMb;       // given beyond what the child holds against that limit
    const char* said;  // "loaded 10 x 10", or what the failure's line ends with
};
void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }

const char kMemoryLine[] = "the image library ran out of resources for it\n";

// In a child, with the image library's temporary files in `temporary` and
// the limit set `roomMb` beyond the child's size: "loaded W x H" and the
// lines printed, or "failed: " and the line.
std::string LoadUnderLimit(const std::string& file, const std::string& temporary, int resource, long roomMb,
                           long childMb) {
    return unit_support::ReadInChild(
        [&] {
            setenv("MAGICK_TEMPORARY_PATH", temporary.c_str(), 1);
            rlimit limit;
            if (getrlimit(resource, &limit) != 0) return std::string("<no limit>");
            limit.rlim_cur = std::min(limit.rlim_max, rlim_t(CurrentMb(resource) + roomMb) * 1000000);
            if (setrlimit(resource, &limit) != 0) return std::string("<no limit>");
            Color* pixels = nullptr;
            int w = 0, h = 0;
            testing::internal::CaptureStderr();
            bool ok = LoadColorImage(file.c_str(), pixels, w, h);
            std::string line = testing::internal::GetCapturedStderr();
            delete[] pixels;
            return ok ? "loaded " + std::to_string(w) + " x " + std::to_string(h) + line : "failed: " + line;
        },
        {30, childMb});
}

class DrawingMemoryLimit : public ::testing::TestWithParam<DrawingCase> {
protected:
    void SetUp() override {
        // The sanitizer reserves terabytes of address space up front.
        if (UnderASanitizer()) GTEST_SKIP() << "AddressSanitizer cannot run under a memory limit";
    }
};

TEST_P(DrawingMemoryLimit, EndsWithThePictureOrTheMemoryLine) {
    const DrawingCase& c = GetParam();
    TempDir dir;
    const std::string file = dir.File("long.svg"), temporary = dir.File("temporary");
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    WriteFile(file, c.bytes());
    std::string said = LoadUnderLimit(file, temporary, c.resource, c.roomMb, 2048);
    if (std::string(c.said).rfind("loaded", 0) == 0)
        EXPECT_EQ(said, c.said);
    else
        EXPECT_EQ(said, "failed: Vantor Error: cannot load the picture \"" + file + "\": " + c.said);
    EXPECT_EQ(FolderNames(temporary), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    LongText, DrawingMemoryLimit,
    ::testing::Values(
        DrawingCase{"desc_30_mb", [] { return Drawing(Words(30000000)); }, RLIMIT_AS, 250, kMemoryLine},
        DrawingCase{"desc_30_mb_data_limit", [] { return Drawing(Words(30000000)); }, RLIMIT_DATA, 60, kMemoryLine},
        DrawingCase{"desc_30_mb_utf16", [] { return Utf16(Drawing(Words(30000000))); }, RLIMIT_AS, 300, kMemoryLine},
        DrawingCase{"entity_put_in_100_times", EntityHundredTimes, RLIMIT_AS, 250, kMemoryLine},
        DrawingCase{"desc_3_mb_with_room", [] { return Drawing(Words(3000000)); }, RLIMIT_AS, 250,
                    "loaded 10 x 10"}),
    [](const auto& info) { return std::string(info.param.name); });

// A polyline of 250,000 points in 1 MB: its renderer's blocks take all the
// room, and once it has stopped, the reader copies its commands (1 MB) as one
// string. Rooms from where the renderer runs short early to just short of
// where the drawing is made (some 160 MB here; making it takes minutes).
TEST(DrawingMemoryLimitAfterRendering, ALongPolylineEndsWithTheMemoryLine) {
    if (UnderASanitizer()) GTEST_SKIP() << "AddressSanitizer cannot run under a memory limit";
    TempDir dir;
    const std::string file = dir.File("polyline.svg"), temporary = dir.File("temporary");
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    std::string points;
    while (points.size() < 1000000) points += "1,1 2,2 ";
    WriteFile(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><polyline points=\"" +
                        points + "\" fill=\"none\" stroke=\"blue\"/></svg>");
    for (long roomMb = 70; roomMb <= 140; roomMb += 10) {
        SCOPED_TRACE("room " + std::to_string(roomMb) + " MB");
        std::string said = LoadUnderLimit(file, temporary, RLIMIT_AS, roomMb, 1024);
        EXPECT_EQ(said, "failed: Vantor Error: cannot load the picture \"" + file + "\": " + kMemoryLine);
    }
    EXPECT_EQ(FolderNames(temporary), std::vector<std::string>{});
}

}  // namespace
