// SVG drawings: recognised whatever XML may come before them, drawn within
// the memory the pictures' bound allows, and refused with the true cause when
// the image library cannot or may not draw them.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
#include "sanitizer_build.h"
#include "vantor/images.h"

namespace {

using namespace picture_test;

const char* const kNotAPicture = "the image library does not recognise it as a picture";
const char* const kRanOut = "the image library ran out of resources for it";

// What a load gave: the size and colours, or the line it printed.
struct Loaded {
    bool ok = false;
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    std::string line;
};

Loaded Load(const std::string& file) {
    Loaded got;
    unsigned char* rgba = nullptr;
    testing::internal::CaptureStderr();
    got.ok = LoadAlphaColorImage(file.c_str(), rgba, got.w, got.h);
    got.line = testing::internal::GetCapturedStderr();
    if (got.ok) got.rgba.assign(rgba, rgba + 4 * size_t(got.w) * got.h);
    delete[] rgba;
    return got;
}

std::string RefusalLine(const std::string& file, const std::string& reason) {
    return "Vantor Error: cannot load the picture \"" + file + "\": " + reason + "\n";
}

// ---------------------------------------------------------------- recognition

struct Prolog {
    const char* name;
    const char* before;   // what comes before the drawing
    const char* drawing;  // the drawing, its root element in its own words
};
void PrintTo(const Prolog& p, std::ostream* os) { *os << p.name; }

const char* const kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\">"
    "<rect width=\"6\" height=\"4\" fill=\"red\"/></svg>\n";
const char* const kPrefixedSquare =
    "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\">"
    "<svg:rect width=\"6\" height=\"4\" fill=\"red\"/></svg:svg>\n";

class SvgProlog : public ::testing::TestWithParam<Prolog> {};

// Each file, under a name without an extension (the bytes say what it is),
// loads as the same drawing does with an XML declaration in front, which the
// image library recognises by itself.
TEST_P(SvgProlog, DoesNotHideTheDrawing) {
    const Prolog& p = GetParam();
    TempDir dir;
    std::string declared = dir.File("declared.svg"), file = dir.File("drawing");
    WriteFile(declared, std::string("<?xml version=\"1.0\"?>\n") + kSquare);
    Loaded want = Load(declared);
    ASSERT_TRUE(want.ok) << want.line;
    WriteFile(file, std::string(p.before) + p.drawing);
    Loaded got = Load(file);
    ASSERT_TRUE(got.ok) << got.line;
    EXPECT_EQ(got.w, 6);
    EXPECT_EQ(got.h, 4);
    EXPECT_TRUE(got.rgba == want.rgba);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, SvgProlog,
    ::testing::Values(
        // A ']' inside the DOCTYPE's internal subset does not end it: in an
        // entity's value, in a comment, in an attribute's default.
        Prolog{"bracket_in_an_entity", "<!DOCTYPE svg [ <!ENTITY t \"a]b\"> ]>\n", kSquare},
        Prolog{"bracket_in_a_comment", "<!DOCTYPE svg [\n  <!-- a ] and a > here -->\n]>\n", kSquare},
        Prolog{"bracket_in_a_default", "<!DOCTYPE svg [ <!ATTLIST svg class CDATA ']>'> ]>\n", kSquare},
        Prolog{"bracket_in_a_system_id", "<!DOCTYPE svg SYSTEM \"a]b>c.dtd\" [ <!ENTITY t 'x'> ]>\n", kSquare},
        // A root element with a prefix bound to the SVG namespace.
        Prolog{"prefixed_root", "<!-- c -->\n", kPrefixedSquare},
        Prolog{"prefixed_root_after_a_subset", "<!DOCTYPE svg:svg [ <!ENTITY t \"]\"> ]>\n", kPrefixedSquare}),
    [](const auto& info) { return std::string(info.param.name); });

// What only looks like a drawing is still no picture: an element named svg
// in another namespace, or one whose prefix nothing binds, a DOCTYPE whose
// subset never ends, words after a comment.
TEST(SvgRecognition, WhatOnlyLooksLikeADrawingIsNoPicture) {
    TempDir dir;
    const char* const texts[] = {
        "<!-- c -->\n<x:svg xmlns:x=\"http://example.org/not-svg\" width=\"6\" height=\"4\"/>\n",
        "<!-- c -->\n<x:svg width=\"6\" height=\"4\"/>\n",
        "<!-- c -->\n<x:svg xmlns:y=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\"/>\n",
        "<!DOCTYPE svg [ <!ENTITY t \"a]b\">\n<svg width=\"6\" height=\"4\"/>\n",
        "<!-- a note -->\n<p>These are words.</p>\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string file = dir.File("drawing");
        WriteFile(file, text);
        EXPECT_EQ(Load(file).line, RefusalLine(file, kNotAPicture));
    }
}

// A drawing in UTF-16 with its byte order mark, either order, with or without
// an XML declaration, made unit by unit: the image library draws it as it
// draws the same drawing in UTF-8.
TEST(SvgRecognition, ADrawingInUtf16WithItsByteOrderMarkLoads) {
    TempDir dir;
    std::string plain = dir.File("plain.svg");
    WriteFile(plain, kSquare);
    Loaded want = Load(plain);
    ASSERT_TRUE(want.ok) << want.line;
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";
    struct Case {
        const char* name;
        bool little;
        std::string text;
    } cases[] = {{"little-endian", true, kSquare},
                 {"big-endian", false, kSquare},
                 {"little-endian, declared", true, declaration + kSquare},
                 {"big-endian, declared", false, declaration + kSquare},
                 {"little-endian, a comment first", true, "<!-- \xC3\xA9 -->\n" + std::string(kSquare)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.little ? "\xFF\xFE" : "\xFE\xFF";
        for (char ch : c.text) {
            // ASCII as one unit each; the two bytes of "\xC3\xA9" (an e with
            // an acute accent in UTF-8) as the one unit U+00E9.
            if (static_cast<unsigned char>(ch) == 0xC3) continue;
            unsigned unit = static_cast<unsigned char>(ch) == 0xA9 ? 0xE9 : static_cast<unsigned char>(ch);
            char low = char(unit & 0xFF), high = char(unit >> 8);
            bytes += c.little ? std::string{low, high} : std::string{high, low};
        }
        std::string file = dir.File("drawing");
        WriteFile(file, bytes);
        Loaded got = Load(file);
        ASSERT_TRUE(got.ok) << got.line;
        EXPECT_EQ(got.w, 6);
        EXPECT_EQ(got.h, 4);
        EXPECT_TRUE(got.rgba == want.rgba);
    }
}

// ---------------------------------------------------------------- nesting

// The image library's SVG reader ends the process (in its XML parser) on a
// drawing whose elements nest more than 600 deep, the root counting as 1; its
// renderer refuses more than about 400 nested groups in its own words.

const char* const kRoot = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\">";
const char* const kRect = "<rect width=\"6\" height=\"4\" fill=\"red\"/>";

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// The red rectangle inside `groups` nested <g>: nested groups + 2 deep.
std::string InGroups(int groups) {
    return kRoot + Repeated("<g>", groups) + kRect + Repeated("</g>", groups) + "</svg>\n";
}

// The red rectangle beside a <desc> holding `elements` nested elements the
// renderer does not draw: elements + 2 deep. `attribute` goes in each.
std::string InDescription(int elements, const std::string& attribute = "") {
    return kRoot + std::string(kRect) + "<desc>" + Repeated("<u" + attribute + ">", elements) +
           Repeated("</u>", elements) + "</desc></svg>\n";
}

// The same, but for `elements` nested in the <desc>, 400 more put in by a
// reference to the entity b, whose text nests 200 around a reference to a,
// whose text nests 200 (the image library parses an entity's text with a
// limit of 256 nested elements of its own). `declareB` declares b.
std::string ThroughEntities(int elements, const std::string& declareB) {
    return "<!DOCTYPE svg [ <!ENTITY a \"" + Repeated("<u>", 200) + Repeated("</u>", 200) + "\"> " + declareB +
           " ]>\n" + kRoot + kRect + "<desc>" + Repeated("<u>", elements) + "&b;" + Repeated("</u>", elements) +
           "</desc></svg>\n";
}
const std::string kDeclareB = "<!ENTITY b \"" + Repeated("<u>", 200) + "&a;" + Repeated("</u>", 200) + "\">";
// b declared by a parameter entity, its quotes given as character references.
const std::string kDeclareBThroughAParameterEntity =
    "<!ENTITY % declare \"<!ENTITY b &#39;" + Repeated("<u>", 200) + "&a;" + Repeated("</u>", 200) +
    "&#39;>\"> %declare;";

// Markup where no element is: in a comment, a CDATA section, a processing
// instruction and an entity that is never referenced.
std::string WithMarkupThatIsNoElement(const std::string& drawing) {
    std::string tags = Repeated("<u>", 100);
    std::string withComments = drawing;
    withComments.insert(withComments.find("<desc>") + 6,
                        "<!-- " + tags + " --><![CDATA[" + tags + "]]><?note " + tags + " ?>");
    return "<!DOCTYPE svg [ <!ENTITY unused \"" + tags + "\"> ]>\n" + withComments;
}

std::string Utf16(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (char c : text) bytes += std::string{c, '\0'};
    return bytes;
}

// The same drawing with a declaration of its encoding in front.
std::string Declared(const std::string& encoding, const std::string& text) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n" + text;
}

// The ASCII text in UTF-7, where '<' is written "+ADw-".
std::string Utf7(const std::string& text) {
    std::string bytes;
    for (char c : text) bytes += c == '<' ? std::string("+ADw-") : std::string(1, c);
    return Declared("UTF-7", bytes);
}

std::string NotReadEncoding(const std::string& encoding) {
    return "the drawing is stored in the encoding " + encoding +
           ", which is not read here (a drawing is read in UTF-8, or in UTF-16 with its byte order mark)";
}

std::string NestedTooDeeply(long depth) {
    return "the drawing is nested too deeply: its elements nest " + std::to_string(depth) +
           " levels deep (at most 600)";
}

struct NestingCase {
    const char* name;
    std::string text;
    std::string refusal;  // "" when it loads
};
void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.name; }

class SvgNesting : public ::testing::TestWithParam<NestingCase> {};

// A drawing nested as deep as the image library's reader takes loads (groups
// as deep as its renderer draws them too); one nested deeper is refused
// before the reader is asked, with a line naming its depth and the limit,
// and leaves no temporary folder behind, however it nests: in groups, in
// elements of a <desc>, through entities, in UTF-16, with a quoted "/>".
TEST_P(SvgNesting, ADrawingDeeperThanTheReaderTakesIsRefusedWithItsDepth) {
    const NestingCase& c = GetParam();
    TempDir dir;
    std::string file = dir.File("nested.svg"), temporary = dir.File("temporary");
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    WriteFile(file, c.text);
    std::string said = unit_support::ReadInChild(
        [&] {
            setenv("MAGICK_TEMPORARY_PATH", temporary.c_str(), 1);
            Loaded got = Load(file);
            if (!got.ok) return got.line;
            size_t centre = 4 * (2 * size_t(got.w) + 3);
            return "loaded " + std::to_string(got.w) + " x " + std::to_string(got.h) + ", red " +
                   std::to_string(got.rgba[centre]);
        },
        {20, 1024});
    EXPECT_EQ(said, c.refusal.empty() ? "loaded 6 x 4, red 255" : RefusalLine(file, c.refusal));
    EXPECT_EQ(FolderNames(temporary), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, SvgNesting,
    ::testing::Values(
        NestingCase{"groups_as_deep_as_drawn", InGroups(397), ""},
        NestingCase{"deepest_the_reader_takes", InDescription(598), ""},
        NestingCase{"first_refused", InDescription(599), NestedTooDeeply(601)},
        NestingCase{"six_hundred_groups", InGroups(600), NestedTooDeeply(602)},
        NestingCase{"far_past", InGroups(200000), NestedTooDeeply(200002)},
        NestingCase{"markup_that_is_no_element", WithMarkupThatIsNoElement(InDescription(598)), ""},
        NestingCase{"an_attribute_value_holding_a_tag_end", InDescription(599, " title='/>'"),
                    NestedTooDeeply(601)},
        NestingCase{"through_entities_deepest", ThroughEntities(198, kDeclareB), ""},
        NestingCase{"through_entities_first_refused", ThroughEntities(199, kDeclareB), NestedTooDeeply(601)},
        NestingCase{"through_a_parameter_entity", ThroughEntities(199, kDeclareBThroughAParameterEntity),
                    NestedTooDeeply(601)},
        NestingCase{"utf16_deepest", Utf16(InDescription(598)), ""},
        NestingCase{"utf16_first_refused", Utf16(InDescription(599)), NestedTooDeeply(601)},
        // An encoding whose markup the count would not see is refused by
        // its name; one that writes markup as UTF-8 does is counted.
        NestingCase{"utf7_first_refused", Utf7(InDescription(599)), NotReadEncoding("UTF-7")},
        NestingCase{"latin1_deepest", Declared("ISO-8859-1", InDescription(598)), ""},
        NestingCase{"latin1_first_refused", Declared("ISO-8859-1", InDescription(599)), NestedTooDeeply(601)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- drawings inside drawings

// The image library's SVG reader parses a drawing an <image> holds inline or
// names as it parses the file a load is given: each is held to the same
// checks, and a file an <image> names is not read at all.

std::string Base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        text += digits[n >> 18 & 63];
        text += digits[n >> 12 & 63];
        text += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return text;
}

// A drawing of 20 x 20 pixels whose <image> covers it all, from `reference`.
std::string ImageOf(const std::string& reference) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" "
           "height=\"20\"><image width=\"20\" height=\"20\" xlink:href=\"" +
           reference + "\"/></svg>\n";
}

std::string Inline(const std::string& bytes, const std::string& type = "image/svg+xml") {
    return "data:" + type + ";base64," + Base64(bytes);
}

std::string NamesAFile(const std::string& name) {
    return "the drawing names the file \"" + name + "\": a drawing's pictures are drawn only when it holds them (data:)";
}

struct InnerCase {
    const char* name;
    // The outer drawing, given the test's folder (which also holds deep.svg,
    // nested 601 levels, and fit.svg, nested 600, each also gzipped as .svgz,
    // and red.png, 6 x 4 red pixels).
    std::string (*outer)(const std::string& dir);
    // The refusal, given the folder; "" when it loads.
    std::string (*refusal)(const std::string& dir);
};
void PrintTo(const InnerCase& c, std::ostream* os) { *os << c.name; }

std::string Loads(const std::string&) { return ""; }

class SvgInnerDrawings : public ::testing::TestWithParam<InnerCase> {};

// In a child that works in the test's folder, as a program does whose
// drawings name files by a bare name: the outer drawing loads, the inner one
// red all over it, or the load is refused with its line; either way no
// temporary folder is left behind.
TEST_P(SvgInnerDrawings, AreHeldToTheChecksOrNotRead) {
    const InnerCase& c = GetParam();
    TempDir dir;
    const std::string folder = dir.File(""), file = dir.File("outer.svg"), temporary = dir.File("temporary");
    ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
    WriteFile(dir.File("deep.svg"), InDescription(599));
    WriteFile(dir.File("fit.svg"), InDescription(598));
    const std::vector<Color> red(24, Red);
    ASSERT_TRUE(SaveColorImage(dir.File("red.png").c_str(), red.data(), 6, 4));
    for (const char* name : {"deep", "fit"})
        ASSERT_EQ(std::system(("gzip -c '" + folder + name + ".svg' > '" + folder + name + ".svgz'").c_str()), 0);
    WriteFile(file, c.outer(folder));
    std::string said = unit_support::ReadInChild(
        [&] {
            setenv("MAGICK_TEMPORARY_PATH", temporary.c_str(), 1);
            if (chdir(folder.c_str()) != 0) return std::string("<no chdir>");
            Loaded got = Load(file);
            if (!got.ok) return got.line;
            size_t centre = 4 * (20 * 10 + 10);
            return "loaded " + std::to_string(got.w) + " x " + std::to_string(got.h) + ", red " +
                   std::to_string(got.rgba[centre]);
        },
        {20, 1024});
    const std::string refusal = c.refusal(folder);
    EXPECT_EQ(said, refusal.empty() ? "loaded 20 x 20, red 255" : RefusalLine(file, refusal));
    EXPECT_EQ(FolderNames(temporary), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, SvgInnerDrawings,
    ::testing::Values(
        // Held inline, it is drawn when the reader takes it, and refused as
        // the file given would be when it does not, however deep it lies.
        InnerCase{"inline_picture",
                  [](const std::string& dir) { return ImageOf(Inline(ReadFile(dir + "red.png"), "image/png")); },
                  Loads},
        InnerCase{"inline_deepest", [](const std::string&) { return ImageOf(Inline(InDescription(598))); }, Loads},
        InnerCase{"inline_first_refused", [](const std::string&) { return ImageOf(Inline(InDescription(599))); },
                  [](const std::string&) { return NestedTooDeeply(601); }},
        InnerCase{"inline_in_inline_first_refused",
                  [](const std::string&) { return ImageOf(Inline(ImageOf(Inline(InDescription(599))))); },
                  [](const std::string&) { return NestedTooDeeply(601); }},
        InnerCase{"inline_in_utf7", [](const std::string&) { return ImageOf(Inline(Utf7(InDescription(599)))); },
                  [](const std::string&) { return NotReadEncoding("UTF-7"); }},
        // Named, by a path, a bare name or gzipped, it is not read at all,
        // as deep as the reader takes or deeper.
        InnerCase{"path_deepest", [](const std::string& dir) { return ImageOf(dir + "fit.svg"); },
                  [](const std::string& dir) { return NamesAFile(dir + "fit.svg"); }},
        InnerCase{"path_first_refused", [](const std::string& dir) { return ImageOf(dir + "deep.svg"); },
                  [](const std::string& dir) { return NamesAFile(dir + "deep.svg"); }},
        InnerCase{"bare_name_first_refused", [](const std::string&) { return ImageOf("deep.svg"); },
                  [](const std::string&) { return NamesAFile("deep.svg"); }},
        InnerCase{"gzipped_first_refused", [](const std::string& dir) { return ImageOf(dir + "deep.svgz"); },
                  [](const std::string& dir) { return NamesAFile(dir + "deep.svgz"); }},
        InnerCase{"named_from_inline_first_refused",
                  [](const std::string& dir) { return ImageOf(Inline(ImageOf(dir + "deep.svg"))); },
                  [](const std::string& dir) { return NamesAFile(dir + "deep.svg"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// As root, in a folder anyone may write in but only owners may rename in
// (mode 1777, as /tmp), another user's link to a picture is not followed by
// a load (picture_load_places_test.cpp); nor is it through a drawing that
// names it, for whoever's link or file a drawing names is not read.
TEST(SvgReferences, AnotherUsersLinkInAStickyFolderIsNotReadThroughADrawing) {
    if (getuid() != 0) GTEST_SKIP() << "only root can make the links of other users";
    TempDir dir;
    ASSERT_EQ(chmod(dir.File("").c_str(), 0755), 0);
    const std::string sticky = dir.File("sticky"), link = sticky + "/lnk.png", file = dir.File("drawing.svg");
    ASSERT_EQ(mkdir(sticky.c_str(), 0755), 0);
    ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
    ASSERT_EQ(chown(sticky.c_str(), 1, 1), 0);  // daemon's folder
    const std::vector<Color> green(16, Green);
    ASSERT_TRUE(SaveColorImage((sticky + "/p.png").c_str(), green.data(), 4, 4));
    ASSERT_EQ(chmod((sticky + "/p.png").c_str(), 0644), 0);
    ASSERT_EQ(symlink("p.png", link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), 2, 2), 0);  // bin's link
    WriteFile(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "width=\"4\" height=\"4\"><image width=\"4\" height=\"4\" xlink:href=\"" +
                        link + "\"/></svg>\n");
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    unit_support::ChildGuard guard;
    guard.seconds = 20;
    guard.asOtherUser = true;
    std::string said = unit_support::ReadInChild(
        [&] {
            Loaded got = Load(file);
            return got.ok ? "loaded " + std::to_string(got.w) + " x " + std::to_string(got.h) + ", green " +
                                std::to_string(got.rgba[1])
                          : got.line;
        },
        guard);
    EXPECT_EQ(said, RefusalLine(file, NamesAFile(link)));
}

// ---------------------------------------------------------------- memory

// A circle of a radius and a stroke of hundreds of thousands of pixels, in
// 161 bytes: the image library's renderer asks for gigabytes to draw it.
const std::string kHugeCircle =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4000\" height=\"2000\">"
    "<circle cx=\"2000\" cy=\"1000\" r=\"900000\" stroke=\"red\" stroke-width=\"500000\" fill=\"none\"/></svg>\n";

// One from /proc/self/status, in kB.
long StatusKb(const std::string& wanted) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// In a child: the line of a load of `file`, and " peak N MB" with the most
// memory the child ever held.
std::string LoadWithPeak(const std::string& file) {
    std::string line = Load(file).line;
    return line + " peak " + std::to_string(StatusKb("VmHWM:") / 1000) + " MB";
}

// The drawing is refused at once with the memory line, and the child never
// holds more than the pictures' bound allows them (256 MiB) and the
// libraries. (Drawn, it took 5 GB and 10 s; past 2 GB the guard kills it.)
TEST(SvgMemory, AHugeCircleIsRefusedForWantOfMemoryWithoutTakingIt) {
    TempDir dir;
    std::string file = dir.File("circle.svg");
    WriteFile(file, kHugeCircle);
    ASSERT_EQ(kHugeCircle.size(), 161u);
    std::string said = unit_support::ReadInChild([&] { return LoadWithPeak(file); }, {20, 2048});
    std::string line = RefusalLine(file, kRanOut);
    ASSERT_EQ(said.substr(0, line.size()), line) << said;
    long peakMb = std::stol(said.substr(said.rfind("peak ") + 5));
    // The sanitizer's shadow memory and quarantine count too.
    if (!UnderASanitizer()) {
        EXPECT_LT(peakMb, 400) << said;
    }
}

// Sets the address-space limit at `roomMb` beyond the child's current size
// (the soft limit only).
bool LimitAddressSpaceTo(long roomMb) {
    rlimit value;
    if (getrlimit(RLIMIT_AS, &value) != 0) return false;
    value.rlim_cur = std::min(value.rlim_max, rlim_t(StatusKb("VmSize:") / 1000 + roomMb) * 1000000);
    return setrlimit(RLIMIT_AS, &value) == 0;
}

// A circle whose renderer needs some 350 MB, in blocks of up to 220 MB.
const std::string kLargeCircle =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4000\" height=\"2000\">"
    "<circle cx=\"2000\" cy=\"1000\" r=\"60000\" stroke=\"red\" stroke-width=\"1\" fill=\"none\"/></svg>\n";

// Under a memory limit of the program's own, a drawing that finds too little
// room is refused with the memory line, not with the renderer's words for a
// drawing it cannot make (whose cause, in brackets, was the memory); with
// room enough, it loads. The rooms run from too little for the picture's
// pixels, through room for them but not for the drawing, to room for all.
TEST(SvgMemory, UnderAMemoryLimitADrawingThatFindsTooLittleRoomGetsTheMemoryLine) {
    if (UnderASanitizer()) GTEST_SKIP() << "AddressSanitizer cannot run under a memory limit";
    TempDir dir;
    struct Case {
        const char* name;
        const std::string& text;
        bool loadsWithRoom;
    } cases[] = {{"huge.svg", kHugeCircle, false}, {"large.svg", kLargeCircle, true}};
    const long roomsMb[] = {100, 200, 250, 300, 350, 400, 1000, 2000};
    for (const Case& c : cases) {
        std::string file = dir.File(c.name);
        WriteFile(file, c.text);
        for (long room : roomsMb) {
            SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(room) + " MB of room");
            std::string said = unit_support::ReadInChild(
                [&] {
                    if (!LimitAddressSpaceTo(room)) return std::string("<no limit>");
                    Loaded got = Load(file);
                    return got.ok ? "loaded " + std::to_string(got.w) + " x " + std::to_string(got.h) : got.line;
                },
                {60, 2048});
            if (said != "loaded 4000 x 2000" || !c.loadsWithRoom) {
                EXPECT_EQ(said, RefusalLine(file, kRanOut));
            }
            if (room == 2000) {
                EXPECT_EQ(said.rfind("loaded", 0) == 0, c.loadsWithRoom) << said;
            }
        }
    }
}

// ---------------------------------------------------------------- forbidden references

// An <image> that names a source the image library does not let a drawing name
// is refused in its words, which give the reference: the file is neither
// damaged nor unknown.
TEST(SvgReferences, AForbiddenSourceIsNamedAsTheCause) {
    TempDir dir;
    std::string square = dir.File("square.svg");
    WriteFile(square, kSquare);
    const std::string references[] = {"ephemeral:" + square, "msl:" + dir.File("script.msl"),
                                      "http://localhost:9/a.png"};
    for (const std::string& reference : references) {
        SCOPED_TRACE(reference);
        std::string file = dir.File("reference.svg");
        WriteFile(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                        "width=\"6\" height=\"4\"><image width=\"6\" height=\"4\" xlink:href=\"" +
                            reference + "\"/></svg>\n");
        Loaded got = Load(file);
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.line.rfind("Caught exception: ", 0), 0u) << got.line;
        EXPECT_NE(got.line.find("ExplicitCoderNotAllowed `" + reference + "'"), std::string::npos) << got.line;
        EXPECT_EQ(got.line.find('\n'), got.line.size() - 1) << got.line;
    }
    EXPECT_EQ(ReadFile(square), kSquare) << "the file an ephemeral: reference names stays";
}

}  // namespace
