// Picture files: round trips through the formats the programs use, known pixel
// values, files written by other tools, and every way a load or save can fail.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;
using Plane = std::vector<unsigned char>;

// Output of a shell command (another tool's view of a file).
std::string CommandOutput(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// A picture with every channel different from its neighbours. With fewColours
// the values come from six levels per channel (216 colours), which a palette
// format such as GIF stores exactly.
struct Pattern {
    int w, h;
    Plane r, g, b, a;
    Pattern(int width, int height, bool fewColours) : w(width), h(height) {
        unsigned seed = 12345u + width * 31u + height;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                seed = seed * 1103515245u + 12345u;
                unsigned v = seed >> 8;
                if (fewColours) {
                    r.push_back(51 * (v % 6));
                    g.push_back(51 * ((v / 6) % 6));
                    b.push_back(51 * ((v / 36) % 6));
                    a.push_back(((v / 216) % 2) ? 255 : 0);
                } else {
                    r.push_back(v & 255);
                    g.push_back((v >> 8) & 255);
                    b.push_back((v >> 16) & 255);
                    a.push_back((v >> 4) & 255);
                }
            }
    }
    std::vector<Color> Colors() const {
        std::vector<Color> c;
        for (size_t i = 0; i < r.size(); ++i) c.emplace_back(r[i], g[i], b[i]);
        return c;
    }
    Plane Rgba() const {
        Plane p;
        for (size_t i = 0; i < r.size(); ++i) p.insert(p.end(), {r[i], g[i], b[i], a[i]});
        return p;
    }
    Plane Grey() const {
        Plane p;
        for (size_t i = 0; i < r.size(); ++i) p.push_back(static_cast<unsigned char>((r[i] + 2 * g[i] + b[i]) / 4));
        return p;
    }
};

Plane Take(unsigned char* p, size_t n) {
    Plane v(p, p + n);
    delete[] p;
    return v;
}

// The first differing index, or -1: keeps failure messages short on big pictures.
long FirstDifference(const Plane& want, const Plane& got) {
    if (want.size() != got.size()) return 0;
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i] != got[i]) return static_cast<long>(i);
    return -1;
}

// ---------------------------------------------------------------- round trips

class RoundTrip : public ::testing::TestWithParam<std::tuple<const char*, std::pair<int, int>>> {
protected:
    std::string ext() const { return std::get<0>(GetParam()); }
    int w() const { return std::get<1>(GetParam()).first; }
    int h() const { return std::get<1>(GetParam()).second; }
    bool Palette() const { return ext() == "gif"; }
    size_t n() const { return static_cast<size_t>(w()) * h(); }
    TempDir dir;
};

TEST_P(RoundTrip, ColourPlanesAndInterleavedColoursComeBackExactly) {
    Pattern p(w(), h(), Palette());
    std::string planes = dir.File("planes." + ext()), interleaved = dir.File("interleaved." + ext());
    ASSERT_TRUE(SaveColorImage(planes.c_str(), p.r.data(), p.g.data(), p.b.data(), w(), h()));
    std::vector<Color> colours = p.Colors();
    ASSERT_TRUE(SaveColorImage(interleaved.c_str(), colours.data(), w(), h()));

    for (const std::string& file : {planes, interleaved}) {
        SCOPED_TRACE(file);
        unsigned char *r = nullptr, *g = nullptr, *b = nullptr;
        int lw = -1, lh = -1;
        ASSERT_TRUE(LoadColorImage(file.c_str(), r, g, b, lw, lh));
        ASSERT_EQ(lw, w());
        ASSERT_EQ(lh, h());
        EXPECT_EQ(FirstDifference(p.r, Take(r, n())), -1);
        EXPECT_EQ(FirstDifference(p.g, Take(g, n())), -1);
        EXPECT_EQ(FirstDifference(p.b, Take(b, n())), -1);

        Color* rgb = nullptr;
        ASSERT_TRUE(LoadColorImage(file.c_str(), rgb, lw, lh));
        ASSERT_EQ(lw * lh, static_cast<int>(n()));
        std::vector<Color> got(rgb, rgb + n());
        delete[] rgb;
        EXPECT_TRUE(got == colours);
    }
}

TEST_P(RoundTrip, GreyPlaneIsSavedAsEqualComponentsAndLoadsBackAsItself) {
    Pattern p(w(), h(), Palette());
    // A palette format holds at most 256 levels: give it the 216 pattern levels.
    Plane grey = Palette() ? p.r : p.Grey();
    std::string file = dir.File("grey." + ext());
    ASSERT_TRUE(SaveGreyImage(file.c_str(), grey.data(), w(), h()));

    unsigned char *r, *g, *b;
    int lw, lh;
    ASSERT_TRUE(LoadColorImage(file.c_str(), r, g, b, lw, lh));
    ASSERT_EQ(lw * lh, static_cast<int>(n()));
    EXPECT_EQ(FirstDifference(grey, Take(r, n())), -1);
    EXPECT_EQ(FirstDifference(grey, Take(g, n())), -1);
    EXPECT_EQ(FirstDifference(grey, Take(b, n())), -1);

    // Equal components weigh 77 + 150 + 29 = 256: the grey level is unchanged.
    unsigned char* level;
    ASSERT_TRUE(LoadGreyImage(file.c_str(), level, lw, lh));
    EXPECT_EQ(FirstDifference(grey, Take(level, n())), -1);
}

TEST_P(RoundTrip, AlphaIsKept) {
    Pattern p(w(), h(), Palette());
    std::string planes = dir.File("alpha-planes." + ext()), interleaved = dir.File("alpha-interleaved." + ext());
    ASSERT_TRUE(SaveAlphaColorImage(planes.c_str(), p.r.data(), p.g.data(), p.b.data(), p.a.data(), w(), h()));
    Plane rgba = p.Rgba();
    ASSERT_TRUE(SaveAlphaColorImage(interleaved.c_str(), rgba.data(), w(), h()));

    for (const std::string& file : {planes, interleaved}) {
        SCOPED_TRACE(file);
        unsigned char *r, *g, *b, *a;
        int lw, lh;
        ASSERT_TRUE(LoadAlphaColorImage(file.c_str(), r, g, b, a, lw, lh));
        ASSERT_EQ(lw, w());
        ASSERT_EQ(lh, h());
        Plane gr = Take(r, n()), gg = Take(g, n()), gb = Take(b, n()), ga = Take(a, n());
        EXPECT_EQ(FirstDifference(p.a, ga), -1);
        // A palette format keeps no colour under a fully transparent pixel.
        for (size_t i = 0; i < n(); ++i) {
            if (Palette() && p.a[i] == 0) continue;
            ASSERT_EQ(gr[i], p.r[i]) << "pixel " << i;
            ASSERT_EQ(gg[i], p.g[i]) << "pixel " << i;
            ASSERT_EQ(gb[i], p.b[i]) << "pixel " << i;
        }

        unsigned char* inter;
        ASSERT_TRUE(LoadAlphaColorImage(file.c_str(), inter, lw, lh));
        Plane got = Take(inter, 4 * n());
        for (size_t i = 0; i < n(); ++i) {
            ASSERT_EQ(got[4 * i + 3], p.a[i]) << "pixel " << i;
            if (Palette() && p.a[i] == 0) continue;
            ASSERT_EQ(got[4 * i], p.r[i]) << "pixel " << i;
            ASSERT_EQ(got[4 * i + 2], p.b[i]) << "pixel " << i;
        }
    }
}

TEST_P(RoundTrip, FormatFollowsTheExtension) {
    Pattern p(w(), h(), true);
    std::string file = dir.File("which." + ext());
    ASSERT_TRUE(SaveColorImage(file.c_str(), p.r.data(), p.g.data(), p.b.data(), w(), h()));
    std::string head = ReadFile(file).substr(0, 4);
    const std::string magic = ext() == "png" ? "\x89PNG" : ext() == "bmp" ? "BM" : "GIF8";
    EXPECT_EQ(head.substr(0, magic.size()), magic);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         ::testing::Combine(::testing::Values("png", "bmp", "gif"),
                                            ::testing::Values(std::make_pair(1, 1), std::make_pair(3, 5),
                                                              std::make_pair(641, 479))),
                         [](const auto& info) {
                             auto size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + "_" + std::to_string(size.first) + "x" +
                                    std::to_string(size.second);
                         });

// ---------------------------------------------------------------- known values

// A binary PPM written by hand: a file this library did not write.
std::string Ppm(int w, int h, const std::vector<Color>& pixels) {
    std::string s = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
    for (const Color& c : pixels) s += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
    return s;
}

TEST(ImageValues, RedThenBlueGivesThePlanesAndColoursOfThoseTwoPixels) {
    TempDir dir;
    std::string ppm = dir.File("redblue.ppm"), png = dir.File("redblue.png");
    WriteFile(ppm, Ppm(2, 1, {Red, Blue}));
    std::vector<Color> saved = {Red, Blue};
    ASSERT_TRUE(SaveColorImage(png.c_str(), saved.data(), 2, 1));

    for (const std::string& file : {ppm, png}) {
        SCOPED_TRACE(file);
        unsigned char *r, *g, *b;
        int w, h;
        ASSERT_TRUE(LoadColorImage(file.c_str(), r, g, b, w, h));
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 1);
        EXPECT_EQ(Take(r, 2), (Plane{255, 0}));
        EXPECT_EQ(Take(g, 2), (Plane{0, 0}));
        EXPECT_EQ(Take(b, 2), (Plane{0, 255}));

        Color* rgb;
        ASSERT_TRUE(LoadColorImage(file.c_str(), rgb, w, h));
        EXPECT_EQ(rgb[0], Red);
        EXPECT_EQ(rgb[1], Blue);
        delete[] rgb;
    }
}

TEST(ImageValues, GreyLevelsWeighRedGreenAndBlue) {
    TempDir dir;
    std::string file = dir.File("primaries.ppm");
    WriteFile(file, Ppm(6, 1, {Red, Green, Blue, White, Black, Color(10, 20, 30)}));
    unsigned char* g;
    int w, h;
    ASSERT_TRUE(LoadGreyImage(file.c_str(), g, w, h));
    // (77 * 10 + 150 * 20 + 29 * 30) / 256 = 4640 / 256 = 18
    EXPECT_EQ(Take(g, 6), (Plane{76, 149, 28, 255, 0, 18}));
}

TEST(ImageValues, OpaqueFileLoadsWithFullAlpha) {
    TempDir dir;
    std::string file = dir.File("opaque.png");
    std::vector<Color> pixels = {Red, Green, Blue};
    ASSERT_TRUE(SaveColorImage(file.c_str(), pixels.data(), 3, 1));
    unsigned char* rgba;
    int w, h;
    ASSERT_TRUE(LoadAlphaColorImage(file.c_str(), rgba, w, h));
    EXPECT_EQ(Take(rgba, 12), (Plane{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255}));
}

// ---------------------------------------------------------------- other tools' files

// Files that ImageMagick's command-line tool writes from raw bytes load as those bytes. Its TGA is the exception:
// it stores the top row first under a header that names the bottom left corner for the first stored pixel, so
// other readers, and the loaders, show its rows bottom up.
TEST(ForeignFiles, BmpAndGifWrittenByConvertLoadAsTheirPixels) {
    TempDir dir;
    Pattern p(37, 23, true);
    std::string raw = dir.File("pattern.rgb");
    std::vector<Color> colours = p.Colors();
    WriteFile(raw, std::string(reinterpret_cast<const char*>(colours.data()), 3 * colours.size()));
    for (const char* ext : {"bmp", "gif", "png", "tga"}) {
        SCOPED_TRACE(ext);
        std::string file = dir.File(std::string("convert.") + ext);
        ASSERT_EQ(std::system(("convert -size 37x23 -depth 8 rgb:'" + raw + "' '" + file + "'").c_str()), 0);
        Color* rgb;
        int w, h;
        ASSERT_TRUE(LoadColorImage(file.c_str(), rgb, w, h));
        ASSERT_EQ(w, 37);
        ASSERT_EQ(h, 23);
        std::vector<Color> got(rgb, rgb + w * h);
        delete[] rgb;
        std::vector<Color> want = colours;
        if (std::string(ext) == "tga")
            for (int y = 0; y < h; ++y) std::copy_n(colours.begin() + (h - 1 - y) * w, w, want.begin() + y * w);
        EXPECT_TRUE(got == want);
    }
}

// Icons shipped by Debian packages the project always has: debconf's logo and
// one of GTK's theme icons. They carry real alpha and, often, colour profiles.
TEST(ForeignFiles, ShippedPngIconsLoadAsConvertReadsThem) {
    const char* icons[] = {"/usr/share/pixmaps/debian-logo.png",
                           "/usr/share/icons/Adwaita/16x16/places/folder.png"};
    int found = 0;
    for (const char* icon : icons) {
        if (access(icon, R_OK) != 0) continue;
        ++found;
        SCOPED_TRACE(icon);
        std::string size = CommandOutput(std::string("identify -format '%w %h' '") + icon + "'");
        int cw = 0, ch = 0;
        ASSERT_EQ(std::sscanf(size.c_str(), "%d %d", &cw, &ch), 2);
        std::string theirs = CommandOutput(std::string("convert '") + icon + "' -depth 8 rgba:-");

        unsigned char* rgba;
        int w, h;
        ASSERT_TRUE(LoadAlphaColorImage(icon, rgba, w, h));
        EXPECT_EQ(w, cw);
        EXPECT_EQ(h, ch);
        Plane mine = Take(rgba, 4 * static_cast<size_t>(w) * h);
        EXPECT_EQ(FirstDifference(Plane(theirs.begin(), theirs.end()), mine), -1);
        // An icon has see-through pixels and opaque ones.
        bool anyOpaque = false, anyClear = false;
        for (size_t i = 3; i < mine.size(); i += 4) {
            anyOpaque |= mine[i] == 255;
            anyClear |= mine[i] == 0;
        }
        EXPECT_TRUE(anyOpaque && anyClear);
    }
    if (!found) GTEST_SKIP() << "no shipped icon on this machine";
}

// ---------------------------------------------------------------- failures

struct Failure {
    const char* name;
    std::string (*make)(const TempDir&);  // makes the case's file, returns its name
    // Exactly one of the two: the file cannot be opened, and the line says so
    // in the image library's words; or this library refuses it and gives its
    // reason.
    const char* wordsOfTheLibrary;  // part of the image library's message
    const char* reason;             // this library's reason
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

std::string MakeMissing(const TempDir& d) { return d.File("missing.png"); }
std::string MakeNotAnImage(const TempDir& d) {
    WriteFile(d.File("notes.png"), "These are words, not pixels.\n");
    return d.File("notes.png");
}
std::string MakeUnknownFormat(const TempDir& d) {
    WriteFile(d.File("notes.nosuchformat"), "These are words, not pixels.\n");
    return d.File("notes.nosuchformat");
}
std::string MakeTruncatedPng(const TempDir& d) {
    Pattern p(64, 64, false);
    std::string whole = d.File("whole.png");
    SaveColorImage(whole.c_str(), p.r.data(), p.g.data(), p.b.data(), 64, 64);
    std::string bytes = ReadFile(whole);
    WriteFile(d.File("truncated.png"), bytes.substr(0, bytes.size() / 2));
    return d.File("truncated.png");
}
std::string MakeTruncatedGif(const TempDir& d) {
    Pattern p(64, 64, true);
    std::string whole = d.File("whole.gif");
    SaveColorImage(whole.c_str(), p.r.data(), p.g.data(), p.b.data(), 64, 64);
    WriteFile(d.File("truncated.gif"), ReadFile(whole).substr(0, 12));
    return d.File("truncated.gif");
}
std::string MakeEmpty(const TempDir& d) {
    WriteFile(d.File("empty.gif"), "");
    return d.File("empty.gif");
}
std::string MakeFolder(const TempDir& d) {
    mkdir(d.File("folder.png").c_str(), 0700);
    return d.File("folder.png");
}

std::string Be32(unsigned v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
std::string Le(unsigned v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char(v >> (8 * i));
    return s;
}

// A small, well-formed PNG whose header claims w x h pixels: a picture this
// library must refuse before the image library decodes a pixel.
std::string PngClaiming(const TempDir& d, unsigned w, unsigned h, const std::string& name) {
    std::string file = d.File("whole.png");
    std::vector<Color> one = {Red};
    SaveColorImage(file.c_str(), one.data(), 1, 1);
    std::string bytes = ReadFile(file);
    // The IHDR chunk's width and height, then its check sum made anew.
    bytes.replace(16, 8, Be32(w) + Be32(h));
    unsigned long crc = 0xFFFFFFFFul;
    for (size_t i = 12; i < 29; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320ul & (0 - (crc & 1)));
    }
    bytes.replace(29, 4, Be32(static_cast<unsigned>(crc ^ 0xFFFFFFFFul)));
    WriteFile(d.File(name), bytes);
    return d.File(name);
}
std::string MakeHugePng(const TempDir& d) { return PngClaiming(d, 100000, 100000, "huge.png"); }
// A BMP header claiming 50000 x 50000 pixels of 24 bits, with a few bytes of them.
std::string MakeHugeBmp(const TempDir& d) {
    std::string info = Le(40, 4) + Le(50000, 4) + Le(50000, 4) + Le(1, 2) + Le(24, 2) + Le(0, 4) + Le(0, 4) +
                       Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4);
    std::string bytes = "BM" + Le(54 + 30, 4) + Le(0, 4) + Le(54, 4) + info + std::string(30, '\0');
    WriteFile(d.File("huge.bmp"), bytes);
    return d.File("huge.bmp");
}
// A PPM of 20000 x 20000 pixels: within the image library's side limit on some
// machines, beyond this library's limit in all.
std::string MakeHugePpm(const TempDir& d) {
    WriteFile(d.File("huge.ppm"), "P6\n20000 20000\n255\n" + std::string(30, '\0'));
    return d.File("huge.ppm");
}

// The same refusals in every format the programs use.
template <int Format>
const char* Extension() {
    static const char* const extensions[] = {"png", "bmp", "gif", "jpg"};
    return extensions[Format];
}
template <int Format>
std::string MakeEmptyOf(const TempDir& d) {
    std::string file = d.File(std::string("empty.") + Extension<Format>());
    WriteFile(file, "");
    return file;
}
template <int Format>
std::string MakeWordsOf(const TempDir& d) {
    std::string file = d.File(std::string("words.") + Extension<Format>());
    WriteFile(file, "These are words, not pixels. These are words, not pixels.\n");
    return file;
}
template <int Format>
std::string MakeCutShortOf(const TempDir& d) {
    Pattern p(64, 64, false);
    std::string whole = d.File(std::string("whole.") + Extension<Format>());
    SaveColorImage(whole.c_str(), p.r.data(), p.g.data(), p.b.data(), 64, 64);
    std::string bytes = ReadFile(whole);
    std::string file = d.File(std::string("cut.") + Extension<Format>());
    WriteFile(file, bytes.substr(0, bytes.size() / 2));
    return file;
}
// A GIF whose screen and image claim 65535 x 65535 pixels.
std::string MakeHugeGif(const TempDir& d) {
    std::string gif = std::string("GIF89a") + "\xFF\xFF\xFF\xFF" + std::string(3, '\0') + "," + std::string(4, '\0') +
                      "\xFF\xFF\xFF\xFF" + std::string{0, 2, 2, 0x44, 1, 0} + ";";
    WriteFile(d.File("huge.gif"), gif);
    return d.File("huge.gif");
}

// Runs one loader with outputs that hold garbage first; checks every failure rule.
template <typename Call>
void ExpectLoadFails(const std::string& file, const Failure& f, Call call) {
    testing::internal::CaptureStderr();
    int w = 7, h = 9;
    bool ok = call(file.c_str(), w, h);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    // One line: the image library's own words, or this library's with the
    // file's name and the reason.
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    std::string line = err.substr(0, err.size() - 1);
    if (f.wordsOfTheLibrary) {
        EXPECT_EQ(line.rfind("Caught exception: ", 0), 0u) << err;
        EXPECT_NE(line.find(f.wordsOfTheLibrary), std::string::npos) << err;
        EXPECT_EQ(line.find("Vantor"), std::string::npos) << err;
    } else {
        EXPECT_EQ(line, "Vantor Error: cannot load the picture \"" + file + "\": " + f.reason) << err;
    }
}

class LoadFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(LoadFailure, EveryLoaderSaysWhyReturnsFalseAndLeavesNullOutputs) {
    TempDir dir;
    std::string file = GetParam().make(dir);
    const Failure& f = GetParam();
    unsigned char* junk = reinterpret_cast<unsigned char*>(0x1);

    ExpectLoadFails(file, f, [&](const char* name, int& w, int& h) {
        unsigned char *r = junk, *g = junk, *b = junk;
        bool ok = LoadColorImage(name, r, g, b, w, h);
        EXPECT_TRUE(!r && !g && !b);
        return ok;
    });
    ExpectLoadFails(file, f, [&](const char* name, int& w, int& h) {
        Color* rgb = reinterpret_cast<Color*>(junk);
        bool ok = LoadColorImage(name, rgb, w, h);
        EXPECT_EQ(rgb, nullptr);
        return ok;
    });
    ExpectLoadFails(file, f, [&](const char* name, int& w, int& h) {
        unsigned char* g = junk;
        bool ok = LoadGreyImage(name, g, w, h);
        EXPECT_EQ(g, nullptr);
        return ok;
    });
    ExpectLoadFails(file, f, [&](const char* name, int& w, int& h) {
        unsigned char *r = junk, *g = junk, *b = junk, *a = junk;
        bool ok = LoadAlphaColorImage(name, r, g, b, a, w, h);
        EXPECT_TRUE(!r && !g && !b && !a);
        return ok;
    });
    ExpectLoadFails(file, f, [&](const char* name, int& w, int& h) {
        unsigned char* rgba = junk;
        bool ok = LoadAlphaColorImage(name, rgba, w, h);
        EXPECT_EQ(rgba, nullptr);
        return ok;
    });
}

const char* const kTooLarge = "the picture is too large: %s pixels (at most 16000 on a side and 8388608 in all)";
std::string TooLarge(const char* size) {
    char line[200];
    std::snprintf(line, sizeof line, kTooLarge, size);
    return line;
}
const std::string kHugePng = TooLarge("100000 x 100000"), kHugeBmp = TooLarge("50000 x 50000"),
                  kHugePpm = TooLarge("20000 x 20000"), kHugeGif = TooLarge("65535 x 65535");
const char* const kNotAPicture = "the image library does not recognise it as a picture";
const char* const kDamaged = "the picture is damaged or cut short";

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFailure,
    ::testing::Values(
        Failure{"missing", MakeMissing, "unable to open image", nullptr},
        // The bytes say what a file is: words are no picture, whatever the name's extension.
        Failure{"unknown_format", MakeUnknownFormat, nullptr, "the image library does not recognise it as a picture"},
        Failure{"not_an_image", MakeNotAnImage, nullptr, "the image library does not recognise it as a picture"},
        Failure{"truncated_png", MakeTruncatedPng, nullptr, "the picture is damaged or cut short"},
        Failure{"truncated_gif", MakeTruncatedGif, nullptr, "the picture is damaged or cut short"},
        Failure{"empty_file", MakeEmpty, nullptr, "the file is empty"},
        Failure{"folder", MakeFolder, nullptr, "it is a folder, not a file"},
        Failure{"huge_png", MakeHugePng, nullptr, kHugePng.c_str()},
        Failure{"huge_bmp", MakeHugeBmp, nullptr, kHugeBmp.c_str()},
        Failure{"huge_ppm", MakeHugePpm, nullptr, kHugePpm.c_str()},
        Failure{"huge_gif", MakeHugeGif, nullptr, kHugeGif.c_str()},
        Failure{"empty_png", MakeEmptyOf<0>, nullptr, "the file is empty"},
        Failure{"empty_bmp", MakeEmptyOf<1>, nullptr, "the file is empty"},
        Failure{"empty_jpg", MakeEmptyOf<3>, nullptr, "the file is empty"},
        Failure{"words_bmp", MakeWordsOf<1>, nullptr, kNotAPicture},
        Failure{"words_gif", MakeWordsOf<2>, nullptr, kNotAPicture},
        Failure{"words_jpg", MakeWordsOf<3>, nullptr, kNotAPicture},
        Failure{"cut_bmp", MakeCutShortOf<1>, nullptr, kDamaged},
        Failure{"cut_gif", MakeCutShortOf<2>, nullptr, kDamaged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadFailure, NoFileNameIsAFailureNotACrash) {
    testing::internal::CaptureStderr();
    unsigned char* g = nullptr;
    int w = 3, h = 4;
    EXPECT_FALSE(LoadGreyImage(nullptr, g, w, h));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Vantor Error: cannot load a picture: no file name given\n");
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

// The empty name is no file name either: a load or a save of it fails as one
// of a null name does, never with the current folder's reason.
TEST(LoadFailure, TheEmptyNameIsNoFileName) {
    struct Row {
        const char* name;
        bool save;
        const char* line;
    };
    const Row rows[] = {
        {nullptr, false, "Vantor Error: cannot load a picture: no file name given\n"},
        {"", false, "Vantor Error: cannot load a picture: no file name given\n"},
        {nullptr, true, "Caught exception: no file name given\n"},
        {"", true, "Caught exception: no file name given\n"},
    };
    const Color pixel[1] = {Red};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name ? "empty name, " : "null name, ") + (row.save ? "save" : "load"));
        testing::internal::CaptureStderr();
        Color* rgb = nullptr;
        int w = 1, h = 1;
        bool ok = row.save ? SaveColorImage(row.name, pixel, 1, 1) : LoadColorImage(row.name, rgb, w, h);
        EXPECT_FALSE(ok);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), row.line);
    }
}

// Every save call, each writing a pattern whole, and what the pattern's file
// then holds as the interleaved alpha loader gives it.
struct Saver {
    const char* name;
    bool (*save)(const char* file, const Pattern& p);
    Plane (*readsBackAs)(const Pattern& p);
};
Plane Opaque(const Plane& r, const Plane& g, const Plane& b) {
    Plane rgba;
    for (size_t i = 0; i < r.size(); ++i) rgba.insert(rgba.end(), {r[i], g[i], b[i], 255});
    return rgba;
}
Plane OpaqueColours(const Pattern& p) { return Opaque(p.r, p.g, p.b); }
Plane OpaqueGrey(const Pattern& p) { return Opaque(p.g, p.g, p.g); }
Plane WithAlpha(const Pattern& p) { return p.Rgba(); }
const Saver kSavers[] = {
    {"planes",
     [](const char* f, const Pattern& p) { return SaveColorImage(f, p.r.data(), p.g.data(), p.b.data(), p.w, p.h); },
     OpaqueColours},
    {"colours",
     [](const char* f, const Pattern& p) {
         std::vector<Color> colours = p.Colors();
         return SaveColorImage(f, colours.data(), p.w, p.h);
     },
     OpaqueColours},
    {"grey", [](const char* f, const Pattern& p) { return SaveGreyImage(f, p.g.data(), p.w, p.h); }, OpaqueGrey},
    {"alpha planes",
     [](const char* f, const Pattern& p) {
         return SaveAlphaColorImage(f, p.r.data(), p.g.data(), p.b.data(), p.a.data(), p.w, p.h);
     },
     WithAlpha},
    {"alpha interleaved",
     [](const char* f, const Pattern& p) {
         Plane rgba = p.Rgba();
         return SaveAlphaColorImage(f, rgba.data(), p.w, p.h);
     },
     WithAlpha},
};

struct SaveCase {
    const char* name;
    const char* path;   // relative to the test's directory unless absolute
    const char* words;  // part of the image library's message
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveFailure : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveFailure, EverySaverReportsAndReturnsFalse) {
    TempDir dir;
    std::string file = GetParam().path[0] == '/' ? GetParam().path : dir.File(GetParam().path);
    Pattern p(4, 3, false);
    const char* f = file.c_str();
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(saver.name);
        testing::internal::CaptureStderr();
        bool ok = saver.save(f, p);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok);
        EXPECT_EQ(err.rfind("Caught exception: ", 0), 0u) << err;
        EXPECT_NE(err.find(GetParam().words), std::string::npos) << err;
        struct stat st;
        if (stat(f, &st) == 0) {
            EXPECT_FALSE(S_ISREG(st.st_mode)) << "wrote " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SaveFailure,
    ::testing::Values(SaveCase{"missing_directory", "no/such/directory/out.png", "unable to open image"},
                      SaveCase{"unknown_extension", "out.nosuchformat", "no encode delegate"},
                      SaveCase{"a_directory", "/tmp", "/tmp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFailure, ImpossibleSizesAndMissingArraysAreFailuresNotCrashes) {
    TempDir dir;
    std::string file = dir.File("bad.png");
    unsigned char one[4] = {1, 2, 3, 4};
    struct {
        int w, h;
        const unsigned char* pixels;
    } cases[] = {{0, 5, one}, {5, 0, one}, {-3, 4, one}, {1, 1, nullptr}, {100000, 100000, one},
                 {INT_MAX, INT_MAX, one}, {16385, 1, one}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveColorImage(file.c_str(), c.pixels, c.pixels, c.pixels, c.w, c.h));
        EXPECT_FALSE(SaveAlphaColorImage(file.c_str(), c.pixels, c.w, c.h));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind("Caught exception: ", 0), 0u) << err;
    }
}

// ---------------------------------------------------------------- a save replaces its file whole

// What a saver says and returns, run in a child process: "failed: " or
// "saved: " and its lines. `before` runs in the child first.
std::string SaveInChild(const Saver& saver, const std::string& file, const Pattern& p,
                        const std::function<std::string()>& before, bool asOtherUser = false) {
    unit_support::ChildGuard guard;
    guard.seconds = 30;
    guard.asOtherUser = asOtherUser;
    return unit_support::ReadInChild(
        [&] {
            std::string refused = before();
            if (!refused.empty()) return refused;
            testing::internal::CaptureStderr();
            bool ok = saver.save(file.c_str(), p);
            return std::string(ok ? "saved: " : "failed: ") + testing::internal::GetCapturedStderr();
        },
        guard);
}

const std::vector<Color> kOldPicture = {Red, Green, Blue};

// Under a file-size limit each save fails with the cause named and leaves the
// picture it was to replace as it was, with no other file beside it; without
// the limit the same save replaces it with a whole picture.
TEST(SaveReplacesWhole, PastAFileSizeLimitTheOldPictureStaysAndTheLineSaysWhy) {
    Pattern p(128, 128, false);  // some 16 kB or more in any of the forms
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(saver.name);
        TempDir dir;
        std::string file = dir.File("picture.png");
        ASSERT_TRUE(SaveColorImage(file.c_str(), kOldPicture.data(), 3, 1));
        std::string before = ReadFile(file);
        std::string said = SaveInChild(saver, file, p, [] {
            rlimit limit = {4096, 4096};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0 ? std::string() : std::string("<no limit set>");
        });
        EXPECT_EQ(said, "failed: Caught exception: unable to write image `" + file + "': File too large\n");
        EXPECT_TRUE(ReadFile(file) == before);
        EXPECT_EQ(FolderNames(dir.File("")), std::vector<std::string>{"picture.png"});

        ASSERT_TRUE(saver.save(file.c_str(), p));
        EXPECT_EQ(FolderNames(dir.File("")), std::vector<std::string>{"picture.png"});
        unsigned char* rgba = nullptr;
        int w = 0, h = 0;
        ASSERT_TRUE(LoadAlphaColorImage(file.c_str(), rgba, w, h));
        ASSERT_EQ(w * h, p.w * p.h);
        EXPECT_EQ(FirstDifference(saver.readsBackAs(p), Take(rgba, 4 * size_t(w) * h)), -1);
    }
}

// A save replaces the name it is given: a file its owner may not write is not
// replaced, and a link gives way to the new picture while the file it named
// stays as it was.
TEST(SaveReplacesWhole, AFileThatMayNotBeWrittenStaysAndALinkIsReplacedNotFollowed) {
    Pattern p(8, 8, false);
    const Saver& saver = kSavers[0];
    TempDir dir;
    // Run as another user when run as root, who may write any file: the
    // folder is that user's to write in, the file is not.
    ASSERT_EQ(chmod(dir.File("").c_str(), 0777), 0);
    std::string locked = dir.File("locked.png");
    ASSERT_TRUE(SaveColorImage(locked.c_str(), kOldPicture.data(), 3, 1));
    ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
    std::string before = ReadFile(locked);
    EXPECT_EQ(SaveInChild(saver, locked, p, [] { return std::string(); }, true),
              "failed: Caught exception: unable to open image `" + locked + "': Permission denied\n");
    EXPECT_TRUE(ReadFile(locked) == before);

    std::string named = dir.File("named.png"), link = dir.File("link.png");
    ASSERT_TRUE(SaveColorImage(named.c_str(), kOldPicture.data(), 3, 1));
    ASSERT_EQ(symlink("named.png", link.c_str()), 0);
    ASSERT_TRUE(saver.save(link.c_str(), p));
    EXPECT_TRUE(ReadFile(named) == before);
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(FolderNames(dir.File("")), (std::vector<std::string>{"link.png", "locked.png", "named.png"}));
}

// ---------------------------------------------------------------- names are paths

// Each test runs in a folder of its own, so that relative names are files of
// that folder, and without a display: a name the image library would take for
// the screen ("x:") then fails at once instead of grabbing it.
class NamesArePaths : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("DISPLAY");
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        home_ = here;
        ASSERT_EQ(chdir(dir_.File("").c_str()), 0);
        // A hang (a named pipe waited for) fails the test instead of stopping the suite.
        alarm(60);
    }
    void TearDown() override {
        alarm(0);
        EXPECT_EQ(chdir(home_.c_str()), 0);
    }
    static std::vector<std::string> Folder() { return FolderNames("."); }
    static void RemoveAll() {
        for (const std::string& name : Folder()) std::remove(name.c_str());
    }
    TempDir dir_;
    std::string home_;
};

// Names the image library takes for something other than a file of that name:
// coder prefixes (a pseudo picture, the screen, a text, a built-in picture, a
// format forced on another file), a list of names, a frame selection, a
// command, a glob, a number pattern.
const char* const kHostileNames[] = {"xc:red",       "label:hi",    "x:",    "rose:",     "png:pic",
                                     "BMP3:pic.bmp", "@names.txt",  "pic.png[0]", "|cat pic.png",
                                     "*.png",        "pic%d.png",   "pattern:checkerboard"};

const std::vector<Color> kPic = {Red, Blue}, kOther = {Green, Yellow, Magenta};

// The colours a loader gives for the file; none when it fails.
std::vector<Color> Colours(const char* file) {
    Color* rgb = nullptr;
    int w = 0, h = 0;
    if (!LoadColorImage(file, rgb, w, h)) return {};
    std::vector<Color> got(rgb, rgb + w * h);
    delete[] rgb;
    return got;
}

// The pictures and lists those names would reach if they were not paths.
void MakeDecoys() {
    for (const char* name : {"pic.png", "pic", "pic.bmp", "pic0.png"})
        ASSERT_TRUE(SaveColorImage(name, kPic.data(), 2, 1)) << name;
    WriteFile("names.txt", "pic.png\n");
}

TEST_F(NamesArePaths, AMissingFileIsReportedAndNothingElseIsRead) {
    MakeDecoys();
    for (const char* name : kHostileNames) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        Color* rgb = nullptr;
        int w = -1, h = -1;
        EXPECT_FALSE(LoadColorImage(name, rgb, w, h));
        EXPECT_EQ(rgb, nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Caught exception: unable to open image `") + name + "': No such file or directory\n");
    }
}

TEST_F(NamesArePaths, AFileOfThatNameIsReadAsItself) {
    MakeDecoys();
    for (const char* name : kHostileNames) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SaveColorImage("other.png", kOther.data(), 3, 1));
        ASSERT_EQ(std::rename("other.png", name), 0);
        EXPECT_TRUE(Colours(name) == kOther);
        std::remove(name);
    }
}

TEST_F(NamesArePaths, SavingWritesTheFileOfThatNameAndNoOther) {
    const char* names[] = {"png:out",      "BMP3:out.bmp", "out%d.png",   "x:",     "xc:red.png",
                           "a[1].png",     "|cat > z.png", "@list.png",   "*.png",  "null:"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        RemoveAll();
        ASSERT_TRUE(SaveColorImage(name, kPic.data(), 2, 1));
        EXPECT_EQ(Folder(), std::vector<std::string>{name});
        EXPECT_TRUE(Colours(name) == kPic);
    }
}

// An extension naming a source or a display of the image library, not a file format.
TEST_F(NamesArePaths, AnExtensionThatNamesNoFileFormatIsRefused) {
    for (const char* name : {"shot.x", "out.null", "out.label", "out.xc", "out.vid"}) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveColorImage(name, kPic.data(), 2, 1));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind("Caught exception: no encode delegate for this image format `", 0), 0u) << err;
        EXPECT_TRUE(Folder().empty());
    }
}

// Whatever format the name's extension picks, the save ends with a file or a
// line, and the program goes on: no coder may end the process. Reading the
// file back, if it can be read, ends as well. Neither leaves a file in the
// temporary folder, though some coders go through one (to hand the picture to
// a converter that may not be installed, say).
TEST_F(NamesArePaths, EveryFormatTheImageLibraryWritesSavesOrSaysWhyAndLeavesNoTemporaryFile) {
    std::vector<std::string> extensions = WritableFormats();
    ASSERT_GT(extensions.size(), 50u);
    TempDir temporaries;
    const std::string temporaryFolder = temporaries.File("");
    unit_support::ChildGuard guard;
    guard.seconds = 30;
    for (const std::string& ext : extensions) {
        SCOPED_TRACE(ext);
        std::string name = "out." + ext;
        std::string said = unit_support::ReadInChild(
            [&] {
                setenv("MAGICK_TEMPORARY_PATH", temporaryFolder.c_str(), 1);
                testing::internal::CaptureStderr();
                bool saved = SaveColorImage(name.c_str(), kPic.data(), 2, 1);
                std::string err = testing::internal::GetCapturedStderr();
                std::string result = saved ? "saved" : err.empty() ? "refused silently" : "refused with a line";
                if (saved) {
                    testing::internal::CaptureStderr();
                    Colours(name.c_str());
                    testing::internal::GetCapturedStderr();
                }
                size_t left = FolderNames(temporaryFolder).size();
                return result + (left ? ", " + std::to_string(left) + " temporary files left" : "");
            },
            guard);
        EXPECT_TRUE(said == "saved" || said == "refused with a line") << said;
        RemoveAll();
        std::system(("rm -rf '" + temporaryFolder + "'/*").c_str());
    }
}

TEST_F(NamesArePaths, TheBytesNotTheNameSayWhatAPictureIs) {
    ASSERT_TRUE(SaveColorImage("real.png", kOther.data(), 3, 1));
    ASSERT_EQ(std::rename("real.png", "looks.bmp"), 0);
    EXPECT_TRUE(Colours("looks.bmp") == kOther);
}

TEST_F(NamesArePaths, ANamedPipeIsNeitherReadNorWaitedFor) {
    ASSERT_EQ(mkfifo("pipe.png", 0600), 0);
    testing::internal::CaptureStderr();
    Color* rgb = nullptr;
    int w, h;
    EXPECT_FALSE(LoadColorImage("pipe.png", rgb, w, h));
    // No reader on the pipe: the saver must not wait for one.
    EXPECT_FALSE(SaveColorImage("pipe.png", kPic.data(), 2, 1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Vantor Error: cannot load the picture \"pipe.png\": it is not a regular file\n"
              "Caught exception: unable to open image `pipe.png': No such device or address\n");
}

// ---------------------------------------------------------------- .bmp headers

TEST(BmpHeader, ColoursGetThe54ByteHeaderAndAlphaTheOneThatHoldsIt) {
    TempDir dir;
    Pattern p(5, 3, false);
    std::string colours = dir.File("colours.bmp"), grey = dir.File("grey.bmp"), alpha = dir.File("alpha.bmp");
    ASSERT_TRUE(SaveColorImage(colours.c_str(), p.r.data(), p.g.data(), p.b.data(), 5, 3));
    ASSERT_TRUE(SaveGreyImage(grey.c_str(), p.g.data(), 5, 3));
    ASSERT_TRUE(SaveAlphaColorImage(alpha.c_str(), p.r.data(), p.g.data(), p.b.data(), p.a.data(), 5, 3));
    auto le32 = [](const std::string& b, size_t at) {
        return unsigned(static_cast<unsigned char>(b[at])) | unsigned(static_cast<unsigned char>(b[at + 1])) << 8 |
               unsigned(static_cast<unsigned char>(b[at + 2])) << 16 |
               unsigned(static_cast<unsigned char>(b[at + 3])) << 24;
    };
    for (const std::string& file : {colours, grey}) {
        SCOPED_TRACE(file);
        std::string b = ReadFile(file);
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ(b.substr(0, 2), "BM");
        EXPECT_EQ(le32(b, 10), 54u);  // the pixels right after the two headers
        EXPECT_EQ(le32(b, 14), 40u);  // the 40-byte information header
        EXPECT_EQ(b.size(), 54u + 3 * 16u);  // 3 rows of 15 bytes, each padded to 16
    }
    std::string b = ReadFile(alpha);
    EXPECT_GT(le32(b, 14), 40u);  // a newer header, with the alpha mask
    unsigned char* a = nullptr;
    unsigned char *r, *g, *bl;
    int w, h;
    ASSERT_TRUE(LoadAlphaColorImage(alpha.c_str(), r, g, bl, a, w, h));
    EXPECT_EQ(FirstDifference(p.a, Take(a, 15)), -1);
    delete[] r;
    delete[] g;
    delete[] bl;
}

// ---------------------------------------------------------------- the size limit

// Pictures whose whole pixels are there, all zero: a PPM (whose header this
// library reads itself) and a TGA (whose size the image library reads).
std::string PpmOfSize(int w, int h) {
    return "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n" + std::string(size_t(3) * w * h, '\0');
}
std::string TgaOfSize(int w, int h) {
    // No id, no palette, type 2 (true colour), origin 0, w x h, 24 bits, bottom-up.
    return std::string{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0} + Le(w, 2) + Le(h, 2) + std::string{24, 0} +
           std::string(size_t(3) * w * h, '\0');
}

const char* const kLimits = "(at most 16000 on a side and 8388608 in all)";

TEST(SizeLimit, PicturesBeyond16000OnASideAreRefusedWithTheLimitNamed) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        std::string size;  // as the line gives it
    } cases[] = {
        {"wide.ppm", PpmOfSize(16001, 2), "16001 x 2"},
        {"wider.ppm", PpmOfSize(16384, 2), "16384 x 2"},
        {"tall.ppm", PpmOfSize(2, 16384), "2 x 16384"},
        {"wide.tga", TgaOfSize(16001, 2), "16001 x 2"},
        // Sizes too long for any number a machine holds are named as the file writes them.
        {"long_width.ppm", "P6\n99999999999999999999999 1\n255\n", "99999999999999999999999 x 1"},
        {"long_height.ppm", "P6\n1 # a comment\n123456789012345678901234567890\n255\n",
         "1 x 123456789012345678901234567890"},
        // Past 64 digits the line names the first 64 and marks the cut.
        {"longest_width.ppm", "P6\n" + std::string(64, '9') + "1 2\n255\n", std::string(64, '9') + "... x 2"},
        {"widths_64_digits.ppm", "P6\n" + std::string(64, '9') + " 2\n255\n", std::string(64, '9') + " x 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = dir.File(c.name);
        WriteFile(file, c.bytes);
        testing::internal::CaptureStderr();
        Color* rgb = nullptr;
        int w, h;
        EXPECT_FALSE(LoadColorImage(file.c_str(), rgb, w, h));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vantor Error: cannot load the picture \"" + file +
                                                              "\": the picture is too large: " + c.size + " pixels " +
                                                              kLimits + "\n");
    }
    std::string png = PngClaiming(dir, 16001, 2, "wide.png");
    testing::internal::CaptureStderr();
    Color* rgb = nullptr;
    int w, h;
    EXPECT_FALSE(LoadColorImage(png.c_str(), rgb, w, h));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vantor Error: cannot load the picture \"" + png +
                                                          "\": the picture is too large: 16001 x 2 pixels " +
                                                          kLimits + "\n");
}

TEST(SizeLimit, PicturesOf16000OnASideAreReadAndWritten) {
    TempDir dir;
    for (const char* name : {"edge.ppm", "edge.tga"}) {
        SCOPED_TRACE(name);
        std::string file = dir.File(name);
        WriteFile(file, std::string(name).find("ppm") != std::string::npos ? PpmOfSize(16000, 2) : TgaOfSize(16000, 2));
        Color* rgb = nullptr;
        int w = 0, h = 0;
        ASSERT_TRUE(LoadColorImage(file.c_str(), rgb, w, h));
        EXPECT_EQ(w, 16000);
        EXPECT_EQ(h, 2);
        delete[] rgb;
    }
    std::vector<Color> row(16001, Blue);
    std::string out = dir.File("row.png");
    EXPECT_TRUE(SaveColorImage(out.c_str(), row.data(), 16000, 1));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveColorImage(out.c_str(), row.data(), 16001, 1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("Caught exception: image size too large: 16001 x 1 pixels ") + kLimits + "\n");
}

}  // namespace
