// Pictures made elsewhere: stored in other colour spaces, in every format a
// save writes, SVG drawings as other programs write them, and BMPs longer
// than they declare. Each loads as the image library reads it, or is refused
// with a line that gives the true cause.
#include <gtest/gtest.h>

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
    std::string line;
};

Loaded LoadColours(const std::string& file) {
    Loaded got;
    Color* rgb = nullptr;
    testing::internal::CaptureStderr();
    got.ok = LoadColorImage(file.c_str(), rgb, got.w, got.h);
    got.line = testing::internal::GetCapturedStderr();
    if (got.ok) got.colours.assign(rgb, rgb + size_t(got.w) * got.h);
    delete[] rgb;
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

// The formats a save writes that no load reads back, and what the line says.
struct Unreadable {
    const char* formats;
    const char* words;
};
const Unreadable kUnreadable[] = {
    // Raw samples with no size, and fax data with no header: nothing in the
    // bytes says that they are a picture, nor of what size.
    {"RGB RGBA RGBO BGR BGRA BGRO CMYK CMYKA GRAY GRAYA MONO UYVY PAL YCbCr YCbCrA FAX G3 G4", kNotAPicture},
    // Formats the image library writes and cannot read (descriptions,
    // braille, listings), and its own built-in pictures, which it names.
    {"BRF CIP H INFO ISOBRL ISOBRL6 JSON SPARSE-COLOR UBRL UBRL6 UIL MAGICK", kNotAPicture},
    // SIXEL: the image library's reader makes every pixel black, so its files are not taken.
    {"SIX SIXEL", kNotAPicture},
    // PDF and PostScript: the image library's security policy forbids reading them.
    {"AI EPDF PDFA EPI EPSF EPSI EPS2 EPS3 EPT2 EPT3", "not allowed by the security policy"},
    // PCL: read through a program of its own, not installed.
    {"PCL", "no decode delegate"},
};

// Formats whose files hold a picture of their own size: a fixed one, or
// rows padded to a multiple of 16 pixels.
const std::set<std::string> kOwnSize = {"HRZ", "PCD", "PCDS", "PDB"};

const char* UnreadableWords(const std::string& format) {
    for (const Unreadable& u : kUnreadable) {
        std::istringstream names(u.formats);
        for (std::string name; names >> name;)
            if (name == format) return u.words;
    }
    return nullptr;
}

// Every format a save writes is read back by the loads, or refused with the
// line that says why; and a file of words under the same extension is still
// no picture: the extension chooses a coder only for bytes of its format.
TEST(SavedFormats, EveryFormatASaveWritesLoadsBackOrSaysWhyItCannot) {
    std::vector<std::string> formats = WritableFormats();
    ASSERT_GT(formats.size(), 50u);
    const std::vector<Color> picture = {Red, Blue, Green, Yellow};
    TempDir dir;
    unit_support::ChildGuard guard;
    guard.seconds = 30;
    for (const std::string& format : formats) {
        SCOPED_TRACE(format);
        std::string file = dir.File("out." + format), words = dir.File("words." + format);
        std::string said = unit_support::ReadInChild(
            [&] {
                testing::internal::CaptureStderr();
                bool saved = SaveColorImage(file.c_str(), picture.data(), 2, 2);
                testing::internal::GetCapturedStderr();
                if (!saved) return std::string("not saved");
                Loaded got = LoadColours(file);
                if (!got.ok) return "refused: " + got.line;
                return "loaded " + std::to_string(got.w) + "x" + std::to_string(got.h);
            },
            guard);
        if (said == "not saved") continue;  // the save's own lines are tested elsewhere
        if (const char* why = UnreadableWords(format)) {
            EXPECT_EQ(said.rfind("refused: ", 0), 0u) << said;
            EXPECT_NE(said.find(why), std::string::npos) << said;
            EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
        } else if (kOwnSize.count(format)) {
            EXPECT_EQ(said.rfind("loaded ", 0), 0u) << said;
        } else {
            EXPECT_EQ(said, "loaded 2x2");
        }
        WriteFile(words, "These are words, not pixels. These are words, not pixels.\n");
        Loaded got = LoadColours(words);
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.line, "Vantor Error: cannot load the picture \"" + words + "\": " + kNotAPicture + "\n");
        std::remove(file.c_str());
        std::remove(words.c_str());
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

// A BMP whose file holds bytes past the length its header declares loads as
// the picture it declares; one shorter than that is still cut short.
TEST(BmpLength, BytesPastTheDeclaredLengthAreNotPartOfThePicture) {
    TempDir dir;
    std::string oneBit = dir.File("one_bit.bmp"), colours = dir.File("colours.bmp");
    ASSERT_EQ(Convert("-size 8x8 xc:white -fill black -draw 'point 1,1' -monochrome bmp3:'" + oneBit + "'"), 0);
    const std::vector<Color> picture = {Red, Blue, Green, Yellow, White, Black};
    ASSERT_TRUE(SaveColorImage(colours.c_str(), picture.data(), 3, 2));
    for (const std::string& file : {oneBit, colours}) {
        SCOPED_TRACE(file);
        Loaded whole = LoadColours(file);
        ASSERT_TRUE(whole.ok) << whole.line;
        std::string bytes = ReadFile(file);
        for (const std::string& extra : {std::string(1, '\0'), std::string(100, '\xFF')}) {
            WriteFile(file + ".longer.bmp", bytes + extra);
            Loaded longer = LoadColours(file + ".longer.bmp");
            ASSERT_TRUE(longer.ok) << longer.line;
            EXPECT_TRUE(longer.colours == whole.colours);
        }
        WriteFile(file + ".shorter.bmp", bytes.substr(0, bytes.size() - 1));
        Loaded shorter = LoadColours(file + ".shorter.bmp");
        EXPECT_FALSE(shorter.ok);
        EXPECT_NE(shorter.line.find("the picture is damaged or cut short"), std::string::npos) << shorter.line;
    }
}

}  // namespace
