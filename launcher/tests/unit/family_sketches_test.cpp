// The sketches tell the truth about the programs: each page shows windows of
// programs that the page starts, every sketch draws something, and each
// program's sketch shows the colours its window is made of.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "catalogue.h"
#include "family_sketches.h"

namespace {

// A colour no sketch uses: what shows where a sketch drew nothing.
const uint32_t kUnpainted = 0x010203;

int Distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int x = int((a >> shift) & 255) - int((b >> shift) & 255);
        d += x * x;
    }
    return d;
}

// The pixels a sketch leaves in a w x h box, background as kUnpainted.
struct Rendering {
    bool drawn = false;
    std::vector<uint32_t> pixels;

    Rendering(const std::string& sketch, int w, int h) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1 / 255.0, 2 / 255.0, 3 / 255.0);
        cairo_paint(cr);
        drawn = DrawSketch(cr, sketch, 0, 0, w, h);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xffffff);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    size_t Painted() const {
        return static_cast<size_t>(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p != kUnpainted; }));
    }
    // The share of the painted pixels nearer to this colour than to any
    // other of the library's eight and to the dominant colour: thin lines
    // blend into what lies under them, and their middle counts.
    double Share(uint32_t colour) const {
        const uint32_t others[9] = {0xffffff, 0x000000, 0x0000ff, 0xff0000, 0x00ff00,
                                    0xffff00, 0x00ffff, 0xff00ff, MostFrequent()};
        size_t n = 0;
        for (uint32_t p : pixels) {
            if (p == kUnpainted) continue;
            bool nearer = true;
            for (uint32_t other : others)
                if (other != colour && Distance(p, other) <= Distance(p, colour)) nearer = false;
            if (nearer) ++n;
        }
        return Painted() ? double(n) / Painted() : 0;
    }
    uint32_t MostFrequent() const {
        std::map<uint32_t, size_t> counts;
        for (uint32_t p : pixels)
            if (p != kUnpainted) ++counts[p];
        uint32_t best = kUnpainted;
        size_t most = 0;
        for (const auto& c : counts)
            if (c.second > most) best = c.first, most = c.second;
        return best;
    }
};

std::string Hex(uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", c);
    return text;
}

}  // namespace

TEST(FamilySketches, EveryPageShowsOnlyProgramsItStarts) {
    ASSERT_EQ(Catalogue().size(), 16u);
    for (int n = 0; n < 16; ++n) {
        std::vector<std::string> shown = SketchedPrograms(PageSketch(n));
        EXPECT_FALSE(shown.empty()) << "p" << n;
        std::vector<std::string> started;
        for (const CatalogueEntry& e : Catalogue()[n].entries) started.push_back(e.program);
        for (const std::string& program : shown)
            EXPECT_NE(std::find(started.begin(), started.end(), program), started.end())
                << "p" << n << " shows " << program << ", which it does not start";
    }
}

TEST(FamilySketches, EveryPageSketchFillsAGoodPartOfItsBox) {
    // The box of a program page's sketch; tall windows leave room at the sides.
    for (int n = 0; n < 16; ++n) {
        Rendering r(PageSketch(n), 640, 255);
        EXPECT_TRUE(r.drawn) << "p" << n;
        EXPECT_GT(r.Painted(), r.pixels.size() * 15 / 100) << "p" << n << " (" << PageSketch(n) << ")";
    }
    Rendering statistics("mazechase-statistics", 640, 300);
    EXPECT_GT(statistics.Painted(), statistics.pixels.size() / 2);
}

TEST(FamilySketches, AnUnknownNameDrawsNothing) {
    for (const std::string& sketch : {std::string(""), std::string("maze"), std::string("turtle1 turtle9")}) {
        Rendering r(sketch, 100, 80);
        EXPECT_FALSE(r.drawn) << sketch;
        EXPECT_EQ(r.Painted(), 0u) << sketch;
    }
}

// What each program's window is mostly made of, and a colour that marks it,
// as the programs draw them.
TEST(FamilySketches, EachProgramShowsTheColoursOfItsWindow) {
    const uint32_t white = 0xffffff, black = 0x000000, blue = 0x0000ff, red = 0xff0000, green = 0x00ff00,
                   yellow = 0xffff00;
    struct Case {
        const char* program;
        uint32_t dominant;  // the window's most frequent colour
        uint32_t mark;      // a colour it must show
        double markShare;   // at least this share of the window
    };
    const Case cases[] = {
        {"mazechase", black, 0x2121de, 0.20},  // black corridors, blue wall tiles
        {"flipora1", blue, white, 0.03},       // a blue board, white discs
        {"flipora5", white, green, 0.20},      // a green board on white
        {"metro2", white, black, 0.015},       // black stations and route
        {"metro4", white, red, 0.0015},        // red route stations and title
        {"turtle1", white, blue, 0.007},       // the blue square spiral
        {"turtle2", white, blue, 0.0003},      // one ring of five is blue
        {"fractal", white, black, 0.05},       // the black triangles
        {"tumblok1", white, blue, 0.08},       // blue walls and settled cells
        {"tumblok7", black, red, 0.015},       // a black well, cells in colour
        {"labyrinth", 0x000033, blue, 0.09},   // dark side walls, a blue one ahead
        {"blubo1", white, black, 0.025},       // black frames and stones
        {"blubo3", white, black, 0.12},        // a white well on black
        {"sorting", white, blue, 0.14},        // blue bars
        {"duel", white, yellow, 0.004},        // the yellow disc in the middle
        {"life", white, red, 0.03},            // red cells in a black grid
        {"codavex", white, red, 0.02},         // red pegs and " GAGNE"
    };
    for (const Case& c : cases) {
        Rendering r(c.program, 400, 300);
        ASSERT_TRUE(r.drawn) << c.program;
        EXPECT_EQ(Hex(r.MostFrequent()), Hex(c.dominant)) << c.program;
        EXPECT_GE(r.Share(c.mark), c.markShare) << c.program << " shows " << Hex(c.mark) << " on "
                                                 << r.Share(c.mark) * 100 << "% of its window";
    }
}
