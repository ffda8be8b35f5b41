// The line a failed picture call prints names the file given and the true
// cause: files of other writers that the image library cannot decode or may
// not read, sides past the bound in formats whose coders do not name them,
// saves whose coder writes a file of its own in the temporary folder under a
// file-size limit, and loads whose coder does so with that folder full or
// under the limit.
#include <gtest/gtest.h>

#include <Magick++.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "small_folder.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

const char* const kBound = "(at most 16000 on a side and 8388608 in all)";

// A file-size limit below every file the rows under it write: the
// PostScript, PDF and PCL files of 300 x 300 pixels, a JNG of as many, a CALS.
const rlim_t kFileSizeLimit = 8192;

// ---------------------------------------------------------------- the files

// Colours and alpha that change from pixel to pixel, so that no format
// compresses them to little.
std::vector<unsigned char> Varied(int w, int h) {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgba.insert(rgba.end(), {static_cast<unsigned char>(x * 7 + y * 3), static_cast<unsigned char>(x * y),
                                     static_cast<unsigned char>(y * 11 - x), static_cast<unsigned char>(x * 5 + y)});
    return rgba;
}

bool SavedHere(const std::string& file, int w, int h) {
    std::vector<unsigned char> rgba = Varied(w, h);
    return SaveAlphaColorImage(file.c_str(), rgba.data(), w, h);
}

// Written by the image library itself, as its own command writes it.
bool WrittenByTheImageLibrary(const std::string& file, int w, int h) {
    try {
        Magick::Image image(Magick::Geometry(size_t(w), size_t(h)), Magick::Color("red"));
        image.write(file);
        return true;
    } catch (const Magick::Exception&) {
        return false;
    }
}

std::string Le16(int v) { return {char(v & 255), char((v >> 8) & 255)}; }
std::string Be16(int v) { return {char((v >> 8) & 255), char(v & 255)}; }

// A PCX of 8 bits a pixel, each row in runs of at most 63, and its palette.
bool PcxMadeByBytes(const std::string& file, int w, int h) {
    int rowBytes = w + w % 2;
    std::string pcx(128, '\0');
    pcx.replace(0, 4, std::string{10, 5, 1, 8});
    pcx.replace(4, 8, Le16(0) + Le16(0) + Le16(w - 1) + Le16(h - 1));
    pcx[65] = 1;
    pcx.replace(66, 2, Le16(rowBytes));
    std::string row;
    for (int left = rowBytes; left > 0; left -= 63) row += {char(0xC0 | std::min(left, 63)), 0};
    for (int y = 0; y < h; ++y) pcx += row;
    WriteFile(file, pcx + char(12) + std::string(768, '\0'));
    return true;
}

// An SGI of one channel of a byte, uncompressed.
bool SgiMadeByBytes(const std::string& file, int w, int h) {
    std::string sgi(512, '\0');
    sgi.replace(0, 12, Be16(474) + std::string{0, 1} + Be16(2) + Be16(w) + Be16(h) + Be16(1));
    sgi.replace(16, 4, std::string{0, 0, 0, char(255)});
    WriteFile(file, sgi + std::string(size_t(w) * h, '\0'));
    return true;
}

// An XBM as other programs write it: its size, then its bits in hex.
bool XbmMadeByBytes(const std::string& file, int w, int h) {
    std::string xbm = "#define a_width " + std::to_string(w) + "\n#define a_height " + std::to_string(h) +
                      "\nstatic char a_bits[] = {\n";
    for (int i = 0, n = (w + 7) / 8 * h; i < n; ++i) xbm += i + 1 < n ? "0x00," : "0x00};\n";
    WriteFile(file, xbm);
    return true;
}

// An EPS as a program that draws writes it.
bool EpsMadeByBytes(const std::string& file, int, int) {
    WriteFile(file, "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\nnewpath 0 0 moveto 10 10 lineto stroke\n");
    return true;
}

// ---------------------------------------------------------------- the settings

enum class Under {
    Nothing,
    FileSizeLimit,          // RLIMIT_FSIZE of kFileSizeLimit
    FullTemporaryFolder,    // a file system of its own with no room left
};

// Makes the folder a file system of its own (small_folder.h) and fills it:
// "" when it is full, else why not.
std::string FillFolder(const std::string& folder) {
    if (std::string why = MountSmallFolder(folder); !why.empty()) return why;
    int fd = open((folder + "/filling").c_str(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0) return std::string("no filling: ") + std::strerror(errno);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
    return "";
}

// ---------------------------------------------------------------- the table

struct LineCase {
    const char* name;
    Under under;
    enum { Save, Load } call;
    const char* file;
    int w, h;
    // How the file to load is made, before the setting holds.
    bool (*make)(const std::string& file, int w, int h);
    // FILE stands for the file's path, TMP for the temporary folder's.
    const char* said;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

std::string Load(const std::string& file) {
    unsigned char* rgba = nullptr;
    int w = 0, h = 0;
    testing::internal::CaptureStderr();
    bool ok = LoadAlphaColorImage(file.c_str(), rgba, w, h);
    std::string err = testing::internal::GetCapturedStderr();
    delete[] rgba;
    return ok ? "loaded " + std::to_string(w) + " x " + std::to_string(h) + "\n" : "load failed: " + err;
}

std::string Save(const std::string& file, int w, int h) {
    testing::internal::CaptureStderr();
    bool ok = SavedHere(file, w, h);
    std::string err = testing::internal::GetCapturedStderr();
    return ok ? "saved\n" : "save failed: " + err;
}

class FailureLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(FailureLines, NameTheFileGivenAndTheCause) {
    const LineCase& c = GetParam();
    TempDir dir;
    std::string work = dir.File("work"), temporary = dir.File("temporary");
    ASSERT_EQ(mkdir(work.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    std::string file = work + "/" + c.file;
    if (c.call == LineCase::Load) {
        ASSERT_TRUE(c.make(file, c.w, c.h));
    }
    std::vector<std::string> before = FolderNames(work);

    unit_support::ChildGuard guard;
    guard.seconds = 60;
    std::string said = unit_support::ReadInChild(
        [&] {
            if (c.under == Under::FullTemporaryFolder) {
                std::string notFull = FillFolder(temporary);
                if (!notFull.empty()) return "<" + notFull + ">";
            }
            setenv("MAGICK_TEMPORARY_PATH", temporary.c_str(), 1);
            if (c.under == Under::FileSizeLimit) {
                rlimit limit = {kFileSizeLimit, kFileSizeLimit};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("<no file-size limit>");
            }
            return c.call == LineCase::Load ? Load(file) : Save(file, c.w, c.h);
        },
        guard);
    if (said.rfind("<no ", 0) == 0) GTEST_SKIP() << "this system gives no full temporary folder: " << said;
    EXPECT_EQ(said, Replaced(Replaced(c.said, "FILE", file), "TMP", temporary));
    // A failed call leaves no file behind, in the temporary folder or beside the file.
    EXPECT_EQ(FolderNames(temporary), std::vector<std::string>{});
    EXPECT_EQ(FolderNames(work), before);
}

const std::string kFileTooLarge = "save failed: Caught exception: unable to write image `FILE': File too large\n";
const std::string kCannotLoad = "load failed: Vantor Error: cannot load the picture \"FILE\": ";
const std::string kForbidden = kCannotLoad + "attempt to perform an operation not allowed by the security policy ";
const std::string kNoRoom =
    kCannotLoad + "the image library cannot write its files for it in the temporary folder `TMP': ";

LineCase SaveUnderTheLimit(const char* name, const char* file) {
    return {name, Under::FileSizeLimit, LineCase::Save, file, 300, 300, nullptr, kFileTooLarge.c_str()};
}

const std::string kJpeg2000Of16000x2 = kCannotLoad + "the image library cannot decode a JPEG 2000 picture of 16000 x 2 "
                                                     "pixels (at most 15999 on a side)\n";
const std::string kJpeg2000Of2x16000 = kCannotLoad + "the image library cannot decode a JPEG 2000 picture of 2 x 16000 "
                                                     "pixels (at most 15999 on a side)\n";
const std::string kDelegateNotStarted =
    kCannotLoad + "the image library reads it only through another program (its delegate `pcl6'), which a load does "
                  "not start\n";
const std::string kForbiddenPdf = kForbidden + "`PDF'\n";
const std::string kForbiddenPs = kForbidden + "`PS'\n";
const std::string kNoRoomLeft = kNoRoom + "No space left on device\n";
const std::string kNoRoomUnderTheLimit = kNoRoom + "File too large\n";
const std::string k16001x1 = kCannotLoad + "the picture is too large: 16001 x 1 pixels " + kBound + "\n";
const std::string k1x16001 = kCannotLoad + "the picture is too large: 1 x 16001 pixels " + kBound + "\n";
const std::string k16001x2 = kCannotLoad + "the picture is too large: 16001 x 2 pixels " + kBound + "\n";

INSTANTIATE_TEST_SUITE_P(
    Files, FailureLines,
    ::testing::Values(
        // JPEG 2000 written by another program, with a side the coder cannot
        // decode though the bound allows it; one side less loads.
        LineCase{"jp2_of_16000_by_2", Under::Nothing, LineCase::Load, "c.jp2", 16000, 2, WrittenByTheImageLibrary,
                 kJpeg2000Of16000x2.c_str()},
        LineCase{"j2k_code_stream_of_2_by_16000", Under::Nothing, LineCase::Load, "c.j2k", 2, 16000,
                 WrittenByTheImageLibrary, kJpeg2000Of2x16000.c_str()},
        LineCase{"jp2_of_15999_by_2", Under::Nothing, LineCase::Load, "c.jp2", 15999, 2, WrittenByTheImageLibrary,
                 "loaded 15999 x 2\n"},
        // Files the image library may not read, or reads only through a program a load does not start.
        LineCase{"pcl_saved_here", Under::Nothing, LineCase::Load, "s.pcl", 20, 10, SavedHere,
                 kDelegateNotStarted.c_str()},
        LineCase{"ai_saved_here", Under::Nothing, LineCase::Load, "s.ai", 20, 10, SavedHere, kForbiddenPdf.c_str()},
        LineCase{"pdfa_saved_here", Under::Nothing, LineCase::Load, "s.pdfa", 20, 10, SavedHere,
                 kForbiddenPdf.c_str()},
        LineCase{"eps2_saved_here", Under::Nothing, LineCase::Load, "s.eps2", 20, 10, SavedHere,
                 kForbiddenPs.c_str()},
        LineCase{"eps_of_another_writer", Under::Nothing, LineCase::Load, "o.eps", 10, 10, EpsMadeByBytes,
                 kForbiddenPs.c_str()},
        // Sides past the bound, whose coders refuse them without their size.
        LineCase{"pcx_of_16001_by_1", Under::Nothing, LineCase::Load, "w.pcx", 16001, 1, PcxMadeByBytes,
                 k16001x1.c_str()},
        LineCase{"sgi_of_1_by_16001", Under::Nothing, LineCase::Load, "w.sgi", 1, 16001, SgiMadeByBytes,
                 k1x16001.c_str()},
        LineCase{"sgi_of_16001_by_1", Under::Nothing, LineCase::Load, "w.sgi", 16001, 1, SgiMadeByBytes,
                 k16001x1.c_str()},
        LineCase{"xbm_of_16001_by_2", Under::Nothing, LineCase::Load, "w.xbm", 16001, 2, XbmMadeByBytes,
                 k16001x2.c_str()},
        LineCase{"pcx_of_16000_by_1", Under::Nothing, LineCase::Load, "w.pcx", 16000, 1, PcxMadeByBytes,
                 "loaded 16000 x 1\n"},
        LineCase{"sgi_of_1_by_16000", Under::Nothing, LineCase::Load, "w.sgi", 1, 16000, SgiMadeByBytes,
                 "loaded 1 x 16000\n"},
        LineCase{"xbm_of_16000_by_2", Under::Nothing, LineCase::Load, "w.xbm", 16000, 2, XbmMadeByBytes,
                 "loaded 16000 x 2\n"},
        // Coders that write part of the file to the temporary folder and decode that.
        LineCase{"jng_with_the_temporary_folder_full", Under::FullTemporaryFolder, LineCase::Load, "s.jng", 30, 20,
                 SavedHere, kNoRoomLeft.c_str()},
        LineCase{"cals_with_the_temporary_folder_full", Under::FullTemporaryFolder, LineCase::Load, "s.cals", 30,
                 20, SavedHere, kNoRoomLeft.c_str()},
        LineCase{"jng_longer_than_the_file_size_limit", Under::FileSizeLimit, LineCase::Load, "s.jng", 300, 300,
                 SavedHere, kNoRoomUnderTheLimit.c_str()},
        LineCase{"cals_longer_than_the_file_size_limit", Under::FileSizeLimit, LineCase::Load, "s.cals", 300, 300,
                 SavedHere, kNoRoomUnderTheLimit.c_str()},
        LineCase{"jng_shorter_than_the_file_size_limit", Under::FileSizeLimit, LineCase::Load, "s.jng", 30, 20,
                 SavedHere, "loaded 30 x 20\n"},
        // Coders that write the whole file to the temporary folder first.
        SaveUnderTheLimit("ai_save_under_a_file_size_limit", "u.ai"),
        SaveUnderTheLimit("epdf_save_under_a_file_size_limit", "u.epdf"),
        SaveUnderTheLimit("epi_save_under_a_file_size_limit", "u.epi"),
        SaveUnderTheLimit("eps2_save_under_a_file_size_limit", "u.eps2"),
        SaveUnderTheLimit("eps3_save_under_a_file_size_limit", "u.eps3"),
        SaveUnderTheLimit("epsf_save_under_a_file_size_limit", "u.epsf"),
        SaveUnderTheLimit("epsi_save_under_a_file_size_limit", "u.epsi"),
        SaveUnderTheLimit("ept2_save_under_a_file_size_limit", "u.ept2"),
        SaveUnderTheLimit("ept3_save_under_a_file_size_limit", "u.ept3"),
        SaveUnderTheLimit("pcl_save_under_a_file_size_limit", "u.pcl"),
        SaveUnderTheLimit("pdfa_save_under_a_file_size_limit", "u.pdfa"),
        LineCase{"eps2_save_with_the_temporary_folder_full", Under::FullTemporaryFolder, LineCase::Save, "f.eps2",
                 300, 300, nullptr,
                 "save failed: Caught exception: unable to write image `FILE' through the temporary folder `TMP': "
                 "No space left on device\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
