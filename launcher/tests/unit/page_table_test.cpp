// The pages the launcher builds: scaled rectangles, what each area leads to,
// and which area a point on a shared edge belongs to.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>

#include "page_table.h"
#include "test_support.h"

namespace {

PageTable Pages() {
    FakePictures pictures;
    return BuildPageTable(std::ref(pictures), std::cerr);
}

struct ExpectedArea {
    const char* page;
    int index;
    int x1, y1, x2, y2;
    bool isPage;
    const char* target;
};

TEST(PageTable, AreasAreTheDesignRectanglesScaledByThreeQuarters) {
    const ExpectedArea cases[] = {
        {"intro", 0, 268, 620, 432, 655, true, "menu"},
        {"menu", 0, 641, 15, 702, 33, false, "QUIT"},
        {"menu", 1, 99, 51, 229, 192, true, "p0"},      // column 0, row 0
        {"menu", 2, 99, 192, 229, 348, true, "p4"},     // column 0, row 1
        {"menu", 3, 99, 403, 229, 546, true, "p8"},     // column 0, row 2
        {"menu", 4, 99, 546, 229, 682, true, "p12"},    // column 0, row 3
        {"menu", 5, 229, 51, 384, 192, true, "p1"},     // column 1
        {"menu", 10, 384, 192, 546, 348, true, "p6"},   // column 2, row 1
        {"menu", 16, 546, 546, 690, 682, true, "p15"},  // column 3, row 3
        {"scores", 0, 33, 647, 236, 669, true, "p0"},
        {"p0", 0, 33, 647, 236, 669, true, "menu"},
        {"p0", 1, 33, 442, 712, 472, true, "scores"},
        {"p0", 2, 33, 472, 712, 502, false, "Prog-0-1"},
        {"p1", 5, 33, 562, 712, 592, false, "Prog-1-4"},
        {"p4", 7, 33, 622, 712, 652, false, "Prog-4-6"},
        {"p7", 1, 33, 442, 712, 472, false, "Prog-7-0"},
        {"p8", 1, 33, 441, 460, 480, false, "Prog-8-0"},
        {"p15", 1, 33, 441, 460, 480, false, "Prog-15-0"},
    };
    PageTable pages = Pages();
    for (const ExpectedArea& e : cases) {
        SCOPED_TRACE(std::string(e.page) + " area " + std::to_string(e.index));
        ASSERT_EQ(pages.count(e.page), 1u);
        const Page& page = pages.at(e.page);
        ASSERT_LT(e.index, static_cast<int>(page.areas.size()));
        const ClickArea& a = page.areas[e.index];
        EXPECT_EQ(a.x1, e.x1);
        EXPECT_EQ(a.y1, e.y1);
        EXPECT_EQ(a.x2, e.x2);
        EXPECT_EQ(a.y2, e.y2);
        EXPECT_EQ(a.isPage, e.isPage);
        EXPECT_EQ(a.target, e.target);
    }
}

TEST(PageTable, NineteenPagesThirtyEightCommandWordsAndEveryLinkLeadsSomewhere) {
    PageTable pages = Pages();
    EXPECT_EQ(pages.size(), 19u);  // intro, menu, scores, p0 .. p15 (the farewell is no page)
    const int entries[16] = {2, 5, 6, 3, 7, 1, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::set<std::string> words;
    for (auto& [name, page] : pages) {
        for (const ClickArea& a : page.areas) {
            if (a.isPage) {
                EXPECT_EQ(pages.count(a.target), 1u) << name << " links to " << a.target;
            } else if (a.target != "QUIT") {
                EXPECT_TRUE(words.insert(a.target).second) << a.target << " twice";
            }
            // Every rectangle lies inside a 713 x 683 picture.
            EXPECT_TRUE(0 <= a.x1 && a.x1 <= a.x2 && a.x2 <= 712 && 0 <= a.y1 && a.y1 <= a.y2 && a.y2 <= 682)
                << name << " " << a.target;
        }
    }
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(pages.at("p" + ToString(i)).areas.size(), 1u + entries[i]) << "p" << i;
    EXPECT_EQ(words.size(), 38u);
    EXPECT_EQ(words.count("Prog-0-0"), 0u);  // p0's first entry is the link to the scores
    EXPECT_EQ(words.count("Prog-0-1"), 1u);
    EXPECT_EQ(words.count("Prog-15-0"), 1u);
}

TEST(PageTable, EachPictureIsReadOnceFromTheImageDirectory) {
    FakePictures pictures;
    PageTable pages = BuildPageTable(std::ref(pictures), std::cerr);
    std::set<std::string> asked(pictures.asked.begin(), pictures.asked.end());
    EXPECT_EQ(asked.size(), pictures.asked.size());
    EXPECT_EQ(asked.size(), 19u);
    EXPECT_EQ(asked.count("Images/intro.png"), 1u);
    EXPECT_EQ(asked.count("Images/p15.png"), 1u);
    EXPECT_EQ(FarewellPicturePath(), "Images/quit.png");
}

struct Point {
    const char* page;
    int x, y;
    const char* target;  // nullptr: no area
};

TEST(PageTable, SharedEdgesBelongToTheAreaAddedFirst) {
    const Point cases[] = {
        // Vertical edges between grid cells: the left cell.
        {"menu", 229, 100, "p0"}, {"menu", 230, 100, "p1"}, {"menu", 384, 100, "p1"},
        {"menu", 546, 100, "p2"}, {"menu", 547, 100, "p3"},
        // Horizontal edges: the upper cell.
        {"menu", 150, 192, "p0"}, {"menu", 150, 193, "p4"}, {"menu", 150, 546, "p8"},
        {"menu", 150, 547, "p12"},
        // The band between the grid's halves, and the outside of the grid.
        {"menu", 150, 348, "p4"}, {"menu", 150, 349, nullptr}, {"menu", 400, 380, nullptr},
        {"menu", 150, 402, nullptr}, {"menu", 150, 403, "p8"}, {"menu", 98, 100, nullptr},
        {"menu", 100, 50, nullptr}, {"menu", 690, 682, "p15"}, {"menu", 691, 600, nullptr},
        // Closed rectangles: the right column and the bottom row are inside.
        {"menu", 641, 15, "QUIT"}, {"menu", 702, 33, "QUIT"}, {"menu", 703, 33, nullptr},
        {"intro", 268, 620, "menu"}, {"intro", 432, 655, "menu"}, {"intro", 267, 620, nullptr},
        // Consecutive entries share a row: the upper entry has it.
        {"p1", 100, 472, "Prog-1-0"}, {"p1", 100, 473, "Prog-1-1"}, {"p1", 712, 502, "Prog-1-1"},
        // On p4 the way back, added first, wins over the last entry.
        {"p4", 100, 650, "menu"}, {"p4", 236, 647, "menu"}, {"p4", 237, 647, "Prog-4-6"},
        {"p4", 300, 652, "Prog-4-6"}, {"p4", 100, 621, "Prog-4-5"}, {"p4", 100, 669, "menu"},
        {"p0", 500, 450, "scores"}, {"p0", 500, 480, "Prog-0-1"}, {"p0", 500, 503, nullptr},
        {"p8", 33, 441, "Prog-8-0"}, {"p8", 460, 480, "Prog-8-0"}, {"p8", 461, 480, nullptr},
        {"scores", 100, 660, "p0"}, {"scores", 100, 500, nullptr},
    };
    PageTable pages = Pages();
    for (const Point& p : cases) {
        const Page& page = pages.at(p.page);
        int idx = page.FindAreaAt(p.x, p.y);
        std::string where = std::string(p.page) + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        if (!p.target) {
            EXPECT_EQ(idx, -1) << where;
        } else {
            ASSERT_GE(idx, 0) << where;
            EXPECT_EQ(page.areas[idx].target, p.target) << where;
        }
    }
    EXPECT_EQ(Page().FindAreaAt(0, 0), -1);
}

// A picture must hold every area of its page, right column and bottom row
// included; a smaller one is refused with one line, and its page goes on
// without a picture, its areas all kept, as when the file is missing.
TEST(PageTable, PictureTooSmallForItsAreasIsRefusedWithOneLine) {
    struct Case {
        const char* page;
        int w, h;
        bool refused;
    } cases[] = {
        {"intro", 1, 1, true},
        {"intro", 432, 690, true},   // the link's right column is 432
        {"intro", 720, 655, true},   // its bottom row is 655
        {"intro", 433, 656, false},
        {"menu", 702, 690, true},    // QUIT reaches column 702
        {"p4", 712, 690, true},      // its entries reach column 712
        {"p4", 713, 669, true},      // the way back reaches row 669
        {"p4", 713, 670, false},
        {"p8", 460, 690, true},      // its single entry reaches column 460
        {"p8", 461, 670, false},
    };
    for (const Case& c : cases) {
        const std::string path = "Images/" + std::string(c.page) + ".png";
        SCOPED_TRACE(path + " " + std::to_string(c.w) + " x " + std::to_string(c.h));
        FakePictures pictures;
        pictures.sizes[path] = {c.w, c.h};
        std::ostringstream errors;
        PageTable pages = BuildPageTable(std::ref(pictures), errors);
        const Page& page = pages.at(c.page);
        EXPECT_EQ(page.image.Empty(), c.refused);
        EXPECT_EQ(page.areas.size(), Pages().at(c.page).areas.size());
        std::string said = errors.str();
        if (c.refused) {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_EQ(said.rfind("Picture " + path + " is " + std::to_string(c.w) + " x " + std::to_string(c.h) +
                                     ", too small for its page",
                                 0),
                      0u)
                << said;
        } else {
            EXPECT_EQ(said, "");
        }
        // Every other page keeps its picture.
        for (const auto& [name, other] : pages) {
            if (name == c.page) continue;
            EXPECT_FALSE(other.image.Empty()) << name;
        }
    }
    std::ostringstream errors;
    FakePictures pictures;
    pictures.sizes["Images/intro.png"] = {1, 1};
    BuildPageTable(std::ref(pictures), errors);
    EXPECT_EQ(errors.str(),
              "Picture Images/intro.png is 1 x 1, too small for its page (433 x 656 needed): the page is shown "
              "without it\n");
}

TEST(PageTable, ToStringHasNoLeadingZeros) {
    EXPECT_EQ(ToString(0), "0");
    EXPECT_EQ(ToString(7), "7");
    EXPECT_EQ(ToString(15), "15");
    EXPECT_EQ(CommandWord(10, 0), "Prog-10-0");
}

}  // namespace
