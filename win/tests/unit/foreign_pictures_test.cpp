// Pictures made elsewhere: stored in other colour spaces, in every format a
// save writes, SVG drawings as other programs write them, and BMPs longer
// than they declare or declaring a length short of their pixels. Each loads
// as the image library reads it, or as the manual says, or is refused with a
// line that gives the true cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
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

const char* const kNotAPicture = "the image library does not recognise it as a picture";

// A loader's colours, or the line it printed when it failed.
struct Loaded {
    bool ok = false;
    int w = 0, h = 0;
    std::vector<Color> colours;
    std::vector<unsigned char> alpha;  // when loaded with it
    std::string line;
};

// Loads with LoadColorImage, or with LoadAlphaColorImage when `withAlpha`.
Loaded LoadColours(const std::string& file, bool withAlpha = false) {
    Loaded got;
    Color* rgb = nullptr;
    unsigned char* rgba = nullptr;
    testing::internal::CaptureStderr();
    got.ok = withAlpha ? LoadAlphaColorImage(file.c_str(), rgba, got.w, got.h)
                       : LoadColorImage(file.c_str(), rgb, got.w, got.h);
    got.line = testing::internal::GetCapturedStderr();
    size_t count = got.ok ? size_t(got.w) * got.h : 0;
    if (rgb) got.colours.assign(rgb, rgb + count);
    for (size_t i = 0; rgba && i < count; ++i) {
        got.colours.emplace_back(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]);
        got.alpha.push_back(rgba[4 * i + 3]);
    }
    delete[] rgb;
    delete[] rgba;
    return got;
}

int Convert(const std::string& arguments) { return std::system(("convert " + arguments + " 2>/dev/null").c_str()); }

// ---------------------------------------------------------------- colour spaces

struct StoredColours {
    const char* name;
    const char* colour;     // as the image library's command names it
    const char* stored;     // its options and the file's name, in the temporary folder
    Color rgb;              // what every loader gives
};
void PrintTo(const StoredColours& c, std::ostream* os) { *os << c.name; }

class OtherColourSpaces : public ::testing::TestWithParam<StoredColours> {};

// A CMYK JPEG (as pictures for print are stored, with Adobe's inverted
// samples), a CMYK TIFF and a Lab TIFF each load as the colour they show, and
// the grey loader weighs that colour.
TEST_P(OtherColourSpaces, LoadAsTheirColoursInRgb) {
    const StoredColours& c = GetParam();
    TempDir dir;
    std::string file = dir.File(c.name);
    ASSERT_EQ(Convert(std::string("-size 4x4 'xc:") + c.colour + "' " + c.stored + " '" + file + "'"), 0);
    Loaded got = LoadColours(file);
    ASSERT_TRUE(got.ok) << got.line;
    ASSERT_EQ(got.colours.size(), 16u);
    for (const Color& p : got.colours) {
        EXPECT_NEAR(p.r, c.rgb.r, 3);
        EXPECT_NEAR(p.g, c.rgb.g, 3);
        EXPECT_NEAR(p.b, c.rgb.b, 3);
    }
    unsigned char* grey = nullptr;
    int w, h;
    ASSERT_TRUE(LoadGreyImage(file.c_str(), grey, w, h));
    int want = (77 * c.rgb.r + 150 * c.rgb.g + 29 * c.rgb.b) / 256;
    EXPECT_NEAR(grey[0], want, 2);
    delete[] grey;
}

INSTANTIATE_TEST_SUITE_P(
    Files, OtherColourSpaces,
    ::testing::Values(StoredColours{"red_cmyk.jpg", "red", "-colorspace CMYK -quality 100", Color(255, 0, 0)},
                      StoredColours{"blue_cmyk.tif", "rgb(0,128,255)", "-colorspace CMYK", Color(0, 128, 255)},
                      StoredColours{"orange_lab.tif", "rgb(255,128,0)", "-colorspace Lab", Color(255, 128, 0)},
                      // Samples of linear light are given as stored, as other decoders give them.
                      StoredColours{"grey_linear.png", "rgb(128,128,128)", "-colorspace RGB", Color(55, 55, 55)}),
    [](const auto& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

// ---------------------------------------------------------------- every format a save writes

// What a save writes and a load gives back, in every format the image library
// lists as writable, as the manual (vantor/images.h) says it: the saved
// picture whole, a picture changed in a way the manual names, or a line that
// says why there is none. Each format is saved three times: four bands of
// colour, a picture of partly transparent pixels, and one of more colours
// than a palette holds. A format in no row comes back equal, its alpha kept
// or every pixel opaque in its colour (as a format without transparency keeps
// it). A column may give several outcomes, split by " | ".
struct ComesBack {
    const char* formats;
    const char* as;     // "WxH" and how its colours came back, or "refused: " and words of the line
    // The partly transparent picture and the one of many colours, as `as`;
    // null in a row that refuses: refused alike.
    const char* alpha = nullptr;
    const char* many = nullptr;
};
const char* const kAlphaKeptOrOpaque = "7x1 equal, alpha kept | 7x1 equal, opaque";
const char* const kManyKeptOrOpaque = "30x20 equal, alpha kept | 30x20 equal, opaque";
const ComesBack kComesBack[] = {
    // Raw samples with no size, and fax data with no header: nothing in the
    // bytes says that they are a picture, nor of what size.
    {"RGB RGBA RGBO BGR BGRA BGRO CMYK CMYKA GRAY GRAYA MONO UYVY PAL YCbCr YCbCrA FAX G3 G4",
     "refused: the image library does not recognise it as a picture"},
    // Formats the image library writes and cannot read (descriptions,
    // braille, listings), and its own built-in pictures, which it names.
    {"BRF CIP H INFO ISOBRL ISOBRL6 JSON SPARSE-COLOR UBRL UBRL6 UIL MAGICK",
     "refused: the image library does not recognise it as a picture"},
    // SIXEL: the image library's reader makes every pixel black, so its files are not taken.
    {"SIX SIXEL", "refused: the image library does not recognise it as a picture"},
    // PDF and PostScript: the image library's security policy forbids reading them.
    {"AI EPDF PDFA EPI EPSF EPSI EPS2 EPS3 EPT2 EPT3", "refused: not allowed by the security policy"},
    // PCL: read only through a program of its own, which a load does not start.
    {"PCL", "refused: the image library reads it only through another program"},
    // A bit a pixel: every colour becomes black or white.
    {"ART BIE JBG JBIG CAL CALS OTB PBM RGF WBMP XBM", "15x4 black and white", "7x1 black and white, opaque",
     "30x20 black and white, opaque"},
    // The same, in rows of a multiple of 16 pixels.
    {"PDB", "16x4 black and white", "16x1 black and white, opaque", "32x20 black and white, opaque"},
    // Greys; for FITS, the red of each pixel.
    {"PGM PGX VICAR", "15x4 greys", "7x1 greys, opaque", "30x20 greys, opaque"},
    {"FITS FTS", "15x4 reds as greys", "7x1 reds as greys, opaque", "30x20 reds as greys, opaque"},
    // Of few colours: in greys (in Palm's 256 colours, a picture of more than
    // 16; near its colours, one of more than 256), opaque.
    {"PALM", "15x4 greys", "7x1 greys, opaque", "30x20 near, opaque"},
    // Of 256 colours at most, a pixel either transparent or opaque, and a
    // transparent pixel of another colour; GIF87 holds no transparency.
    {"GIF PNG8 XPM", "15x4 equal", "7x1 equal where visible, alpha 0 or 255",
     "30x20 256 colours or fewer, alpha 0 or 255"},
    {"GIF87", "15x4 equal", "7x1 equal, opaque", "30x20 256 colours or fewer, opaque"},
    // An alpha of 254 is the format's opaque.
    {"AAI", "15x4 equal", "7x1 equal, alpha 254 as 255", "30x20 equal, alpha kept"},
    // Lossy: near the colours saved, or equal where the compression lost
    // nothing; without transparency, opaque.
    {"JPG JPEG JPE JPS PJPEG HDR CIN", "15x4 near", "7x1 near, opaque", "30x20 near, opaque"},
    // With their alpha (WebP's writer gives a transparent pixel another colour).
    {"JNG WEBP", "15x4 near", "7x1 near, alpha kept | 7x1 near where visible, alpha kept", "30x20 near, alpha kept"},
    // Formats with transparency whose writers here keep no alpha.
    {"AVIF HEIC", "15x4 near", "7x1 near, opaque", "30x20 near, opaque"},
    // The same, in blocks of 4 x 4 pixels of 4 colours each.
    {"DDS DXT5", "15x4 near", "7x1 near, alpha kept", "30x20 256 colours or fewer, alpha kept"},
    {"DXT1", "15x4 near", "7x1 near, opaque", "30x20 256 colours or fewer, opaque"},
    // Of a size their format fixes: a television frame, a Photo CD's smallest picture.
    {"HRZ", "256x240 other colours", "256x240 other colours, opaque", "256x240 other colours, opaque"},
    {"PCD PCDS", "192x128 other colours", "192x128 other colours, opaque", "192x128 other colours, opaque"},
};

// The row of kComesBack for the format, or null.
const ComesBack* RowOf(const std::string& format) {
    for (const ComesBack& row : kComesBack) {
        std::istringstream names(row.formats);
        for (std::string name; names >> name;)
            if (name == format) return &row;
    }
    return nullptr;
}

// Four bands of colour, 15 pixels wide: an odd width, whose rows of a bit a
// pixel take two bytes, and of three bytes a pixel an odd number.
std::vector<Color> Bands(int w, int h) {
    const Color bands[] = {Red, Blue, Green, Color(200, 100, 50)};
    std::vector<Color> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(bands[x * 4 / w]);
    return pixels;
}

// Partly transparent pixels, 7 x 1: two of one colour, transparent and
// opaque (a writer that makes a transparent pixel's colour its transparency
// key turns the opaque one transparent), alpha on either side of half, and
// an alpha of 254.
const unsigned char kPartlyTransparent[] = {10, 20, 30, 0,   10, 20, 30, 255,  200, 100, 50, 0, 90, 80, 70, 127,
                                            90, 80, 71, 128, 1,  2,  3,  255, 5,   6,   7,  254};
const int kPartlyTransparentWidth = 7;

// Pixels of as many colours as there are, each its own, in smooth steps
// (which lossy formats keep near): 30 x 20 are more than any palette of 256
// holds. Red, green, blue and alpha interleaved; the first column is
// transparent, the second half so.
std::vector<unsigned char> ManyColours(int w, int h) {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgba.insert(rgba.end(), {static_cast<unsigned char>(8 * x + 4), static_cast<unsigned char>(12 * y + 6),
                                     static_cast<unsigned char>(255 - 4 * x - 5 * y),
                                     static_cast<unsigned char>(x == 0 ? 0 : x == 1 ? 128 : 255)});
    return rgba;
}

size_t ColoursIn(const std::vector<Color>& pixels) {
    std::set<int> colours;
    for (const Color& c : pixels) colours.insert(c.r << 16 | c.g << 8 | c.b);
    return colours.size();
}

// The size loaded and how its colours compare with those saved.
std::string HowItCameBack(const std::vector<Color>& saved, const Loaded& got) {
    std::string size = std::to_string(got.w) + "x" + std::to_string(got.h) + " ";
    if (got.colours == saved) return size + "equal";
    bool blackAndWhite = true, greys = true, reds = got.colours.size() == saved.size();
    for (size_t i = 0; i < got.colours.size(); ++i) {
        const Color& c = got.colours[i];
        greys = greys && c.r == c.g && c.g == c.b;
        blackAndWhite = blackAndWhite && greys && (c.r == 0 || c.r == 255);
        reds = reds && greys && c.r == saved[i].r;
    }
    if (reds) return size + "reds as greys";
    if (blackAndWhite) return size + "black and white";
    if (greys) return size + "greys";
    if (got.colours.size() != saved.size()) return size + "other colours";
    if (ColoursIn(saved) > 256 && ColoursIn(got.colours) <= 256) return size + "256 colours or fewer";
    long difference = 0;
    for (size_t i = 0; i < saved.size(); ++i)
        difference += std::abs(saved[i].r - got.colours[i].r) + std::abs(saved[i].g - got.colours[i].g) +
                      std::abs(saved[i].b - got.colours[i].b);
    return size + (difference <= long(saved.size()) * 3 * 24 ? "near" : "other colours");
}

std::vector<Color> ColoursOf(const unsigned char* rgba, size_t count) {
    std::vector<Color> colours;
    for (size_t i = 0; i < count; ++i) colours.emplace_back(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]);
    return colours;
}

// How a partly transparent picture came back: its colours, or those of the
// pixels still visible where that alone tells another tale, and its alpha.
std::string HowAlphaCameBack(const unsigned char* rgba, size_t count, const Loaded& got) {
    std::vector<Color> saved = ColoursOf(rgba, count), visible = got.colours;
    std::string how = HowItCameBack(saved, got);
    // A picture of another size keeps no pixel's alpha but may be opaque.
    if (got.alpha.size() != count)
        return how + (std::count(got.alpha.begin(), got.alpha.end(), 255) == long(got.alpha.size()) ? ", opaque"
                                                                                                    : ", other alpha");
    for (size_t i = 0; i < count; ++i)
        if (got.alpha[i] == 0) visible[i] = saved[i];
    if (visible != got.colours) {
        Loaded seen = got;
        seen.colours = visible;
        std::string shown = HowItCameBack(saved, seen);
        if (shown != how) how = shown + " where visible";
    }
    bool kept = true, opaque = true, allOrNothing = true, opaque254 = true;
    for (size_t i = 0; i < count; ++i) {
        int was = rgba[4 * i + 3], is = got.alpha[i];
        kept = kept && is == was;
        opaque = opaque && is == 255;
        allOrNothing = allOrNothing && is == (was < 128 ? 0 : 255);
        opaque254 = opaque254 && (is == was || (was == 254 && is == 255));
    }
    const char* alpha = kept           ? "alpha kept"
                        : opaque       ? "opaque"
                        : allOrNothing ? "alpha 0 or 255"
                        : opaque254    ? "alpha 254 as 255"
                                       : "other alpha";
    return how + ", " + alpha;
}

// Whether what came back is one of the outcomes, split by " | ": a refusal
// in words of its line (never calling the file damaged), or the outcome
// itself; "near" is also met by "equal", where a lossy format lost nothing.
bool IsOneOf(const std::string& said, const std::string& outcomes) {
    std::istringstream split(outcomes);
    for (std::string outcome; std::getline(split, outcome, '|');) {
        outcome.erase(0, outcome.find_first_not_of(' '));
        outcome.erase(outcome.find_last_not_of(' ') + 1);
        if (outcome.rfind("refused: ", 0) == 0) {
            if (said.rfind("refused: ", 0) == 0 && said.find(outcome.substr(9)) != std::string::npos &&
                said.find("damaged") == std::string::npos)
                return true;
            continue;
        }
        std::string lossless = outcome;
        if (size_t near = lossless.find("near"); near != std::string::npos) lossless.replace(near, 4, "equal");
        if (said == outcome || said == lossless) return true;
    }
    return false;
}

// The manual's words, where a test checks that it names a format.
std::string Manual() {
    return ReadFile(std::string(VANTOR_LIBRARY_SOURCE_DIR) + "/../include/vantor/images.h");
}

// Whether the text names the extension of the format, in small letters and
// whole: ".pal" is not named by ".palm".
bool NamesExtension(const std::string& text, const std::string& format) {
    std::string name = ".";
    for (char c : format) name += char(std::tolower(static_cast<unsigned char>(c)));
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        size_t end = at + name.size();
        bool before = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        bool after = end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-');
        if (before && after) return true;
    }
    return false;
}

// Saves the colours (with alpha when `rgba` is given) and says how they came
// back, or "not saved".
std::string SavedAndLoaded(const std::string& file, const std::vector<Color>& colours, int w, int h,
                           const unsigned char* rgba = nullptr) {
    testing::internal::CaptureStderr();
    bool saved =
        rgba ? SaveAlphaColorImage(file.c_str(), rgba, w, h) : SaveColorImage(file.c_str(), colours.data(), w, h);
    testing::internal::GetCapturedStderr();
    if (!saved) return "not saved";
    Loaded got = LoadColours(file, rgba != nullptr);
    std::remove(file.c_str());
    if (!got.ok) return "refused: " + got.line.substr(0, got.line.find('\n'));
    return rgba ? HowAlphaCameBack(rgba, size_t(w) * h, got) : HowItCameBack(colours, got);
}

// Every format a save writes comes back as its row says; and a file of words
// under the same extension is still no picture: the extension chooses a coder
// only for bytes of its format. The manual names every format that does not
// come back equal.
TEST(SavedFormats, EveryFormatASaveWritesLoadsBackOrSaysWhyItCannot) {
    std::vector<std::string> formats = WritableFormats();
    ASSERT_GT(formats.size(), 50u);
    const int w = 15, h = 4, manyW = 30, manyH = 20;
    const std::vector<Color> picture = Bands(w, h);
    const std::vector<unsigned char> many = ManyColours(manyW, manyH);
    ASSERT_EQ(ColoursIn(ColoursOf(many.data(), manyW * manyH)), size_t(manyW * manyH));
    const std::string manual = Manual();
    ASSERT_NE(manual.find("LoadColorImage"), std::string::npos);
    TempDir dir;
    unit_support::ChildGuard guard;
    guard.seconds = 30;
    for (const std::string& format : formats) {
        SCOPED_TRACE(format);
        std::string file = dir.File("out." + format), words = dir.File("words." + format);
        std::string said = unit_support::ReadInChild(
            [&] {
                return SavedAndLoaded(file, picture, w, h) + "\n" +
                       SavedAndLoaded(file, {}, kPartlyTransparentWidth, 1, kPartlyTransparent) + "\n" +
                       SavedAndLoaded(file, {}, manyW, manyH, many.data());
            },
            guard);
        std::istringstream lines(said);
        std::string bands, alpha, colours;
        std::getline(lines, bands);
        std::getline(lines, alpha);
        std::getline(lines, colours);
        if (bands == "not saved") continue;  // the save's own lines are tested elsewhere
        const ComesBack* row = RowOf(format);
        const bool refuses = row && std::string(row->as).rfind("refused: ", 0) == 0;
        std::string as = row ? row->as : "15x4 equal";
        EXPECT_TRUE(IsOneOf(bands, as)) << bands << "\nwanted " << as;
        // A picture the format cannot hold (a 1-pixel row in a Photo CD, say) is not saved.
        std::string alphaAs = !row ? kAlphaKeptOrOpaque : refuses ? as : row->alpha;
        if (alpha != "not saved") {
            EXPECT_TRUE(IsOneOf(alpha, alphaAs)) << alpha << "\nwanted " << alphaAs;
        }
        std::string manyAs = !row ? kManyKeptOrOpaque : refuses ? as : row->many;
        if (colours != "not saved") {
            EXPECT_TRUE(IsOneOf(colours, manyAs)) << colours << "\nwanted " << manyAs;
        }
        if (row) {
            EXPECT_TRUE(NamesExtension(manual, format)) << "the manual does not name this format";
        }
        WriteFile(words, "These are words, not pixels. These are words, not pixels.\n");
        Loaded got = LoadColours(words);
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.line, "Vantor Error: cannot load the picture \"" + words + "\": " + kNotAPicture + "\n");
        std::remove(file.c_str());
        std::remove(words.c_str());
    }
}

// Formats that hold transparency but whose writers here keep no alpha: a
// save of partly transparent pixels comes back opaque, and the manual says
// so where it tells what a save keeps, beside the formats without
// transparency.
TEST(SavedFormats, FormatsWithTransparencyThatASaveMakesOpaqueAreNamedWhereTheManualSaysSo) {
    const std::string manual = Manual();
    const size_t keeps = manual.find("What a save keeps:");
    ASSERT_NE(keeps, std::string::npos);
    const std::string paragraph = manual.substr(keeps, manual.find("\n//\n", keeps) - keeps);
    TempDir dir;
    unit_support::ChildGuard guard;
    guard.seconds = 30;
    for (const char* format : {"PNG24", "PNG48", "GIF87", "PALM", "AVIF", "HEIC", "DXT1"}) {
        SCOPED_TRACE(format);
        std::string file = dir.File(std::string("out.") + format);
        std::string said = unit_support::ReadInChild(
            [&] { return SavedAndLoaded(file, {}, kPartlyTransparentWidth, 1, kPartlyTransparent); }, guard);
        EXPECT_TRUE(said.size() > 8 && said.compare(said.size() - 8, 8, ", opaque") == 0) << said;
        EXPECT_TRUE(NamesExtension(paragraph, format)) << "the manual does not say that it keeps no alpha";
    }
}

// The colours the image library's own command reads from the file, told its format.
std::vector<Color> TheirReading(const std::string& format, const std::string& file) {
    std::vector<Color> colours;
    FILE* p = popen(("convert " + format + ":'" + file + "' -depth 8 rgb:- 2>/dev/null").c_str(), "r");
    if (!p) return colours;
    unsigned char c[3];
    while (std::fread(c, 1, 3, p) == 3) colours.emplace_back(c[0], c[1], c[2]);
    pclose(p);
    return colours;
}

// Icons and cursors keep their colours, OTB and WBMP (of a bit a pixel)
// their black and white, and a Palm bitmap (of four greys) loads as the image
// library reads it. So do such files that its own command wrote.
TEST(SavedFormats, IconsCursorsAndBitmapsComeBackAsTheirPixels) {
    TempDir dir;
    const std::vector<Color> colours = {Red, Blue, Green, Yellow, White, Black};
    const std::vector<Color> blackAndWhite = {Black, White, White, Black, Black, Black};
    for (const char* format : {"ICO", "CUR", "PALM", "OTB", "WBMP"}) {
        SCOPED_TRACE(format);
        bool oneBit = std::string(format) == "OTB" || std::string(format) == "WBMP";
        const std::vector<Color>& saved = oneBit ? blackAndWhite : colours;
        std::string ours = dir.File(std::string("ours.") + format), theirs = dir.File(std::string("theirs.") + format);
        ASSERT_TRUE(SaveColorImage(ours.c_str(), saved.data(), 3, 2));
        ASSERT_EQ(Convert("'" + ours + "' '" + theirs + "'"), 0);
        std::vector<Color> want = TheirReading(format, ours);
        if (std::string(format) != "PALM") {
            EXPECT_TRUE(want == saved);
        }
        for (const std::string& file : {ours, theirs}) {
            SCOPED_TRACE(file);
            Loaded got = LoadColours(file);
            ASSERT_TRUE(got.ok) << got.line;
            EXPECT_EQ(got.w, 3);
            EXPECT_EQ(got.h, 2);
            EXPECT_TRUE(got.colours == want);
        }
    }
}

// ---------------------------------------------------------------- SVG

const char* const kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\">"
    "<rect width=\"6\" height=\"4\" fill=\"red\"/></svg>\n";

// What may come before the drawing in an XML file does not hide it: each
// loads as the same drawing with an XML declaration in front.
TEST(Svg, ACommentOrADoctypeBeforeTheDrawingDoesNotHideIt) {
    TempDir dir;
    std::string declared = dir.File("declared.svg");
    WriteFile(declared, std::string("<?xml version=\"1.0\"?>\n") + kSquare);
    Loaded want = LoadColours(declared);
    ASSERT_TRUE(want.ok) << want.line;
    const char* prologs[] = {
        "<!-- made by hand -->\n",
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n",
        "\xEF\xBB\xBF  <!-- a > inside -->\n<!DOCTYPE svg [ <!ENTITY e \"x>\"> ]>\n<?stylesheet x?>\n",
    };
    for (const char* prolog : prologs) {
        SCOPED_TRACE(prolog);
        // Under a name without the extension, too: the bytes say what it is.
        std::string file = dir.File("drawing");
        WriteFile(file, prolog + std::string(kSquare));
        Loaded got = LoadColours(file);
        ASSERT_TRUE(got.ok) << got.line;
        EXPECT_EQ(got.w, 6);
        EXPECT_EQ(got.h, 4);
        EXPECT_TRUE(got.colours == want.colours);
    }
    // A comment before words is still no picture.
    std::string words = dir.File("words.svg");
    WriteFile(words, "<!-- a note -->\n<p>These are words.</p>\n");
    EXPECT_EQ(LoadColours(words).line,
              "Vantor Error: cannot load the picture \"" + words + "\": " + kNotAPicture + "\n");
}

// A well-formed drawing the image library's renderer cannot make whole (a
// font it cannot find, an arc whose flags are written without spaces) is
// loaded, or refused in the image library's words that name the cause: the
// file is never called damaged.
TEST(Svg, ADrawingTheRendererCannotMakeIsRefusedWithTheTrueCause) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* body;
        const char* cause;
    } cases[] = {
        {"text.svg", "<text x=\"1\" y=\"10\" font-family=\"helvetica\" font-size=\"8\">Hi</text>", "font `helvetica'"},
        {"arc.svg", "<path d=\"M1 6 A4 4 0 108 6\" fill=\"blue\"/>", "drawing primitive definition `path'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = dir.File(c.name);
        WriteFile(file, std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"12\">") +
                            "<rect width=\"12\" height=\"12\" fill=\"red\"/>" + c.body + "</svg>\n");
        Loaded got = LoadColours(file);
        if (got.ok) continue;  // a renderer that has the font draws it
        EXPECT_EQ(got.line.rfind("Caught exception: ", 0), 0u) << got.line;
        EXPECT_NE(got.line.find(c.cause), std::string::npos) << got.line;
        EXPECT_EQ(got.line.find('\n'), got.line.size() - 1) << got.line;
    }
}

// ---------------------------------------------------------------- BMP length

std::string Le32(long v) { return {char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char((v >> 24) & 255)}; }

// A BMP states its file's length in its header. A file that holds bytes past
// that length loads as the picture it declares; a length short of its own
// pixels (0 or 10, as some writers leave it) is no length at all, and the file
// loads if its pixels are whole. One whose pixels are cut short is refused.
TEST(BmpLength, BytesPastTheDeclaredLengthAreNotPartOfThePicture) {
    const long kAsWritten = -1;
    struct Case {
        const char* name;
        long length;         // the length the header states, or kAsWritten
        std::string added;   // bytes added at the end
        size_t cut;          // bytes taken away at the end
        bool loads;
    } cases[] = {
        {"a zero byte past the end", kAsWritten, std::string(1, '\0'), 0, true},
        {"100 bytes past the end", kAsWritten, std::string(100, '\xFF'), 0, true},
        {"its last byte cut", kAsWritten, "", 1, false},
        {"a length of 0", 0, "", 0, true},
        {"a length of 10", 10, "", 0, true},
        {"a length of 0, 100 bytes added", 0, std::string(100, '\xFF'), 0, true},
        // Eight bytes: a row of the one-bit picture, and runs of the coded one
        // (whose last two bytes only mark its end).
        {"a length of 0, its last 8 bytes cut", 0, "", 8, false},
        {"a length of 10, its last 8 bytes cut", 10, "", 8, false},
    };
    TempDir dir;
    std::string oneBit = dir.File("one_bit.bmp"), colours = dir.File("colours.bmp"), runs = dir.File("runs.bmp");
    ASSERT_EQ(Convert("-size 8x8 xc:white -fill black -draw 'point 1,1' -monochrome bmp3:'" + oneBit + "'"), 0);
    ASSERT_EQ(Convert("-size 8x8 xc:red -fill blue -draw 'point 1,1' -type palette -compress RLE bmp3:'" + runs + "'"),
              0);
    const std::vector<Color> picture = {Red, Blue, Green, Yellow, White, Black, Red, Blue, Green, Yellow, White, Black};
    ASSERT_TRUE(SaveColorImage(colours.c_str(), picture.data(), 4, 3));
    for (const std::string& file : {oneBit, colours, runs}) {
        Loaded whole = LoadColours(file);
        ASSERT_TRUE(whole.ok) << whole.line;
        std::string bytes = ReadFile(file);
        for (const Case& c : cases) {
            SCOPED_TRACE(file + ", " + c.name);
            std::string changed = bytes;
            if (c.length != kAsWritten) changed.replace(2, 4, Le32(c.length));
            changed = changed.substr(0, changed.size() - c.cut) + c.added;
            WriteFile(file + ".changed.bmp", changed);
            Loaded got = LoadColours(file + ".changed.bmp");
            if (c.loads) {
                ASSERT_TRUE(got.ok) << got.line;
                EXPECT_TRUE(got.colours == whole.colours);
            } else {
                EXPECT_FALSE(got.ok);
                EXPECT_NE(got.line.find("the picture is damaged or cut short"), std::string::npos) << got.line;
            }
        }
    }
}

}  // namespace
