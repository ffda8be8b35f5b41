// Pictures at and beyond the size bound, in every format the programs save:
// within it a picture is loaded and saved with its pixels in memory, so that
// nothing is ever written to the temporary folder, and a file-size limit, a
// temporary folder that may not be written or an image library short of
// memory ends a call with a line, never with a signal; beyond it a picture is
// refused with the bound named, and its size where its header gives it. (ART
// alone is read through a file in a folder of the call's own.) An icon or a
// cursor holds at most 256 pixels a side.
#include <gtest/gtest.h>

#include <Magick++.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

const char* const kBound = "(at most 16000 on a side and 8388608 in all)";

// Colours in blocks of 64 pixels, a few levels each: small in any compressed
// format and held exactly by a palette.
std::vector<Color> Blocks(int w, int h) {
    std::vector<Color> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(y) * w + x] = Color(51 * (x / 64 % 6), 51 * (y / 64 % 6), 51 * ((x + y) / 64 % 6));
    return pixels;
}

std::string Le16(int v) { return {char(v & 255), char((v >> 8) & 255)}; }

// A real picture of any size in a small file: a TGA of black pixels, each row
// in runs of at most 128.
std::string RunLengthTga(int w, int h) {
    std::string row;
    for (int left = w; left > 0; left -= 128) row += {char(0x80 | (std::min(left, 128) - 1)), 0, 0, 0};
    std::string tga = std::string{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0} + Le16(w) + Le16(h) + std::string{24, 0};
    tga.reserve(tga.size() + row.size() * h);
    for (int y = 0; y < h; ++y) tga += row;
    return tga;
}

std::string Be16(int v) { return {char((v >> 8) & 255), char(v & 255)}; }

// Bitmaps whose headers give their size in 16-bit numbers, with their rows of
// a bit a pixel: an OTB (information byte 0x10 for such numbers, depth 1), and
// a Palm bitmap (rows padded to 16 bits, no compression).
std::string WideOtb(int w, int h) {
    return std::string{0x10} + Be16(w) + Be16(h) + std::string{1} + std::string((size_t(w) * h + 7) / 8, '\0');
}
std::string PalmBitmap(int w, int h) {
    int rowBytes = (w + 15) / 16 * 2;
    // No flags, a bit a pixel, version 0, no next depth, transparent index 0,
    // no compression (0xFF), two reserved bytes.
    return Be16(w) + Be16(h) + Be16(rowBytes) + Be16(0) + std::string{1, 0} + Be16(0) + std::string{0, char(0xFF)} +
           Be16(0) +
           std::string(size_t(rowBytes) * h, '\0');
}

// A Sun raster of black pixels in 8 bits, each row padded to 16 bits.
std::string SunRaster(int w, int h) {
    auto be32 = [](long v) { return Be16(int(v >> 16)) + Be16(int(v & 0xFFFF)); };
    long rows = long((w + 1) / 2 * 2) * h;
    return be32(0x59A66A95L) + be32(w) + be32(h) + be32(8) + be32(rows) + be32(1) + be32(0) + be32(0) +
           std::string(size_t(rows), '\0');
}

// What the child is under.
enum class Setting {
    Free,
    FileSizeLimit,           // RLIMIT_FSIZE of 4 MB
    TemporaryFolderLocked,   // the temporary folder may not be written
    LittleMemory,            // the image library may take 8 MiB for all its pictures
    MemoryForOneCopy,        // 20 MB: a 1200 x 1200 picture, not a second copy of it
    SecondPictureAlive,      // a picture at the bound is held by the image library throughout
};

struct BoundCase {
    const char* name;
    Setting setting;
    enum { SaveAndLoad, Save, Load } call;
    int w, h;
    const char* file;    // saved, or made by the test and loaded
    const char* said;    // FILE stands for the file's path, * for any text
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

// Whether the text matches the pattern, where * matches any text.
bool Matches(const std::string& pattern, const std::string& text) {
    size_t star = pattern.find('*');
    if (star == std::string::npos) return pattern == text;
    if (text.compare(0, star, pattern, 0, star) != 0) return false;
    for (size_t at = star; at <= text.size(); ++at)
        if (Matches(pattern.substr(star + 1), text.substr(at))) return true;
    return false;
}

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

std::string Saved(const std::string& file, int w, int h) {
    std::vector<Color> pixels = Blocks(w, h);
    testing::internal::CaptureStderr();
    bool ok = SaveColorImage(file.c_str(), pixels.data(), w, h);
    std::string err = testing::internal::GetCapturedStderr();
    return ok ? "saved " + std::to_string(w) + " x " + std::to_string(h) + "\n" : "save failed: " + err;
}

// The size loaded and, for a file this test saved in a lossless format,
// whether the pixels came back.
std::string Loaded(const std::string& file, int w, int h, bool compare) {
    Color* rgb = nullptr;
    int lw = 0, lh = 0;
    testing::internal::CaptureStderr();
    bool ok = LoadColorImage(file.c_str(), rgb, lw, lh);
    std::string err = testing::internal::GetCapturedStderr();
    if (!ok) return "load failed: " + err;
    bool same = !compare || (lw == w && lh == h && Blocks(w, h) == std::vector<Color>(rgb, rgb + size_t(w) * h));
    delete[] rgb;
    return "loaded " + std::to_string(lw) + " x " + std::to_string(lh) + (same ? "" : ", other pixels") + "\n";
}

std::string Apply(Setting setting) {
    if (setting == Setting::FileSizeLimit) {
        rlimit limit = {4000000, 4000000};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "<no file-size limit>";
    }
    // The library has set its bound in the test process already; the image
    // library then gets less memory than a picture within it may take.
    if (setting == Setting::LittleMemory) Magick::ResourceLimits::memory(8 << 20);
    if (setting == Setting::MemoryForOneCopy) Magick::ResourceLimits::memory(20000000);
    // Kept until the child ends, as a program's own picture would be.
    if (setting == Setting::SecondPictureAlive) new Magick::Image(Magick::Geometry(4096, 2048), Magick::Color("blue"));
    return "";
}

// A first picture call in the test process, before any child is forked: the
// library sets its bound from the image library's memory then, so that a
// child that lowers that memory afterwards keeps the bound of a stock system.
void SetTheBound(const TempDir& dir) {
    std::vector<Color> one = {Red};
    ASSERT_TRUE(SaveColorImage(dir.File("first.png").c_str(), one.data(), 1, 1));
}

class PictureBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(PictureBound, WithinItPixelsStayInMemoryBeyondItThePictureIsRefused) {
    const BoundCase& c = GetParam();
    TempDir dir;
    SetTheBound(dir);
    std::string work = dir.File("work"), temporary = dir.File("temporary");
    ASSERT_EQ(chmod(dir.File("").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(work.c_str(), 0777), 0);
    ASSERT_EQ(chmod(work.c_str(), 0777), 0);
    ASSERT_EQ(mkdir(temporary.c_str(), 0777), 0);
    ASSERT_EQ(chmod(temporary.c_str(), c.setting == Setting::TemporaryFolderLocked ? 0555 : 0777), 0);
    std::string file = work + "/" + c.file;
    std::string ext = file.substr(file.rfind('.') + 1);
    bool lossless = ext != "jpg";
    if (c.call == BoundCase::Load) {
        if (ext == "tga") {
            WriteFile(file, RunLengthTga(c.w, c.h));
        } else if (ext == "otb") {
            WriteFile(file, WideOtb(c.w, c.h));
        } else if (ext == "ras") {
            WriteFile(file, SunRaster(c.w, c.h));
        } else if (ext == "palm") {
            WriteFile(file, PalmBitmap(c.w, c.h));
        } else {
            std::vector<Color> pixels = Blocks(c.w, c.h);
            ASSERT_TRUE(SaveColorImage(file.c_str(), pixels.data(), c.w, c.h));
        }
    }
    std::vector<std::string> before = FolderNames(work);

    unit_support::ChildGuard guard;
    guard.seconds = 60;
    guard.megabytes = 2048;
    guard.asOtherUser = c.setting == Setting::TemporaryFolderLocked;
    std::string said = unit_support::ReadInChild(
        [&] {
            setenv("MAGICK_TEMPORARY_PATH", temporary.c_str(), 1);
            std::string refused = Apply(c.setting);
            if (!refused.empty()) return refused;
            switch (c.call) {
                case BoundCase::SaveAndLoad: {
                    std::string saved = Saved(file, c.w, c.h);
                    return saved.rfind("saved", 0) == 0 ? saved + Loaded(file, c.w, c.h, lossless) : saved;
                }
                case BoundCase::Save: return Saved(file, c.w, c.h);
                case BoundCase::Load: return Loaded(file, c.w, c.h, false);
            }
            return std::string("<no call>");
        },
        guard);
    EXPECT_PRED2(Matches, Replaced(c.said, "FILE", file), said);
    EXPECT_EQ(FolderNames(temporary), std::vector<std::string>{});
    // A save that failed left no file; one that did left its own.
    std::vector<std::string> after = before;
    if (said.rfind("saved", 0) == 0 && c.call != BoundCase::Load) after = {c.file};
    EXPECT_EQ(FolderNames(work), after);
}

const char* const kRanOutToSave =
    "save failed: Caught exception: the image library ran out of resources for `FILE' (*)\n";
const char* const kSavedAndLoaded4096x2048 = "saved 4096 x 2048\nloaded 4096 x 2048\n";
const std::string kTooLargeToSave = std::string("save failed: Caught exception: image size too large: * pixels ") +
                                    kBound + "\n";
const std::string kTooLargeToLoad = std::string("load failed: Vantor Error: cannot load the picture \"FILE\": ") +
                                    "the picture is too large: * pixels " + kBound + "\n";
const std::string kTooLarge16001x1ToLoad = std::string("load failed: Vantor Error: cannot load the picture ") +
                                           "\"FILE\": the picture is too large: 16001 x 1 pixels " + kBound + "\n";
const char* const kTooLargeForAnIcon = "save failed: Caught exception: image size too large for an icon or a cursor: "
                                       "`FILE' would be * pixels (at most 256 on a side)\n";

INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureBound,
    ::testing::Values(
        // At the bound, in each format the programs save.
        BoundCase{"png_at_the_bound", Setting::Free, BoundCase::SaveAndLoad, 4096, 2048, "a.png",
                  kSavedAndLoaded4096x2048},
        BoundCase{"gif_at_the_bound", Setting::Free, BoundCase::SaveAndLoad, 4096, 2048, "a.gif",
                  kSavedAndLoaded4096x2048},
        BoundCase{"jpg_at_the_bound", Setting::Free, BoundCase::SaveAndLoad, 2896, 2896, "a.jpg",
                  "saved 2896 x 2896\nloaded 2896 x 2896\n"},
        BoundCase{"bmp_16000_wide_at_the_bound", Setting::Free, BoundCase::SaveAndLoad, 16000, 524, "a.bmp",
                  "saved 16000 x 524\nloaded 16000 x 524\n"},
        // Two pictures at the bound, the second in the formats that take most memory to save.
        BoundCase{"gif_at_the_bound_beside_a_second_picture", Setting::SecondPictureAlive, BoundCase::SaveAndLoad,
                  4096, 2048, "a.gif", kSavedAndLoaded4096x2048},
        BoundCase{"png_at_the_bound_beside_a_second_picture", Setting::SecondPictureAlive, BoundCase::SaveAndLoad,
                  4096, 2048, "a.png", kSavedAndLoaded4096x2048},
        // Just beyond it, and the sizes the image library could not hold in memory.
        BoundCase{"one_row_too_many", Setting::Free, BoundCase::Save, 4097, 2048, "a.png", kTooLargeToSave.c_str()},
        BoundCase{"one_row_too_many_read", Setting::Free, BoundCase::Load, 4097, 2048, "a.tga",
                  kTooLargeToLoad.c_str()},
        BoundCase{"8192_square_read", Setting::Free, BoundCase::Load, 8192, 8192, "a.tga", kTooLargeToLoad.c_str()},
        BoundCase{"16000_by_4000_read", Setting::Free, BoundCase::Load, 16000, 4000, "a.tga",
                  kTooLargeToLoad.c_str()},
        // Formats without a signature, whose headers give the size: the line names it.
        BoundCase{"otb_16001_wide_read", Setting::Free, BoundCase::Load, 16001, 1, "a.otb",
                  kTooLarge16001x1ToLoad.c_str()},
        BoundCase{"palm_16001_wide_read", Setting::Free, BoundCase::Load, 16001, 1, "a.palm",
                  kTooLarge16001x1ToLoad.c_str()},
        BoundCase{"sun_raster_16001_wide_read", Setting::Free, BoundCase::Load, 16001, 1, "a.ras",
                  kTooLarge16001x1ToLoad.c_str()},
        BoundCase{"otb_16000_wide_read", Setting::Free, BoundCase::Load, 16000, 1, "a.otb", "loaded 16000 x 1\n"},
        BoundCase{"palm_16000_wide_read", Setting::Free, BoundCase::Load, 16000, 1, "a.palm", "loaded 16000 x 1\n"},
        BoundCase{"sun_raster_16000_wide_read", Setting::Free, BoundCase::Load, 16000, 1, "a.ras",
                  "loaded 16000 x 1\n"},
        // An icon or a cursor holds at most 256 pixels a side.
        BoundCase{"ico_256_square", Setting::Free, BoundCase::SaveAndLoad, 256, 256, "a.ico",
                  "saved 256 x 256\nloaded 256 x 256\n"},
        BoundCase{"ico_257_wide", Setting::Free, BoundCase::Save, 257, 20, "a.ico", kTooLargeForAnIcon},
        BoundCase{"cur_257_high", Setting::Free, BoundCase::Save, 20, 257, "a.cur", kTooLargeForAnIcon},
        // Under a file-size limit: the picture's pixels are never in a file.
        BoundCase{"png_at_the_bound_under_a_file_size_limit", Setting::FileSizeLimit, BoundCase::SaveAndLoad, 4096,
                  2048, "a.png", kSavedAndLoaded4096x2048},
        BoundCase{"bmp_larger_than_the_file_size_limit", Setting::FileSizeLimit, BoundCase::Save, 4096, 2048,
                  "a.bmp", "save failed: Caught exception: unable to write image `FILE': File too large\n"},
        BoundCase{"6000_square_under_a_file_size_limit", Setting::FileSizeLimit, BoundCase::Save, 6000, 6000,
                  "a.bmp", kTooLargeToSave.c_str()},
        BoundCase{"8192_square_read_under_a_file_size_limit", Setting::FileSizeLimit, BoundCase::Load, 8192, 8192,
                  "a.tga", kTooLargeToLoad.c_str()},
        // With a temporary folder that may not be written.
        BoundCase{"bmp_at_the_bound_with_the_temporary_folder_locked", Setting::TemporaryFolderLocked,
                  BoundCase::SaveAndLoad, 4096, 2048, "a.bmp", kSavedAndLoaded4096x2048},
        // ART is read from a file of the call's own in the temporary folder.
        BoundCase{"art_read_through_the_temporary_folder", Setting::Free, BoundCase::SaveAndLoad, 16, 3, "a.art",
                  "saved 16 x 3\nloaded 16 x 3\n"},
        BoundCase{"art_with_the_temporary_folder_locked", Setting::TemporaryFolderLocked, BoundCase::SaveAndLoad, 16,
                  3, "a.art",
                  "saved 16 x 3\nload failed: Caught exception: unable to create temporary file `*': "
                  "Permission denied\n"},
        BoundCase{"6000_square_with_the_temporary_folder_locked", Setting::TemporaryFolderLocked, BoundCase::Save,
                  6000, 6000, "a.bmp", kTooLargeToSave.c_str()},
        // When the image library has too little memory for a picture within the bound.
        BoundCase{"save_with_little_memory", Setting::LittleMemory, BoundCase::Save, 1200, 1200, "a.png",
                  kRanOutToSave},
        BoundCase{"png_save_without_memory_for_a_second_copy", Setting::MemoryForOneCopy, BoundCase::Save, 1200,
                  1200, "a.png", kRanOutToSave},
        BoundCase{"bmp_save_needs_no_second_copy", Setting::MemoryForOneCopy, BoundCase::Save, 1200, 1200, "a.bmp",
                  "saved 1200 x 1200\n"},
        BoundCase{"load_with_little_memory", Setting::LittleMemory, BoundCase::Load, 1200, 1200, "a.png",
                  "load failed: Vantor Error: cannot load the picture \"FILE\": "
                  "the image library ran out of resources for it\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Of an animation only the first picture is decoded: frames that together
// would pass the image library's memory do not stop the first from loading.
TEST(PictureBound, OnlyTheFirstFrameOfAnAnimationIsHeldInMemory) {
    TempDir dir;
    std::string file = dir.File("frames.gif");
    std::string make = "MAGICK_TEMPORARY_PATH='" + dir.File("") + "' convert -size 512x512 xc:red xc:blue xc:green " +
                       "xc:yellow xc:red xc:blue '" + file + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
    SetTheBound(dir);
    unit_support::ChildGuard guard;
    guard.seconds = 30;
    std::string said = unit_support::ReadInChild(
        [&] {
            Magick::ResourceLimits::memory(8 << 20);  // three frames' worth
            Color* rgb = nullptr;
            int w = 0, h = 0;
            testing::internal::CaptureStderr();
            bool ok = LoadColorImage(file.c_str(), rgb, w, h);
            std::string err = testing::internal::GetCapturedStderr();
            if (!ok) return err;
            std::string first = rgb[0] == Red && rgb[size_t(w) * h - 1] == Red ? "red" : "not red";
            delete[] rgb;
            return std::to_string(w) + " x " + std::to_string(h) + ", " + first;
        },
        guard);
    EXPECT_EQ(said, "512 x 512, red");
}

}  // namespace
