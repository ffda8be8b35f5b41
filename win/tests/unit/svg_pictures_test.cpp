// SVG drawings: recognised whatever XML may come before them, drawn within
// the memory the pictures' bound allows, and refused with the true cause when
// the image library cannot or may not draw them.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "guarded_child.h"
#include "picture_test_files.h"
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

}  // namespace
