// Opening a window with a type that is none of the three kinds, or with more
// pages than a window holds: an error line, no window, and the library not
// even started.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/state.h"
#include "vantor/windows.h"

namespace {

// A page type holding a number outside the enum, as a cast from a wrong int
// leaves it; written as bytes, so that the test itself never loads it as a
// WindowType.
WindowType Stored(int value) {
    WindowType t;
    std::memcpy(&t, &value, sizeof t);
    return t;
}

const int kBadTypes[] = {7, -1, 42, 3, INT_MIN, INT_MAX};

std::string Line(int value) {
    return "Vantor Error: Bad window type " + std::to_string(value) + " (Window2D, Window3D or Window3DManual)\n";
}

// Without a display, a window that would open ends the test process with a
// fatal line instead of showing anything.
class WindowTypes : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    void TearDown() override { EXPECT_FALSE(State().initialized); }
};

TEST_F(WindowTypes, OpenWindowRefusesATypeOutsideTheThreeKinds) {
    for (int value : kBadTypes) {
        SCOPED_TRACE(value);
        testing::internal::CaptureStderr();
        // As a program casts a wrong number: a conversion, not a load.
        Window w = OpenWindow(400, 300, "bad", static_cast<WindowType>(value));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), Line(value));
        EXPECT_EQ(w, nullptr);
    }
}

TEST_F(WindowTypes, OpenTabbedWindowRefusesAnyPageOfABadType) {
    const char* names[] = {"a", "b", "c"};
    for (int value : kBadTypes)
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(std::to_string(value) + " on page " + std::to_string(page));
            WindowType types[3] = {Window3D, Window2D, Window3DManual};
            types[page] = Stored(value);
            testing::internal::CaptureStderr();
            Window w = OpenTabbedWindow(400, 300, "bad", 3, types, names);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), Line(value));
            EXPECT_EQ(w, nullptr);
        }
}

// More pages than a window holds are refused before anything is made for them,
// and before the page types are read: an array of two types is not read past.
TEST_F(WindowTypes, OpenTabbedWindowRefusesMoreThan64Pages) {
    const WindowType twoTypes[] = {Window2D, Window3D};
    for (int count : {65, 1000, INT_MAX})
        for (const WindowType* types : {static_cast<const WindowType*>(nullptr), twoTypes}) {
            SCOPED_TRACE(std::to_string(count) + (types ? " pages with types" : " pages"));
            testing::internal::CaptureStderr();
            Window w = OpenTabbedWindow(100, 100, "t", count, types, nullptr);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "Vantor Error: Too many pages: " + std::to_string(count) + " (at most 64)\n");
            EXPECT_EQ(w, nullptr);
        }
}

}  // namespace
