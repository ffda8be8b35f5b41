// Pictures other programs write, made here byte by byte: a PCX of one bit a
// pixel loads in the colours its file stores, a Sun raster coded in runs in
// the colour order of its type and as the same rows stored plainly, and an
// icon the image library cannot decode, or a Sun raster whose header is
// wrong, is refused with the true cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

std::string Le16(unsigned v) { return {char(v & 255), char((v >> 8) & 255)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
std::string Be32(uint32_t v) { return {char(v >> 24), char((v >> 16) & 255), char((v >> 8) & 255), char(v & 255)}; }

// What a colour load gives, in a child that cannot hang the test: "WxH" and
// each pixel's "r,g,b" (a run of equal pixels as "N*r,g,b"), or the line.
std::string LoadedInChild(const std::string& file) {
    return unit_support::ReadInChild([&] {
        Color* rgb = nullptr;
        int w = 0, h = 0;
        testing::internal::CaptureStderr();
        bool ok = LoadColorImage(file.c_str(), rgb, w, h);
        std::string line = testing::internal::GetCapturedStderr();
        if (!ok) return line;
        std::string said = std::to_string(w) + "x" + std::to_string(h);
        for (int i = 0, n = w * h; i < n;) {
            int run = 1;
            while (i + run < n && rgb[i + run] == rgb[i]) ++run;
            said += " " + (run > 1 ? std::to_string(run) + "*" : "") + std::to_string(rgb[i].r) + "," +
                    std::to_string(rgb[i].g) + "," + std::to_string(rgb[i].b);
            i += run;
        }
        delete[] rgb;
        return said;
    });
}

// ---------------------------------------------------------------- PCX of one bit a pixel

// A PCX of one bit a pixel in one plane, coded in runs: its 128-byte header
// (with the first two colours of its palette) and each row of bits, padded to
// whole 16 bits, a byte of 0xC0 or more written as a run of one.
std::string OneBitPcx(int w, int h, int version, const std::string& palette, const std::string& rowBits) {
    int rowBytes = (w + 15) / 16 * 2;
    std::string pcx = std::string{10, char(version), 1, 1} + Le16(0) + Le16(0) + Le16(w - 1) + Le16(h - 1) +
                      Le16(72) + Le16(72) + palette + std::string(48 - palette.size(), '\0') +
                      std::string{0, 1} + Le16(rowBytes) + Le16(1) + std::string(58, '\0');
    std::string row = rowBits + std::string(rowBytes - rowBits.size(), '\0');
    for (int y = 0; y < h; ++y)
        for (char c : row) pcx += (static_cast<unsigned char>(c) >= 0xC0 ? std::string{char(0xC1)} : "") + c;
    return pcx;
}

const std::string kBlackThenWhite("\x00\x00\x00\xFF\xFF\xFF", 6);
const std::string kRedThenBlue("\xFF\x00\x00\x00\x00\xFF", 6);

struct PcxCase {
    const char* name;
    int w, h, version;
    std::string palette, rowBits;
    const char* loads;
};

// Other decoders give the two colours of the file's palette, or black for a
// bit of 0 and white for 1 where it names none (left at zero, or a version
// without one).
TEST(OneBitPcx, LoadsInTheColoursItsFileStores) {
    const PcxCase cases[] = {
        {"all bits 0, version 2, palette left at zero", 17, 5, 2, "", std::string(3, '\0'), "17x5 85*0,0,0"},
        {"four bits set in each row of 16, palette left at zero", 16, 3, 2, "", "\xF0\x0F",
         "16x3 4*255,255,255 8*0,0,0 8*255,255,255 8*0,0,0 8*255,255,255 8*0,0,0 4*255,255,255"},
        {"version 5, palette black then white", 16, 3, 5, kBlackThenWhite, "\xF0\x0F",
         "16x3 4*255,255,255 8*0,0,0 8*255,255,255 8*0,0,0 8*255,255,255 8*0,0,0 4*255,255,255"},
        {"version 5, palette red then blue", 16, 1, 5, kRedThenBlue, "\x81\x00",
         "16x1 0,0,255 6*255,0,0 0,0,255 8*255,0,0"},
        // A version 3 file has no palette, whatever its header holds; the image
        // library knows it by its structure and its name's extension.
        {"version 3, bytes in the palette's place", 16, 1, 3, kRedThenBlue, "\x81\x00",
         "16x1 255,255,255 6*0,0,0 255,255,255 8*0,0,0"},
    };
    TempDir dir;
    for (const PcxCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = dir.File("picture.pcx");
        WriteFile(file, OneBitPcx(c.w, c.h, c.version, c.palette, c.rowBits));
        EXPECT_EQ(LoadedInChild(file), c.loads);
    }
}

// The grey and alpha loads weigh the same colours: black where a bit is 0.
TEST(OneBitPcx, GreyAndAlphaLoadsGiveTheSameColours) {
    TempDir dir;
    std::string file = dir.File("black.pcx");
    WriteFile(file, OneBitPcx(2, 1, 2, "", std::string("\x40", 1)));
    std::string said = unit_support::ReadInChild([&] {
        unsigned char *grey = nullptr, *rgba = nullptr;
        int w = 0, h = 0;
        if (!LoadGreyImage(file.c_str(), grey, w, h) || !LoadAlphaColorImage(file.c_str(), rgba, w, h))
            return std::string("not loaded");
        std::string got = std::to_string(grey[0]) + " " + std::to_string(grey[1]) + "; ";
        for (int i = 0; i < 8; ++i) got += std::to_string(rgba[i]) + " ";
        delete[] grey;
        delete[] rgba;
        return got;
    });
    EXPECT_EQ(said, "0 255; 0 0 0 255 255 255 255 255 ");
}

// ---------------------------------------------------------------- Sun rasters

// A Sun raster without a colour map: its 32-byte header, then its pixels.
std::string SunRaster(int w, int h, int bits, int type, const std::string& pixels, uint32_t length) {
    return Be32(0x59A66A95) + Be32(w) + Be32(h) + Be32(bits) + Be32(length) + Be32(type) + Be32(0) + Be32(0) + pixels;
}

struct SunCase {
    const char* name;
    int w, bits, type;
    std::string pixels;
    const char* loads;
};

// Types 1 (plain) and 2 (in runs: 0x80, a count less one and a byte make a
// run; 0x80 and 0 a byte of 0x80) store each pixel blue, green, red after an
// unused byte in 32 bits; type 3 stores it red first.
TEST(SunRaster, ColoursComeInTheOrderOfItsType) {
    const std::string red("\x00\x00\xFF", 3), red32("\x00\x00\x00\xFF", 4);
    const SunCase cases[] = {
        {"plain, 24 bits", 2, 24, 1, red + red, "2x1 2*255,0,0"},
        {"in runs, 24 bits", 2, 24, 2, red + red, "2x1 2*255,0,0"},
        // Stored FF 00 00, 40 00 80: a run of two zeros and a byte of 0x80.
        {"in runs of bytes, 24 bits", 2, 24, 2, std::string("\xFF\x80\x01\x00\x40\x00\x80\x00", 8),
         "2x1 0,0,255 128,0,64"},
        {"in runs, 32 bits", 2, 32, 2, red32 + red32, "2x1 2*255,0,0"},
        {"red first, 24 bits", 2, 24, 3, red + red, "2x1 2*0,0,255"},
    };
    TempDir dir;
    for (const SunCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = dir.File("picture.ras");
        WriteFile(file, SunRaster(c.w, 1, c.bits, c.type, c.pixels, uint32_t(c.pixels.size())));
        EXPECT_EQ(LoadedInChild(file), c.loads);
    }
}

// A Sun raster's rows as its plain type stores them, made byte by byte: each
// row of w pixels of `bits`, padded with a zero byte to whole 16 bits. The
// samples of the first third of a row repeat (a run to code), the others vary,
// with a byte of 0x80 (the runs' marker) among them.
std::string SunRows(int w, int h, int bits) {
    int used = (w * bits + 7) / 8, padded = (w * bits + 15) / 16 * 2;
    std::string rows;
    for (int y = 0; y < h; ++y) {
        for (int i = 0; i < used; ++i)
            rows += i < used / 3 ? char(0x10 * (y + 1)) : i == used / 2 ? '\x80' : char((i * 37 + y * 11) & 255);
        rows += std::string(size_t(padded - used), '\0');
    }
    return rows;
}

// The rows coded in runs across them all: 0x80, a count less one and a byte
// make a run of up to 256; 0x80 and 0 a single byte of 0x80.
std::string SunRuns(const std::string& rows) {
    std::string runs;
    for (size_t i = 0; i < rows.size();) {
        size_t n = 1;
        while (i + n < rows.size() && n < 256 && rows[i + n] == rows[i]) ++n;
        if (n >= 3 || rows[i] == '\x80')
            runs += n == 1 ? std::string("\x80\0", 2) : std::string{'\x80', char(n - 1), rows[i]};
        else
            runs += std::string(n, rows[i]);
        i += n;
    }
    return runs;
}

// A Sun raster of `type` with a colour map (`map` its three planes, maptype 1,
// or none) after its 32-byte header.
std::string MappedSunRaster(int w, int h, int bits, int type, const std::string& map, const std::string& pixels,
                            uint32_t length) {
    return Be32(0x59A66A95) + Be32(w) + Be32(h) + Be32(bits) + Be32(length) + Be32(type) + Be32(map.empty() ? 0 : 1) +
           Be32(map.size()) + map + pixels;
}

// A colour map of 256 colours, each plane its own ramp.
std::string SunColourMap() {
    std::string map;
    for (int i = 0; i < 256; ++i) map += char(i);
    for (int i = 0; i < 256; ++i) map += char(255 - i);
    for (int i = 0; i < 256; ++i) map += char((i * 7) & 255);
    return map;
}

// Where two loads' words first differ, and a little of each from there.
std::string FirstDifference(const std::string& got, const std::string& wanted) {
    size_t at = std::mismatch(got.begin(), got.begin() + std::min(got.size(), wanted.size()), wanted.begin()).first -
                got.begin();
    return "from character " + std::to_string(at) + ": \"" + got.substr(at, 80) + "\" where the plain rows give \"" +
           wanted.substr(at, 80) + "\"";
}

struct SunRunsCase {
    const char* name;
    int w, h, bits;
    bool mapped;
};

// A raster coded in runs loads as the same rows stored plainly, whether its
// rows need a padding byte or not, at every depth.
TEST(SunRaster, RowsInRunsLoadAsTheSameRowsStoredPlainly) {
    const SunRunsCase cases[] = {
        {"24 bits, 13 x 7, rows padded", 13, 7, 24, false},
        {"24 bits, 11 x 3, rows padded", 11, 3, 24, false},
        {"24 bits, 1 x 5, rows padded", 1, 5, 24, false},
        {"24 bits, 101 x 50, rows padded", 101, 50, 24, false},
        {"24 bits, 4 x 3, rows whole", 4, 3, 24, false},
        {"8 bits with a colour map, 13 x 7, rows padded", 13, 7, 8, true},
        {"8 bits with a colour map, 12 x 3, rows whole", 12, 3, 8, true},
        {"8 bits of grey, 101 x 50, rows padded", 101, 50, 8, false},
        {"32 bits, 13 x 7", 13, 7, 32, false},
        {"1 bit, 13 x 4, rows padded", 13, 4, 1, false},
        {"1 bit, 16 x 4, rows whole", 16, 4, 1, false},
        {"1 bit, 32 x 4", 32, 4, 1, false},
        {"1 bit, 64 x 4", 64, 4, 1, false},
        {"1 bit, 8 x 3, rows padded", 8, 3, 1, false},
        {"1 bit, 1 x 5, rows padded", 1, 5, 1, false},
    };
    TempDir dir;
    for (const SunRunsCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string rows = SunRows(c.w, c.h, c.bits), runs = SunRuns(rows), map = c.mapped ? SunColourMap() : "";
        std::string plain = dir.File("plain.ras"), coded = dir.File("runs.ras");
        WriteFile(plain, MappedSunRaster(c.w, c.h, c.bits, 1, map, rows, uint32_t(rows.size())));
        WriteFile(coded, MappedSunRaster(c.w, c.h, c.bits, 2, map, runs, uint32_t(runs.size())));
        std::string twin = LoadedInChild(plain), got = LoadedInChild(coded);
        ASSERT_EQ(twin.rfind(std::to_string(c.w) + "x" + std::to_string(c.h) + " ", 0), 0u) << twin;
        EXPECT_TRUE(got == twin) << FirstDifference(got, twin);
    }
}

struct HostileRunsCase {
    const char* name;
    int w;
    std::string runs;
    uint32_t length;    // as the header states it
    bool refused;
    const char* said;   // the pixels loaded, or the reason the load gives
    uint32_t mapLength = 0;  // of a colour map the header claims
};

// Runs no writer makes, in a row of 24 bits: decoding stops at the rows the
// header declares, and a stream that ends before them is a picture cut short.
TEST(SunRaster, HostileRunsEndWithTheRowsOrALine) {
    const HostileRunsCase cases[] = {
        {"a run past the end of the rows", 2, std::string("\x80\xFF\x40", 3), 3, false, "2x1 2*64,64,64"},
        {"runs past the end, a length beyond the file", 2, std::string("\x80\xFF\x40\x80\xFF\x40", 6),
         0xFFFFFFFFu, false, "2x1 2*64,64,64"},
        {"the rows, then bytes past them", 2, std::string("\x40\x40\x40\x20\x20\x20\x01\x02", 8), 8, false,
         "2x1 64,64,64 32,32,32"},
        {"a stream cut short", 2, std::string("\x80\x02\x40\x20", 4), 4, true,
         "the picture is damaged or cut short"},
        {"a stream that ends on the runs' marker", 2, std::string("\x40\x40\x40\x80", 4), 4, true,
         "the picture is damaged or cut short"},
        {"a stream that ends on a run's count", 2, std::string("\x40\x40\x40\x80\x05", 5), 5, true,
         "the picture is damaged or cut short"},
        {"a length that stops the runs short", 2, std::string("\x80\x05\x40", 3), 2, true,
         "the picture is damaged or cut short"},
        {"a size past the bound in one run", 16001, std::string("\x80\xFF\x40", 3), 3, true,
         "the picture is too large: 16001 x 1 pixels"},
        {"a colour map past the end of the file", 2, std::string(6, '\x40'), 6, true,
         "the picture is damaged or cut short", 1000},
    };
    TempDir dir;
    for (const HostileRunsCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = dir.File("runs.ras");
        std::string bytes = SunRaster(c.w, 1, 24, 2, c.runs, c.length);
        if (c.mapLength) bytes.replace(24, 8, Be32(1) + Be32(c.mapLength));
        WriteFile(file, bytes);
        std::string said = LoadedInChild(file);
        if (c.refused)
            EXPECT_EQ(said.rfind("Vantor Error: cannot load the picture \"" + file + "\": " + c.said, 0), 0u) << said;
        else
            EXPECT_EQ(said, c.said);
    }
}

// ---------------------------------------------------------------- lines

// An icon's or a cursor's bitmap picture: its 40-byte header (twice its
// height: the colours, then the mask), rows of 16-bit pixels (5 bits each of
// red, green and blue) and the mask's rows of a bit a pixel.
std::string IconBitmap(int side, int bits, const std::string& pixel) {
    std::string bitmap = Le32(40) + Le32(side) + Le32(2 * side) + Le16(1) + Le16(bits) + std::string(24, '\0');
    int rowBytes = (side * bits + 31) / 32 * 4, maskBytes = (side + 31) / 32 * 4;
    std::string row;
    for (int x = 0; x < side; ++x) row += pixel;
    row.resize(size_t(rowBytes), '\0');
    for (int y = 0; y < side; ++y) bitmap += row;
    return bitmap + std::string(size_t(maskBytes * side), '\0');
}

// A directory of type 1 (icons) or 2 (cursors) and its pictures of `side`.
std::string IconFile(int type, int side, const std::vector<std::pair<int, std::string>>& pictures) {
    std::string file = Le16(0) + Le16(type) + Le16(pictures.size()), body;
    size_t offset = 6 + 16 * pictures.size();
    for (const auto& [bits, bitmap] : pictures) {
        file += std::string{char(side), char(side), 0, 0} + Le16(1) + Le16(bits) + Le32(bitmap.size()) +
                Le32(offset + body.size());
        body += bitmap;
    }
    return file + body;
}

struct LineCase {
    const char* name;
    const char* file;
    std::string bytes;
    const char* reason;
};

// A picture its format allows that the image library cannot decode says so;
// a Sun raster coded in runs whose header gives its pixels no length is a
// damaged one, not a picture the image library had no room for.
TEST(PictureLines, GiveTheTrueCause) {
    const std::string red16("\x00\x7C", 2), green32("\x00\xFF\x00\xFF", 4);
    const LineCase cases[] = {
        {"icon of 16 bits", "red.ico", IconFile(1, 32, {{16, IconBitmap(32, 16, red16)}}),
         "the image library cannot decode icons of 16 bits a pixel"},
        {"icon of 32 and 16 bits", "two.ico",
         IconFile(1, 32, {{32, IconBitmap(32, 32, green32)}, {16, IconBitmap(32, 16, red16)}}),
         "the image library cannot decode icons of 16 bits a pixel"},
        {"cursor of 16 bits", "red.cur", IconFile(2, 32, {{16, IconBitmap(32, 16, red16)}}),
         "the image library cannot decode cursors of 16 bits a pixel"},
        {"Sun raster in runs, length 0", "runs.ras", SunRaster(2, 1, 24, 2, std::string(10, '\x40'), 0),
         "the picture is damaged or cut short"},
    };
    TempDir dir;
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = dir.File(c.file);
        WriteFile(file, c.bytes);
        EXPECT_EQ(LoadedInChild(file), "Vantor Error: cannot load the picture \"" + file + "\": " + c.reason + "\n");
    }
}

}  // namespace
