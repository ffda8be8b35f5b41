// Texts written again and again (a blinking number, a label drawn anew) come
// from the last renderings kept: wherever a text is written, cut at any edge
// of the page, in any colour, and after many other texts, it shows exactly
// the pixels of its first rendering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/raster.h"

namespace {

const uint32_t kWhite = 0xFFFFFF;

// Where a small page cuts a text: the text's top left corner on it.
struct Place {
    int x, y;
};

TEST(TextAgain, ATextCutAtAnyEdgeShowsThePixelsOfItsWholeRendering) {
    // More texts than are kept, so that the first ones are rendered again.
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i) texts.push_back("Nation " + std::to_string(i) + " jgÉ");
    const int refX = 100, refY = 40;
    const std::vector<Place> places = {{5, 3},   {-20, 3}, {40, 3},  {5, -8}, {5, 12},
                                       {-30, -9}, {45, 14}, {-60, 0}, {0, 0},  {59, 19}};
    for (int round = 0; round < 2; ++round)
        for (size_t t = 0; t < texts.size(); ++t) {
            const std::string& text = texts[t];
            PixelBuffer whole(300, 100);
            Rect box = RasterText(whole, refX, refY, text.c_str(), Black);
            ASSERT_LT(box.x + box.w, 300);
            for (const Place& p : places) {
                PixelBuffer page(60, 20);
                const Color& colour = p.x % 2 ? Red : Blue;
                EXPECT_EQ(RasterText(page, p.x, p.y, text.c_str(), colour), Rect(p.x, p.y, box.w, box.h));
                for (int j = 0; j < page.h; ++j)
                    for (int i = 0; i < page.w; ++i) {
                        int wx = refX + i - p.x, wy = refY + j - p.y;
                        bool ink = wx >= 0 && wy >= 0 && wx < whole.w && wy < whole.h && whole.At(wx, wy) != kWhite;
                        ASSERT_EQ(page.At(i, j), ink ? PackColor(colour) : kWhite)
                            << text << " at " << p.x << "," << p.y << ", pixel " << i << "," << j;
                    }
            }
        }
}

}  // namespace
