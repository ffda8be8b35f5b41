// The one translation of toolkit mouse and key events into Event records,
// which 2D canvases and 3D panels share (events built by hand; no display).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "gui/event_translation.h"

namespace {

// Each test translates into this record, which no display or window backs: a drawing area of 400
// by 300 with two pages, so page 1, used below, exists in it.
class Translation : public ::testing::Test {
protected:
    void SetUp() override {
        win.size = IntPoint2(400, 300);
        win.pages.resize(2);
    }
    WindowRecord win;
};

// Sets the event's position fields directly, without a window, so the coordinates reach
// TranslateEvent exactly as given.
wxMouseEvent Mouse(wxEventType type, int x, int y) {
    wxMouseEvent m(type);
    m.m_x = x;
    m.m_y = y;
    return m;
}

// Builds a key event carrying both the key code and the Unicode character, the two fields the
// translation picks between by event type.
wxKeyEvent Key(wxEventType type, int code, wxChar unicode) {
    wxKeyEvent k(type);
    k.m_keyCode = code;
    k.m_uniChar = unicode;
    return k;
}

TEST_F(Translation, EveryMouseEventTypeAndButton) {
    struct Case { wxEventType wx; EventType type; int button; };
    const Case cases[] = {
        {wxEVT_LEFT_DOWN, ButtonDown, LeftButton},     {wxEVT_LEFT_UP, ButtonUp, LeftButton},
        {wxEVT_MIDDLE_DOWN, ButtonDown, MiddleButton}, {wxEVT_MIDDLE_UP, ButtonUp, MiddleButton},
        {wxEVT_RIGHT_DOWN, ButtonDown, RightButton},   {wxEVT_RIGHT_UP, ButtonUp, RightButton},
        {wxEVT_MOTION, Motion, 0},                     {wxEVT_LEFT_DCLICK, NoEvent, 0},
        {wxEVT_MIDDLE_DCLICK, NoEvent, 0},             {wxEVT_RIGHT_DCLICK, NoEvent, 0},
        {wxEVT_ENTER_WINDOW, NoEvent, 0},              {wxEVT_LEAVE_WINDOW, NoEvent, 0},
        {wxEVT_MOUSEWHEEL, NoEvent, 0},
    };
    for (const Case& c : cases) {
        Event e;
        // Every listed mouse type is accepted, even those that become NoEvent; the point 50,60
        // less the origin 15,15 gives 35,45 in each record, and page 1 is carried into subWin.
        ASSERT_TRUE(TranslateEvent(Mouse(c.wx, 50, 60), &win, 1, wxPoint(15, 15), e)) << c.wx;
        EXPECT_EQ(e.type, c.type) << c.wx;
        // Only button events name a button; for Motion and NoEvent the field is not checked.
        if (c.button) {
            EXPECT_EQ(e.button, c.button) << c.wx;
        }
        EXPECT_EQ(e.x, 35);
        EXPECT_EQ(e.y, 45);
        EXPECT_EQ(e.win, &win);
        EXPECT_EQ(e.subWin, 1);
    }
}

TEST_F(Translation, MouseStateAndPositionClampedToTheDrawingArea) {
    // Position 10,500 less origin 15,15 is -5,485, which clamps to 0 on the left and to the height
    // 300 below; the modifier and held-button flags combine into one state mask.
    wxMouseEvent m = Mouse(wxEVT_MOTION, 10, 500);
    m.SetShiftDown(true);
    m.SetControlDown(true);
    m.SetLeftDown(true);
    m.SetRightDown(true);
    Event e;
    ASSERT_TRUE(TranslateEvent(m, &win, 0, wxPoint(15, 15), e));
    EXPECT_EQ(e.state, ShiftHeld | ControlHeld | LeftButtonHeld | RightButtonHeld);
    EXPECT_EQ(e.x, 0);    // left of the picture
    EXPECT_EQ(e.y, 300);  // below it: h, not h - 1
    // With origin 0,0, x 900 clamps to the width 400 and y -4 to 0.
    ASSERT_TRUE(TranslateEvent(Mouse(wxEVT_LEFT_DOWN, 900, -4), &win, 0, wxPoint(0, 0), e));
    EXPECT_EQ(e.x, 400);
    EXPECT_EQ(e.y, 0);
}

TEST_F(Translation, KeysGiveTheKeyCodeThenTheCharacter) {
    struct Case { wxEventType wx; int code; wxChar unicode; bool queued; EventType type; int key; };
    // Key down and up report the translated key code (65 for 'A', 316 for the left arrow); a CHAR
    // event reports the typed character instead, 'a' as 97 and 0xE9 unchanged, and a CHAR with no
    // character returns false, so an arrow yields only its down and up records.
    const Case cases[] = {
        {wxEVT_KEY_DOWN, 'A', 'a', true, KeyDown, 65},  // a letter: its upper-case code first,
        {wxEVT_CHAR, 'a', 'a', true, KeyDown, 97},      // then the character typed
        {wxEVT_KEY_UP, 'A', 'a', true, KeyUp, 65},
        {wxEVT_KEY_DOWN, WXK_LEFT, WXK_NONE, true, KeyDown, 316},
        {wxEVT_CHAR, WXK_LEFT, WXK_NONE, false, NoEvent, 0},  // no character: queued once
        {wxEVT_KEY_UP, WXK_LEFT, WXK_NONE, true, KeyUp, 316},
        {wxEVT_KEY_DOWN, WXK_F1, WXK_NONE, true, KeyDown, 342},
        {wxEVT_CHAR, WXK_RETURN, WXK_RETURN, true, KeyDown, 13},
        {wxEVT_CHAR, 0xE9, 0xE9, true, KeyDown, 0xE9},
    };
    for (const Case& c : cases) {
        Event e;
        wxKeyEvent k = Key(c.wx, c.code, c.unicode);
        // Alt held on every event must show as the AltHeld state alone.
        k.SetAltDown(true);
        EXPECT_EQ(TranslateEvent(k, &win, 1, wxPoint(15, 15), e), c.queued) << c.code;
        // When nothing is queued, the record's contents are not checked.
        if (!c.queued) continue;
        EXPECT_EQ(e.type, c.type) << c.code;
        EXPECT_EQ(e.key, c.key) << c.code;
        EXPECT_EQ(e.state, AltHeld);
        EXPECT_EQ(e.win, &win);
        EXPECT_EQ(e.subWin, 1);
    }
}

TEST_F(Translation, OtherEventsQueueNothing) {
    Event e;
    // An event that is neither mouse nor key returns false.
    EXPECT_FALSE(TranslateEvent(wxCommandEvent(wxEVT_BUTTON), &win, 0, wxPoint(0, 0), e));
}

TEST(Keys, ToolkitCodesBecomeTheProgramsCodes) {
    struct Case { int wx, ours; };
    // Arrows map to 316 to 319, F1 and F4 to 342 and 345, and keys that already have ASCII values,
    // such as return, escape, space and 'A', keep them.
    for (Case c : {Case{WXK_LEFT, 316}, Case{WXK_UP, 317}, Case{WXK_RIGHT, 318}, Case{WXK_DOWN, 319},
                   Case{WXK_SHIFT, 306}, Case{WXK_F1, 342}, Case{WXK_F4, 345}, Case{WXK_RETURN, 13},
                   Case{WXK_ESCAPE, 27}, Case{WXK_SPACE, 32}, Case{'A', 65}})
        EXPECT_EQ(TranslateKeyCode(c.wx), c.ours) << c.wx;
    // Arrows and Shift count as special keys; return and a plain letter do not.
    EXPECT_TRUE(IsSpecialKey(WXK_LEFT));
    EXPECT_TRUE(IsSpecialKey(WXK_SHIFT));
    EXPECT_FALSE(IsSpecialKey(WXK_RETURN));
    EXPECT_FALSE(IsSpecialKey('a'));
}

// True when text names one of the Event types only a translation produces
// (ButtonUp, KeyUp, Motion) as a value: a whole word, not a member (".x",
// "->x") and not a call ("x(").
bool NamesEventTypes(const std::string& text) {
    // Letters, digits and underscore count as word characters, so names such as KeyUpHandler or
    // MyMotion are not matches.
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const std::string name : {"ButtonUp", "KeyUp", "Motion"}) {
        // Searching again from at + 1 checks every occurrence, so one rejected use does not hide a
        // later bare one.
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            size_t end = at + name.size();
            // A name right after '.' or '>' is a member access, as in ev.Motion or p->Motion, and
            // is skipped.
            if (at > 0 && (word(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == '>')) continue;
            if (end < text.size() && word(text[end])) continue;
            // Spaces and tabs are skipped before looking for '(', so "ButtonUp ()" also counts as
            // a call.
            size_t next = text.find_first_not_of(" \t", end);
            if (next != std::string::npos && text[next] == '(') continue;
            return true;
        }
    }
    return false;
}

// No second translation: those Event types are named in one source file of the library.
TEST(Keys, OneSourceFileTurnsToolkitEventsIntoEvents) {
    std::vector<std::string> translating;
    // Reads every .cpp and .h under the library's source directory and records, relative to it,
    // each file in which one of the three names appears as a value.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VANTOR_LIBRARY_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        if (NamesEventTypes(text.str()))
            translating.push_back(std::filesystem::relative(entry.path(), VANTOR_LIBRARY_SOURCE_DIR).string());
    }
    // Exactly one file may match; with a single entry, the unspecified order of directory
    // iteration does not matter.
    EXPECT_EQ(translating, std::vector<std::string>{"gui/event_translation.cpp"});
    // The scanner itself is checked on an assignment, which counts, and on a method call through a
    // member, which does not.
    EXPECT_TRUE(NamesEventTypes("e.type = KeyUp;"));
    EXPECT_FALSE(NamesEventTypes("if (ev.ButtonUp()) EndDrag();"));
}

}  // namespace
