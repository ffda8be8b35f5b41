// Vantor: the small value types every program uses.
#pragma once

// A colour: red, green and blue, each from 0 to 255.
// An array of Color is exactly three bytes per pixel (r, g, b), so it can be
// handed to the image calls as it is.
struct Color {
    unsigned char r, g, b;
    Color() : r(0), g(0), b(0) {}
    Color(unsigned char red, unsigned char green, unsigned char blue) : r(red), g(green), b(blue) {}
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

// The eight named colours.
static const Color White(255, 255, 255);
static const Color Black(0, 0, 0);
static const Color Blue(0, 0, 255);
static const Color Red(255, 0, 0);
static const Color Green(0, 255, 0);
static const Color Yellow(255, 255, 0);
static const Color Cyan(0, 255, 255);
static const Color Magenta(255, 0, 255);

// A point with whole-number coordinates, used by the polygon calls.
struct IntPoint2 {
    int x, y;
    IntPoint2() : x(0), y(0) {}
    IntPoint2(int px, int py) : x(px), y(py) {}
};

// What a sub-window shows.
//   Window2D:       a drawing area (lines, shapes, text, images).
//   Window3D:       a 3D view the mouse and keys turn by themselves.
//   Window3DManual: a 3D view whose mouse and key input goes to your program.
enum WindowType { Window2D = 0, Window3D = 1, Window3DManual = 2 };

// A window on the screen. You get one from OpenWindow and hand it back to the
// other calls; never look inside it.
typedef struct WindowRecord* Window;

// The kinds of input event.
enum EventType { NoEvent = 0, KeyDown = 1, ButtonDown = 2, KeyUp = 3, ButtonUp = 4, Motion = 5 };

// Mouse buttons.
enum { LeftButton = 1, MiddleButton = 2, RightButton = 3 };

// Bits of Event::state.
enum {
    ShiftHeld = 1, ControlHeld = 2, AltHeld = 4,
    LeftButtonHeld = 8, MiddleButtonHeld = 16, RightButtonHeld = 32
};

// Codes of the special keys (letters arrive as their upper-case code, then as
// the character typed).
enum {
    KeyEnter = 13, KeyEscape = 27, KeySpace = 32,
    KeyShift = 306, KeyControl = 308,
    KeyLeftArrow = 316, KeyUpArrow = 317, KeyRightArrow = 318, KeyDownArrow = 319,
    KeyF1 = 342, KeyF2 = 343, KeyF3 = 344, KeyF4 = 345
};

// One input event: a key, a mouse button or a mouse move.
// x and y are pixels of the drawing area (0..width and 0..height).
// Fields that do not belong to the event's type mean nothing.
struct Event {
    EventType type;
    int x, y;
    int button;   // 1 left, 2 middle, 3 right (button events)
    int key;      // key code (key events)
    int state;    // ShiftHeld | ControlHeld | ... bits
    Window win;   // the window the event happened in
    int subWin;   // and its sub-window
    Event() : type(NoEvent), x(0), y(0), button(0), key(0), state(0), win(nullptr), subWin(0) {}
};
