// Greys saved in every format the image library writes, at an odd width and
// at the bound's largest sizes: each comes back as saved, or as the manual
// (vantor/images.h and the README) says it does, or its save fails with a
// line that names the file and the limit, and writes nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

// Greys of w by h pixels, no two neighbours alike, most of the 256 levels
// in any row of some length.
std::vector<unsigned char> Greys(int w, int h) {
    std::vector<unsigned char> greys(size_t(w) * size_t(h));
    unsigned state = 2024;
    for (unsigned char& g : greys) {
        state = state * 1103515245u + 12345u;
        g = static_cast<unsigned char>(state >> 16);
    }
    return greys;
}

// How the saved greys came back, as one line: "not saved: " and the save's
// line, "refused: " and the load's, or the size loaded and how its pixels
// compare with those saved.
std::string SaveAndLoad(const std::string& file, const std::vector<unsigned char>& greys, int w, int h) {
    testing::internal::CaptureStderr();
    bool saved = SaveGreyImage(file.c_str(), greys.data(), w, h);
    std::string line = testing::internal::GetCapturedStderr();
    if (!saved) return "not saved: " + line + (access(file.c_str(), F_OK) == 0 ? " (a file was written)" : "");
    Color* rgb = nullptr;
    int gw = 0, gh = 0;
    testing::internal::CaptureStderr();
    bool loaded = LoadColorImage(file.c_str(), rgb, gw, gh);
    line = testing::internal::GetCapturedStderr();
    if (!loaded) return "refused: " + line;
    std::string size = std::to_string(gw) + "x" + std::to_string(gh) + " ";
    bool same = gw == w && gh == h, greysOnly = true, blackAndWhite = true;
    for (size_t i = 0; i < size_t(gw) * size_t(gh); ++i) {
        const Color& c = rgb[i];
        greysOnly = greysOnly && c.r == c.g && c.g == c.b;
        blackAndWhite = blackAndWhite && greysOnly && (c.r == 0 || c.r == 255);
        same = same && greysOnly && c.r == greys[i];
    }
    delete[] rgb;
    if (same) return size + "equal";
    if (blackAndWhite) return size + "black and white";
    return size + (greysOnly ? "other greys" : "other colours");
}

std::string SaveAndLoadInChild(const std::string& file, int w, int h, double seconds) {
    unit_support::ChildGuard guard;
    guard.seconds = seconds;
    guard.megabytes = 1536;
    return unit_support::ReadInChild([&] { return SaveAndLoad(file, Greys(w, h), w, h); }, guard);
}

// The manual's two texts: the header, which lists every format that does not
// come back as saved, and the README, which names the header for the others.
std::string Header() { return ReadFile(std::string(VANTOR_LIBRARY_SOURCE_DIR) + "/../include/vantor/images.h"); }
std::string Readme() { return ReadFile(std::string(VANTOR_LIBRARY_SOURCE_DIR) + "/../../README.md"); }

// The words of a text as one line: without the comment marks and quotes
// that start its lines and mark its names, one space between words.
std::string Flat(const std::string& text) {
    std::string flat;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i] == '\n' ? ' ' : text[i];
        if (text.compare(i, 3, "\n//") == 0) i += 2;
        if (c == '`') continue;
        if (c == ' ' && (flat.empty() || flat.back() == ' ')) continue;
        flat += c;
    }
    return flat;
}

// Whether the text names the format's extension, in small letters, as a
// whole name: ".pal" is not named by ".palm".
bool Names(const std::string& text, const std::string& format) {
    std::string name = ".";
    for (char c : format) name += char(std::tolower(static_cast<unsigned char>(c)));
    auto letter = [&](size_t at) { return std::isalnum(static_cast<unsigned char>(text[at])) != 0; };
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        size_t end = at + name.size();
        bool after = end < text.size() && (letter(end) || text[end] == '-');
        if ((at == 0 || !letter(at - 1)) && !after) return true;
    }
    return false;
}

std::vector<std::string> Words(const char* list) {
    std::istringstream in(list);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// ---------------------------------------------------------------- odd width

// Greys in every writable format, 15 x 3: rows of an odd number of bytes
// and of a bit a pixel not a whole byte. These come back as saved.
const char* const kGreysKept = "PGX VIPS PGM VICAR FITS FTS PNG BMP TIFF PAM PPM TGA";

// Whatever a format gives back, the manual names it unless it is the picture
// saved: a change, a refusal to load, or a save that fails. Formats the image
// library lists but refuses as unknown are named only by a few.
TEST(SavedSizes, GreysOfAnOddWidthComeBackAsSavedOrAsTheManualSays) {
    std::vector<std::string> formats = WritableFormats();
    ASSERT_GT(formats.size(), 50u);
    const std::string manual = Header();
    TempDir dir;
    for (const std::string& format : formats) {
        SCOPED_TRACE(format);
        std::string file = dir.File("greys." + format);
        std::string said = SaveAndLoadInChild(file, 15, 3, 30);
        std::remove(file.c_str());
        bool kept = said == "15x3 equal";
        for (const std::string& name : Words(kGreysKept)) {
            if (name == format) {
                EXPECT_TRUE(kept) << said;
            }
        }
        if (kept || said.find("no encode delegate") != std::string::npos) continue;
        EXPECT_EQ(said.find("(a file was written)"), std::string::npos) << said;
        EXPECT_TRUE(Names(manual, format)) << "not in the manual: " << said;
    }
}

// ---------------------------------------------------------------- the bound's largest sizes

struct SizeRow {
    const char* formats;
    int w, h;
    const char* as;      // how the greys come back, or the words of the save's line
    const char* manual;  // words both manual texts hold for this row; "" for a picture kept
};
void PrintTo(const SizeRow& row, std::ostream* os) { *os << row.formats << " " << row.w << "x" << row.h; }

const SizeRow kSizeRows[] = {
    // The largest pictures within the bound, kept whole.
    {"PNG VIPS", 2896, 2896, "2896x2896 equal", ""},
    {"PNG", 16000, 524, "16000x524 equal", ""},
    {"PGX", 2895, 2897, "2895x2897 equal", ""},
    // ART maps a large file as it reads bytes in memory.
    {"ART", 2896, 2896, "2896x2896 black and white", "black and white"},
    // Sides a format cannot hold, or cannot give back.
    {"JP2 J2C J2K JPC JPM", 16000, 524, "not saved: image size too large for a JPEG 2000 file",
     ".jpm at most 15999 on a side"},
    {"JP2", 15999, 524, "15999x524 equal", ""},
    {"RGF", 2896, 2896, "not saved: image size too large for an RGF bitmap", ".rgf holds at most 255 pixels a side"},
    {"PICT PCT", 16000, 524, "not saved: image size too large for a PICT", ".pct at most 8127 wide"},
    {"PICT", 8127, 524, "8127x524 equal", ""},
    {"PCD PCDS", 1, 524, "not saved: image size too small for a Photo CD", ".pcds at least 2 on a side"},
    {"PCD", 2896, 1, "not saved: image size too small for a Photo CD", ".pcds at least 2 on a side"},
    // A listing longer than a load reads, refused before it is encoded.
    {"TXT", 2896, 2896, "not saved: image file too large to load back", "image file too large to load back"},
    {"TXT", 16000, 524, "not saved: image file too large to load back", "image file too large to load back"},
    // More copies than the image library's memory holds.
    {"CAL CALS", 2896, 2896, "not saved: the image library ran out of resources for", "2730 x 2730"},
    {"CALS", 16000, 524, "not saved: the image library ran out of resources for", "16000 x 466"},
};

class SavedSize : public ::testing::TestWithParam<SizeRow> {};

TEST_P(SavedSize, ComesBackOrFailsAsTheManualSays) {
    const SizeRow& row = GetParam();
    const std::string manuals[] = {Flat(Header()), Flat(Readme())};
    TempDir dir;
    for (const std::string& format : Words(row.formats)) {
        SCOPED_TRACE(format);
        std::string file = dir.File("large." + format);
        std::string said = SaveAndLoadInChild(file, row.w, row.h, 60);
        std::remove(file.c_str());
        std::string as = row.as;
        if (as.rfind("not saved: ", 0) == 0) {
            // "Caught exception: " and the line, which names the file and the size.
            EXPECT_EQ(said.rfind("not saved: Caught exception: " + as.substr(11), 0), 0u) << said;
            EXPECT_NE(said.find(file), std::string::npos) << said;
            EXPECT_EQ(said.find("(a file was written)"), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, as);
        }
        for (const std::string& manual : manuals) {
            EXPECT_NE(manual.find(row.manual), std::string::npos) << row.manual;
            if (*row.manual) {
                EXPECT_TRUE(Names(manual, format));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bound, SavedSize, ::testing::ValuesIn(kSizeRows), [](const auto& info) {
    std::string name = info.param.formats;
    name = name.substr(0, name.find(' ')) + "_" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
    return name;
});

}  // namespace
