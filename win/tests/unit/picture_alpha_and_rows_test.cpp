// A loaded picture is whole and the right way up: an opaque picture's alpha
// bytes are 255 whatever memory held before, and a TGA's rows and pixels come
// in the order its header's corner says, on load and on save. A saved picture
// does not depend on what fresh memory held either.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

std::string Le16(int v) { return {char(v & 0xff), char((v >> 8) & 0xff)}; }
std::string Be32(uint32_t v) { return {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)}; }

// ---------------------------------------------------------------- opaque pictures

// A TGA header: no identifier, no colour map.
std::string TgaHeader(int type, int w, int h, int bitsPerPixel, int descriptor) {
    return std::string{0, 0, char(type), 0, 0, 0, 0, 0, 0, 0, 0, 0} + Le16(w) + Le16(h) +
           std::string{char(bitsPerPixel), char(descriptor)};
}

// The opaque fixtures: 8 by 2 pixels, all grey 64 but in the XBM (of black and white).
const int kW = 8, kH = 2;

std::string Tga24() { return TgaHeader(2, kW, kH, 24, 0x20) + std::string(kW * kH * 3, '\x40'); }

std::string Tga24RunLength() {
    std::string row = std::string{char(0x80 | (kW - 1))} + std::string(3, '\x40');
    return TgaHeader(10, kW, kH, 24, 0x20) + row + row;
}

// With 8 bits of alpha, each 0x80: a picture that has its own alpha keeps it.
std::string Tga32() {
    std::string pixel = {'\x40', '\x40', '\x40', '\x80'};
    std::string tga = TgaHeader(2, kW, kH, 32, 0x28);
    for (int i = 0; i < kW * kH; ++i) tga += pixel;
    return tga;
}

std::string Xbm() { return "#define t_width 8\n#define t_height 2\nstatic char t_bits[] = {\n  0x0f, 0xf0 };\n"; }

// A Sun raster of 24-bit pixels, standard type, no colour map.
std::string Sun24() {
    std::string sun = Be32(0x59a66a95) + Be32(kW) + Be32(kH) + Be32(24) + Be32(kW * kH * 3) + Be32(1) + Be32(0) +
                      Be32(0);
    return sun + std::string(kW * kH * 3, '\x40');
}

struct OpaqueCase {
    const char* name;
    const char* file;
    std::string (*bytes)();   // null: made by the image library's command from a grey picture
    int alpha;                // what every alpha byte holds
};
void PrintTo(const OpaqueCase& c, std::ostream* os) { *os << c.name; }

// The distinct alpha bytes of both forms of the alpha load, as "8x2 planar: 255; interleaved: 255".
std::string AlphaBytesOfBothLoads(const std::string& file) {
    unsigned char *r = nullptr, *g = nullptr, *b = nullptr, *a = nullptr, *rgba = nullptr;
    int w = 0, h = 0;
    if (!LoadAlphaColorImage(file.c_str(), r, g, b, a, w, h)) return "planar load failed";
    std::set<int> planar(a, a + size_t(w) * h);
    delete[] r;
    delete[] g;
    delete[] b;
    delete[] a;
    if (!LoadAlphaColorImage(file.c_str(), rgba, w, h)) return "interleaved load failed";
    std::set<int> interleaved;
    for (size_t i = 0; i < size_t(w) * h; ++i) interleaved.insert(rgba[4 * i + 3]);
    delete[] rgba;
    std::ostringstream said;
    said << w << "x" << h << " planar:";
    for (int v : planar) said << " " << v;
    said << "; interleaved:";
    for (int v : interleaved) said << " " << v;
    return said.str();
}

class OpaquePictures : public ::testing::TestWithParam<OpaqueCase> {};

// Loaded where new memory holds a pattern (the allocator fills what it hands
// out with it), an opaque picture's alpha is still 255 in both forms of the
// call, and a picture with alpha of its own keeps it. Under AddressSanitizer
// the sanitizer fills new memory with a pattern of its own.
TEST_P(OpaquePictures, GiveAlphaOfTheirOwnNotLeftoverMemory) {
    const OpaqueCase& c = GetParam();
    TempDir dir;
    std::string file = dir.File(c.file);
    if (c.bytes) {
        WriteFile(file, c.bytes());
    } else {
        std::string made = "convert -size 8x2 xc:'rgb(64,64,64)' -alpha off '" + file + "' 2>/dev/null";
        ASSERT_EQ(std::system(made.c_str()), 0);
    }
    std::string want = std::to_string(kW) + "x" + std::to_string(kH) + " planar: " + std::to_string(c.alpha) +
                       "; interleaved: " + std::to_string(c.alpha);
    for (int pattern : {0x55, 0xaa}) {
        SCOPED_TRACE(pattern);
        std::string said = unit_support::ReadInChild([&] {
            mallopt(M_PERTURB, pattern);
            return AlphaBytesOfBothLoads(file);
        });
        EXPECT_EQ(said, want);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, OpaquePictures,
    ::testing::Values(OpaqueCase{"xbm", "a.xbm", Xbm, 255}, OpaqueCase{"tga_24", "a.tga", Tga24, 255},
                      OpaqueCase{"tga_24_run_length", "a.tga", Tga24RunLength, 255},
                      OpaqueCase{"tga_24_named_vst", "a.vst", Tga24, 255}, OpaqueCase{"sun_24", "a.ras", Sun24, 255},
                      OpaqueCase{"xwd", "a.xwd", nullptr, 255}, OpaqueCase{"fits", "a.fits", nullptr, 255},
                      OpaqueCase{"hdr", "a.hdr", nullptr, 255}, OpaqueCase{"png_without_alpha", "a.png", nullptr, 255},
                      OpaqueCase{"tga_32_half_transparent", "a.tga", Tga32, 128}),
    [](const ::testing::TestParamInfo<OpaqueCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- saves of noise

// 100 by 100 pixels of colours drawn at random: far more than a palette's 256.
std::vector<Color> Noise() {
    std::vector<Color> noise(100 * 100);
    unsigned state = 12345;
    for (Color& c : noise) {
        state = state * 1103515245u + 12345u;
        c.r = (unsigned char)(state >> 24);
        c.g = (unsigned char)(state >> 16);
        c.b = (unsigned char)(state >> 8);
    }
    return noise;
}

// What a saved file of noise holds, as "100x100; alpha: 255; colours as
// saved": its size, the distinct alpha bytes and, where the format keeps
// every colour, whether they are the noise's. A raw BGRA file is read as its
// format stores it (blue, green, red, alpha), as it has no size to load by.
std::string SavedNoise(const std::string& file, const std::vector<Color>& noise, bool lossless) {
    std::vector<unsigned char> rgba;
    if (file.size() > 5 && file.compare(file.size() - 5, 5, ".bgra") == 0) {
        std::string raw = ReadFile(file);
        if (raw.size() != 4 * noise.size()) return std::to_string(raw.size()) + " bytes";
        for (size_t i = 0; i < raw.size(); i += 4)
            for (size_t channel : {2, 1, 0, 3}) rgba.push_back(static_cast<unsigned char>(raw[i + channel]));
    } else {
        unsigned char* loaded = nullptr;
        int w = 0, h = 0;
        if (!LoadAlphaColorImage(file.c_str(), loaded, w, h)) return "load failed";
        rgba.assign(loaded, loaded + 4 * size_t(w) * h);
        delete[] loaded;
        if (size_t(w) * h != noise.size()) return std::to_string(w) + "x" + std::to_string(h);
    }
    std::set<int> alpha;
    bool same = true;
    for (size_t i = 0; i < noise.size(); ++i) {
        alpha.insert(rgba[4 * i + 3]);
        same = same && rgba[4 * i] == noise[i].r && rgba[4 * i + 1] == noise[i].g && rgba[4 * i + 2] == noise[i].b;
    }
    std::ostringstream said;
    said << "100x100; alpha:";
    for (int v : alpha) said << " " << v;
    if (lossless) said << (same ? "; colours as saved" : "; colours changed");
    return said.str();
}

struct NoiseCase {
    const char* name;
    const char* file;
    bool lossless;  // the format keeps every colour
};
void PrintTo(const NoiseCase& c, std::ostream* os) { *os << c.name; }

class NoiseSaves : public ::testing::TestWithParam<NoiseCase> {};

// Saved where new memory holds a pattern, a picture without alpha is saved
// all the same, opaque, with its colours: a picture's opacity is not left as
// the new pixel store held it. Under AddressSanitizer the sanitizer fills new
// memory with a pattern of its own.
TEST_P(NoiseSaves, AreTheSameWhateverFreshMemoryHeld) {
    const NoiseCase& c = GetParam();
    const std::vector<Color> noise = Noise();
    TempDir dir;
    std::string file = dir.File(c.file);
    std::string want = std::string("saved; 100x100; alpha: 255") + (c.lossless ? "; colours as saved" : "");
    for (int pattern : {0x55, 0xaa}) {
        SCOPED_TRACE(pattern);
        std::string said = unit_support::ReadInChild([&] {
            mallopt(M_PERTURB, pattern);
            testing::internal::CaptureStderr();
            bool saved = SaveColorImage(file.c_str(), noise.data(), 100, 100);
            std::string err = testing::internal::GetCapturedStderr();
            if (!saved) return "failed: " + err.substr(0, err.find('\n'));
            return "saved; " + SavedNoise(file, noise, c.lossless);
        });
        EXPECT_EQ(said, want);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, NoiseSaves,
                         ::testing::Values(NoiseCase{"png8", "n.png8", false}, NoiseCase{"png32", "n.png32", true},
                                           NoiseCase{"raw_bgra", "n.bgra", true}),
                         [](const ::testing::TestParamInfo<NoiseCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- TGA rows

// The 2 by 2 picture every case shows: red, green on top; blue, white below.
const std::vector<Color> kShown = {Red, Green, Blue, White};

// A true-colour TGA's pixel, stored blue, green, red.
std::string Stored(Color c) { return {char(c.b), char(c.g), char(c.r)}; }

// The shown picture as a file whose header names `descriptor`'s corner, its
// pixels stored from that corner: bit 5 set, the top row first; bit 4 set,
// each row from its right end.
std::string TgaFromCorner(int descriptor, bool runLength) {
    bool topFirst = descriptor & 0x20, rightFirst = descriptor & 0x10;
    std::string tga = TgaHeader(runLength ? 10 : 2, 2, 2, 24, descriptor);
    for (int i = 0; i < 2; ++i) {
        int y = topFirst ? i : 1 - i;
        for (int j = 0; j < 2; ++j) {
            int x = rightFirst ? 1 - j : j;
            if (runLength) tga += '\0';   // a raw packet of one pixel
            tga += Stored(kShown[size_t(2 * y + x)]);
        }
    }
    return tga;
}

struct CornerCase {
    const char* name;
    const char* file;
    int descriptor;
    bool runLength;
};
void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class TgaCorners : public ::testing::TestWithParam<CornerCase> {};

// Whatever corner the file stores from, the loaders give the picture as
// viewers show it: top row first, each row left to right.
TEST_P(TgaCorners, LoadAsViewersShowThem) {
    const CornerCase& c = GetParam();
    TempDir dir;
    std::string file = dir.File(c.file);
    WriteFile(file, TgaFromCorner(c.descriptor, c.runLength));
    Color* rgb = nullptr;
    int w = 0, h = 0;
    ASSERT_TRUE(LoadColorImage(file.c_str(), rgb, w, h));
    ASSERT_EQ(w * h, 4);
    EXPECT_EQ(std::vector<Color>(rgb, rgb + 4), kShown);
    delete[] rgb;
    unsigned char* grey = nullptr;
    ASSERT_TRUE(LoadGreyImage(file.c_str(), grey, w, h));
    EXPECT_EQ(std::vector<int>(grey, grey + 4), (std::vector<int>{76, 149, 28, 255}));
    delete[] grey;
    unsigned char* rgba = nullptr;
    ASSERT_TRUE(LoadAlphaColorImage(file.c_str(), rgba, w, h));
    EXPECT_EQ(std::vector<int>(rgba, rgba + 16),
              (std::vector<int>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
    delete[] rgba;
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, TgaCorners,
    ::testing::Values(CornerCase{"bottom_left", "a.tga", 0x00, false}, CornerCase{"top_left", "a.tga", 0x20, false},
                      CornerCase{"bottom_right", "a.tga", 0x10, false}, CornerCase{"top_right", "a.tga", 0x30, false},
                      CornerCase{"bottom_left_run_length", "a.tga", 0x00, true},
                      CornerCase{"top_right_run_length", "a.tga", 0x30, true},
                      CornerCase{"bottom_left_named_icb", "a.icb", 0x00, false}),
    [](const ::testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.name); });

// A picture read from an uncompressed true-colour TGA by the format's rule:
// after the 18-byte header and the identifier, pixels of 3 or 4 bytes (blue,
// green, red, alpha) from the corner the descriptor's bits 4 and 5 name.
// Gives the pixels top row first as red, green, blue, alpha; empty for any
// other kind of file.
std::vector<int> ReadTgaByItsRule(const std::string& tga, int& w, int& h) {
    std::vector<int> rgba;
    if (tga.size() < 18 || tga[1] != 0 || tga[2] != 2) return rgba;
    auto byte = [&](size_t i) { return int(static_cast<unsigned char>(tga[i])); };
    w = byte(12) | byte(13) << 8;
    h = byte(14) | byte(15) << 8;
    int bytesPerPixel = byte(16) / 8, descriptor = byte(17);
    size_t start = 18 + size_t(byte(0));
    if ((bytesPerPixel != 3 && bytesPerPixel != 4) || tga.size() < start + size_t(w * h * bytesPerPixel)) return rgba;
    rgba.assign(size_t(4 * w * h), 0);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            int y = descriptor & 0x20 ? i : h - 1 - i, x = descriptor & 0x10 ? w - 1 - j : j;
            size_t from = start + size_t((i * w + j) * bytesPerPixel), to = size_t(4 * (y * w + x));
            rgba[to] = byte(from + 2);
            rgba[to + 1] = byte(from + 1);
            rgba[to + 2] = byte(from);
            rgba[to + 3] = bytesPerPixel == 4 ? byte(from + 3) : 255;
        }
    return rgba;
}

struct SavedTgaCase {
    const char* name;
    const char* file;
    bool alpha;
};
void PrintTo(const SavedTgaCase& c, std::ostream* os) { *os << c.name; }

class SavedTga : public ::testing::TestWithParam<SavedTgaCase> {};

// A saved TGA holds the picture as it was given, read by the format's rule
// (as other readers read it), and loads back exactly.
TEST_P(SavedTga, ShowsThePictureAsGivenAndLoadsBack) {
    const SavedTgaCase& c = GetParam();
    const std::vector<unsigned char> given = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 64, 255, 255, 255, 0};
    std::vector<int> want(given.begin(), given.end());
    if (!c.alpha)
        for (size_t i = 3; i < want.size(); i += 4) want[i] = 255;
    TempDir dir;
    std::string file = dir.File(c.file);
    if (c.alpha) {
        ASSERT_TRUE(SaveAlphaColorImage(file.c_str(), given.data(), 2, 2));
    } else {
        ASSERT_TRUE(SaveColorImage(file.c_str(), kShown.data(), 2, 2));
    }
    int w = 0, h = 0;
    EXPECT_EQ(ReadTgaByItsRule(ReadFile(file), w, h), want);
    EXPECT_EQ(w * h, 4);
    unsigned char* rgba = nullptr;
    ASSERT_TRUE(LoadAlphaColorImage(file.c_str(), rgba, w, h));
    EXPECT_EQ(std::vector<int>(rgba, rgba + 16), want);
    delete[] rgba;
}

INSTANTIATE_TEST_SUITE_P(Formats, SavedTga,
                         ::testing::Values(SavedTgaCase{"colours", "s.tga", false},
                                           SavedTgaCase{"colours_and_alpha", "s.tga", true},
                                           SavedTgaCase{"colours_named_vda", "s.vda", false}),
                         [](const ::testing::TestParamInfo<SavedTgaCase>& info) {
                             return std::string(info.param.name);
                         });

// Other pictures are given as their pixels are stored, whatever orientation
// they are marked with: a TIFF marked as stored from the bottom left loads
// with its first stored row on top, as a photo's orientation mark stays
// unapplied.
TEST(MarkedOrientation, IsNotAppliedToOtherFormats) {
    TempDir dir;
    std::string file = dir.File("marked.tif");
    std::string made = "convert -size 1x2 xc:red -fill blue -draw 'point 0,1' -orient BottomLeft '" + file +
                       "' 2>/dev/null";
    ASSERT_EQ(std::system(made.c_str()), 0);
    Color* rgb = nullptr;
    int w = 0, h = 0;
    ASSERT_TRUE(LoadColorImage(file.c_str(), rgb, w, h));
    EXPECT_EQ(std::vector<Color>(rgb, rgb + 2), (std::vector<Color>{Red, Blue}));
    delete[] rgb;
}

}  // namespace
