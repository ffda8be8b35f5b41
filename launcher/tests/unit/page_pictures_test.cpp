// The page pictures as the generator paints them: the ink of every text, as
// rendered, stays inside its box (a label inside its button's, entry's or menu
// cell's frame line, under the cell's sketch), no two drawn boxes overlap, and
// the hover tint shows on every area.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "page_pictures.h"

namespace {

PageTable AreasOnly() {
    return BuildPageTable([](const std::string&, Color*&, int&, int&) { return false; }, std::cerr);
}

bool Overlap(const DrawnBox& a, const DrawnBox& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

std::string Describe(const DrawnBox& b) {
    return "(" + std::to_string(b.x1) + ", " + std::to_string(b.y1) + ")-(" + std::to_string(b.x2) + ", " +
           std::to_string(b.y2) + ")";
}

}  // namespace

TEST(PagePictures, EveryTextStaysInItsBoxAndNoDrawnBoxesOverlap) {
    PageTable pages = AreasOnly();
    for (const std::string& name : PictureNames()) {
        PagePainter painter(kPictureWidth, kPictureHeight);
        PaintPicture(name, pages, painter);
        for (const DrawnText& t : painter.Texts()) {
            const DrawnBox& in = t.within;
            EXPECT_TRUE(t.x1 >= in.x1 && t.x2 <= in.x2 && t.y1 >= in.y1 && t.y2 <= in.y2)
                << name << ": \"" << t.text << "\" covers " << Describe(DrawnBox{t.x1, t.y1, t.x2, t.y2})
                << " outside " << Describe(in);
        }
        const std::vector<DrawnBox>& boxes = painter.Boxes();
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
                    << name << ": " << Describe(boxes[i]) << " and " << Describe(boxes[j]);
    }
}

TEST(PagePictures, TheHoverTintChangesMostPixelsOfEveryAreaVisibly) {
    PageTable pages = AreasOnly();
    for (const std::string& name : PictureNames()) {
        if (name == "quit") continue;   // the farewell has no areas
        PagePainter painter(kPictureWidth, kPictureHeight);
        PaintPicture(name, pages, painter);
        const Page& page = pages[name];
        for (size_t i = 0; i < page.areas.size(); ++i) {
            const ClickArea& a = page.areas[i];
            // The tint sets the blue byte to 255 on x1..x2-1, y1..y2-1.
            int pixels = 0, changed = 0;
            for (int y = a.y1; y < a.y2 && y < kPictureHeight; ++y)
                for (int x = a.x1; x < a.x2 && x < kPictureWidth; ++x) {
                    ++pixels;
                    if (255 - painter.PixelAt(x, y).b >= 100) ++changed;
                }
            ASSERT_GT(pixels, 0) << name << " area " << i;
            EXPECT_GT(changed * 2, pixels) << name << " area " << i << " (" << a.target << "): " << changed
                                           << " of " << pixels << " pixels change visibly";
        }
    }
}
