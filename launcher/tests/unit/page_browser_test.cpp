// The launcher's window logic without a window: what each event draws, which
// page is shown, which command runs, and when the loop ends.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "page_browser.h"
#include "test_support.h"

namespace {

Event MakeEvent(EventType type, int x, int y, int button = 0) {
    Event ev;
    ev.type = type;
    ev.x = x;
    ev.y = y;
    ev.button = button;
    return ev;
}

// Each test starts from the full table built on fake pictures. The recording screen keeps every
// put, so a test sees exactly what was redrawn.
class Browsing : public ::testing::Test {
protected:
    void SetUp() override {
        FakePictures pictures;
        pages = BuildPageTable(std::ref(pictures), std::cerr);
    }
    PageBrowser Browser() {
        return PageBrowser(pages, screen, [this](const std::string& w) { commands.push_back(w); }, errors);
    }
    // The rectangle and the tint of a put, in one comparable line.
    static std::string Describe(const Put& p) {
        // A put counts as tinted when its first pixel has full blue. The fallback test builds the
        // tint the same way.
        bool tinted = !p.pixels.empty() && p.pixels[0].b == 255;
        return std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.w) + "x" +
               std::to_string(p.h) + (tinted ? " tinted" : " plain");
    }
    // Returns the puts since the last call and forgets them, so each check sees only what its own
    // event drew.
    std::vector<std::string> TakePuts() {
        std::vector<std::string> d;
        for (const Put& p : screen.puts) d.push_back(Describe(p));
        screen.puts.clear();
        return d;
    }
    PageTable pages;
    RecordingScreen screen;
    std::vector<std::string> commands;
    std::ostringstream errors;
};

TEST_F(Browsing, OpensOnTheStartPageAtItsPictureSize) {
    PageBrowser b = Browser();
    PageSize size = b.Open("intro");
    // The expected rectangles are the page_table boxes at three quarters. For example, entry 0 of
    // a page, 44,590 to 950,630, becomes 33,442 679x30.
    EXPECT_EQ(size.width, 720);
    EXPECT_EQ(size.height, 690);
    EXPECT_TRUE(screen.puts.empty());  // the window is not open yet
    b.ShowPage();
    EXPECT_EQ(TakePuts(), std::vector<std::string>{"0,0 720x690 plain"});
    EXPECT_EQ(b.Highlighted(), -1);
}

TEST_F(Browsing, HoverRedrawsOnlyTheAreasThatChange) {
    PageBrowser b = Browser();
    b.Open("p1");
    b.ShowPage();
    TakePuts();
    // highlighted is an index into the page's areas. The way back, added first, is 0, and entry j
    // is j + 1.
    struct Step {
        int x, y;
        std::vector<std::string> puts;
        int highlighted;
    } steps[] = {
        {100, 450, {"33,442 679x30 tinted"}, 1},                          // onto entry 0
        {600, 460, {}, 1},                                                // within it
        {100, 480, {"33,442 679x30 plain", "33,472 679x30 tinted"}, 2},   // straight onto entry 1
        {100, 472, {"33,472 679x30 plain", "33,442 679x30 tinted"}, 1},   // the shared row is entry 0's
        {100, 300, {"33,442 679x30 plain"}, -1},                          // off every area
        {120, 310, {}, -1},
        {100, 660, {"33,647 203x22 tinted"}, 0},                          // the way back
    };
    // A move within the tinted area redraws nothing. A move to another area untints the old one
    // before tinting the new. The row y 472 is both the bottom edge of entry 0 and the top of
    // entry 1, and it goes to entry 0.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.x) + ", " + std::to_string(s.y));
        EXPECT_EQ(b.Handle(MakeEvent(Motion, s.x, s.y)), PageBrowser::Step::Continue);
        EXPECT_EQ(TakePuts(), s.puts);
        EXPECT_EQ(b.Highlighted(), s.highlighted);
    }
}

TEST_F(Browsing, AnyButtonRunsTheCommandAndTheLoopGoesOnWithTheSameTint) {
    PageBrowser b = Browser();
    b.Open("p2");
    b.ShowPage();
    // The point y 510 lies in entry 2's band: 670 to 710 scales to 502 to 532.
    b.Handle(MakeEvent(Motion, 100, 510));  // entry 2
    TakePuts();
    // Left, middle and right presses all run the command. None of them changes the page or redraws
    // anything.
    for (int button : {LeftButton, MiddleButton, RightButton}) {
        EXPECT_EQ(b.Handle(MakeEvent(ButtonDown, 100, 510, button)), PageBrowser::Step::Continue);
    }
    EXPECT_EQ(commands, (std::vector<std::string>{"Prog-2-2", "Prog-2-2", "Prog-2-2"}));
    EXPECT_EQ(b.CurrentName(), "p2");
    EXPECT_EQ(b.Highlighted(), 3);
    EXPECT_TRUE(TakePuts().empty());
}

TEST_F(Browsing, EventsThatAreNotMovesOrPressesDoNothing) {
    PageBrowser b = Browser();
    b.Open("p2");
    b.ShowPage();
    TakePuts();
    // Button 1 is set on every event, so only the event type keeps these from acting.
    for (EventType t : {NoEvent, KeyDown, KeyUp, ButtonUp})
        EXPECT_EQ(b.Handle(MakeEvent(t, 100, 450, 1)), PageBrowser::Step::Continue);
    b.Handle(MakeEvent(ButtonDown, 20, 20, 1));  // outside every area
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(TakePuts().empty());
    EXPECT_EQ(b.CurrentName(), "p2");
}

TEST_F(Browsing, PageLinkShowsTheWholeNewPageWithNoTintUntilTheMouseMoves) {
    PageBrowser b = Browser();
    b.Open("intro");
    b.ShowPage();
    b.Handle(MakeEvent(Motion, 300, 640));
    TakePuts();
    // A right press follows a link too. The new page is drawn whole and plain, with no area tinted
    // even though the pointer stands in one.
    b.Handle(MakeEvent(ButtonDown, 300, 640, RightButton));
    EXPECT_EQ(b.CurrentName(), "menu");
    EXPECT_EQ(b.Highlighted(), -1);
    EXPECT_EQ(TakePuts(), std::vector<std::string>{"0,0 720x690 plain"});
    // The same point on the menu is the cell of p13 (column 1, row 3).
    b.Handle(MakeEvent(Motion, 300, 640));
    // In page_table, cell p13 spans 306 to 512 by 728 to 910, which is 229,546 155x136 here.
    EXPECT_EQ(TakePuts(), std::vector<std::string>{"229,546 155x136 tinted"});
    b.Handle(MakeEvent(ButtonDown, 300, 640, LeftButton));
    EXPECT_EQ(b.CurrentName(), "p13");
    EXPECT_TRUE(commands.empty());
}

TEST_F(Browsing, QuitEndsTheLoopWithoutRunningOrPrinting) {
    PageBrowser b = Browser();
    b.Open("menu");
    b.ShowPage();
    // The point 700,20 lies in the QUIT box, 855,20 to 937,45 scaled to about 641,15 to 703,34.
    EXPECT_EQ(b.Handle(MakeEvent(ButtonDown, 700, 20, LeftButton)), PageBrowser::Step::Quit);
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(errors.str().empty());
}

TEST_F(Browsing, LinkToAMissingPageSaysSoAndStaysWithoutAddingToTheTable) {
    Page odd = pages.at("p5");
    odd.areas.clear();
    // A page link to a name the table lacks. The page odd is added before the browser is made.
    odd.AddArea(ClickArea{0, 0, 100, 100, true, "nowhere"});
    pages["odd"] = odd;
    size_t before = pages.size();
    PageBrowser b = Browser();
    b.Open("odd");
    b.ShowPage();
    TakePuts();
    EXPECT_EQ(b.Handle(MakeEvent(ButtonDown, 10, 10, LeftButton)), PageBrowser::Step::Continue);
    EXPECT_EQ(errors.str(), "No page named nowhere\n");
    EXPECT_EQ(b.CurrentName(), "odd");
    // The table keeps its size, so following the link looked the name up without indexing it.
    EXPECT_EQ(pages.size(), before);
    EXPECT_EQ(pages.count("nowhere"), 0u);
    EXPECT_TRUE(TakePuts().empty());
}

// A picture that is missing, or too small to hold its page's areas (a 1 x 1
// intro would make a 1 x 1 window), leaves a plain page of the usual size.
TEST_F(Browsing, PagesWithoutPicturesShowAPlainPageThatStillTints) {
    // In both rounds intro and menu end up without pictures. Missing files load nothing, and 1 x 1
    // pictures are refused with lines written to refusals.
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing pictures" : "1 x 1 pictures");
        FakePictures pictures;
        for (const char* path : {"Images/intro.png", "Images/menu.png"}) {
            if (missing)
                pictures.missing.push_back(path);
            else
                pictures.sizes[path] = {1, 1};
        }
        std::ostringstream refusals;
        pages = BuildPageTable(std::ref(pictures), refusals);
        // The fixture's screen lives across both rounds, so the previous round's puts are cleared
        // here.
        screen.puts.clear();
        PageBrowser b = Browser();
        PageSize size = b.Open("intro");
        EXPECT_EQ(size.width, kFallbackPageWidth);
        EXPECT_EQ(size.height, kFallbackPageHeight);
        b.ShowPage();
        ASSERT_EQ(screen.puts.size(), 1u);
        EXPECT_EQ(screen.puts[0].w, kFallbackPageWidth);
        EXPECT_EQ(screen.puts[0].pixels[1234], kPlainPageColour);
        TakePuts();
        b.Handle(MakeEvent(Motion, 300, 640));
        ASSERT_EQ(screen.puts.size(), 1u);
        // The tint is the plain colour with blue set to 255.
        Color tinted = kPlainPageColour;
        tinted.b = 255;
        EXPECT_EQ(screen.puts[0].pixels[0], tinted);
        // The same points as on full-size pictures still hit the intro's link, and then the QUIT
        // box.
        b.Handle(MakeEvent(ButtonDown, 300, 640, LeftButton));
        EXPECT_EQ(b.CurrentName(), "menu");
        EXPECT_EQ(b.Handle(MakeEvent(ButtonDown, 700, 20, LeftButton)), PageBrowser::Step::Quit);
    }
}

TEST_F(Browsing, UnknownStartPageOpensAnEmptyPageAndAddsNothing) {
    PageBrowser b = Browser();
    // Open answers the fallback size for an unknown name and leaves the table unchanged, as the
    // count below shows.
    PageSize size = b.Open("nosuchpage");
    EXPECT_EQ(size.width, kFallbackPageWidth);
    b.ShowPage();
    EXPECT_EQ(b.Handle(MakeEvent(ButtonDown, 10, 10, LeftButton)), PageBrowser::Step::Continue);
    EXPECT_EQ(pages.count("nosuchpage"), 0u);
}

}  // namespace
