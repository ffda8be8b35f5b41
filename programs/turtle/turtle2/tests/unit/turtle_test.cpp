// The turtle: one-pixel steps, the window check, the blinking picture, the pen.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "recording_canvas.h"
#include "stand_in_picture.h"

TEST(Turtle2Turtle, StartsInTheMiddleHeadingUpWithABluePenDown) {
    RecordingCanvas canvas;
    Turtle turtle(canvas);
    EXPECT_EQ(turtle.X(), 350.0);
    EXPECT_EQ(turtle.Y(), 350.0);
    EXPECT_EQ(turtle.Heading(), 90.0);
    EXPECT_EQ(turtle.Colour(), kPenBlue);
    EXPECT_TRUE(turtle.IsPenDown());
    EXPECT_TRUE(canvas.log.empty());
}

// Forward(2) from (350, 350) heading 90 works one step at a time. Each step draws from the new
// pixel to the old one, with y falling by one per step. It then puts the picture at the old point
// less 32 on each axis (350 - 32 = 318), pauses 5 ms and puts it there again.
TEST(Turtle2Turtle, EachStepDrawsFromTheNewPointToTheOldAndBlinksAtTheOld) {
    RecordingCanvas canvas;
    Turtle turtle(canvas);
    EXPECT_TRUE(turtle.Forward(2));
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"line 350 349 350 350", "put 318 318", "pause 5", "put 318 318",
                                                    "line 350 348 350 349", "put 318 317", "pause 5",
                                                    "put 318 317"}));
    // ShowFinal puts the picture once more at the current point: y 348 - 32 = 316.
    turtle.ShowFinal();
    EXPECT_EQ(canvas.log.back(), "put 318 316");
}

// Heading 0 moves toward +x, 90 toward -y, 180 toward -x and 270 toward +y. -90 and 450 act as 270
// and 90. Each of the 10 steps draws one line and pauses once.
TEST(Turtle2Turtle, StepsFollowTheHeading) {
    const struct {
        double heading;
        double x, y;
    } cases[] = {{0, 360, 350}, {90, 350, 340}, {180, 340, 350}, {270, 350, 360}, {-90, 350, 360}, {450, 350, 340}};
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        Turtle turtle(canvas);
        turtle.SetHeading(c.heading);
        EXPECT_TRUE(turtle.Forward(10));
        EXPECT_NEAR(turtle.X(), c.x, 1e-9) << c.heading;
        EXPECT_NEAR(turtle.Y(), c.y, 1e-9) << c.heading;
        EXPECT_EQ(canvas.lines.size(), 10u);
        EXPECT_EQ(canvas.pauses, 10);
    }
    // A diagonal step moves by less than a pixel on each axis: truncation decides the pixels.
    RecordingCanvas canvas;
    Turtle turtle(canvas);
    turtle.Turn(-45);
    turtle.Forward(100);
    // The position is kept exact, not truncated, so after 100 diagonal steps it is 350 ±
    // 100·sqrt(0.5) even though each drawn pixel is truncated.
    EXPECT_NEAR(turtle.X(), 350 + 100 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(turtle.Y(), 350 - 100 * std::sqrt(0.5), 1e-9);
}

// With the pen up each step still puts the picture twice, so 3 steps give 6 puts and no line.
TEST(Turtle2Turtle, WithThePenUpOnlyThePictureMoves) {
    RecordingCanvas canvas;
    Turtle turtle(canvas);
    turtle.PenUp();
    EXPECT_TRUE(turtle.Forward(3));
    EXPECT_TRUE(canvas.lines.empty());
    EXPECT_EQ(canvas.puts.size(), 6u);
    turtle.PenDown();
    turtle.Forward(1);
    EXPECT_EQ(canvas.lines.size(), 1u);
}

// A count of zero or less returns true without touching the canvas.
TEST(Turtle2Turtle, NoStepForACountOfZeroOrLess) {
    for (int steps : {0, -1, -1000}) {
        RecordingCanvas canvas;
        Turtle turtle(canvas);
        EXPECT_TRUE(turtle.Forward(steps));
        EXPECT_TRUE(canvas.log.empty());
    }
}

// From x = 700 on the border, the check before the first step passes, so that step to x 701 is
// drawn. The next check fails and Forward returns false. Any later Forward from outside draws
// nothing.
TEST(Turtle2Turtle, TheWindowIsCheckedBeforeEachStep) {
    RecordingCanvas canvas;
    Turtle turtle(canvas);
    turtle.SetPosition(700, 10);
    canvas.log.clear();
    turtle.SetHeading(0);
    EXPECT_FALSE(turtle.Forward(5));  // one step from the border, then it is outside
    EXPECT_EQ(canvas.lines.size(), 1u);
    EXPECT_NEAR(turtle.X(), 701, 1e-9);
    EXPECT_FALSE(turtle.Forward(1));
    EXPECT_EQ(canvas.lines.size(), 1u);
}

// Both axes accept 0 to 700 with the borders included. NaN and infinities count as outside.
TEST(Turtle2Turtle, InsideTheWindowBordersIncluded) {
    const struct {
        double x, y;
        bool inside;
    } cases[] = {
        {0, 0, true},        {700, 700, true},     {350, 350, true},  {-0.001, 5, false}, {700.001, 5, false},
        {5, -0.001, false},  {5, 700.001, false},  {NAN, 5, false},   {5, NAN, false},    {INFINITY, 5, false},
        {5, -INFINITY, false},
    };
    for (const auto& c : cases) EXPECT_EQ(InsideWindow(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(Turtle2Turtle, PenColourTable) {
    const TurtleColour expected[8] = {kPenBlack, kPenRed,     kPenGreen, kPenYellow,
                                      kPenBlue,  kPenMagenta, kPenCyan,  kPenWhite};
    for (int n = -20; n <= 20; ++n) {
        TurtleColour colour = kPenBlue;
        const bool set = PenColour(n, colour);
        // Zero, positive counts and negative multiples of 8 set the colour. Any other negative
        // count returns false and leaves the colour unchanged.
        EXPECT_EQ(set, n % 8 == 0 || n > 0) << n;
        // C++ gives -16 % 8 == 0 but -3 % 8 == -3; adding 8 and taking % 8 again turns the
        // remainder into an index from 0 to 7, so 9 maps to red.
        if (set) EXPECT_EQ(colour, expected[((n % 8) + 8) % 8]) << n;
        else EXPECT_EQ(colour, kPenBlue) << n;
    }
}

TEST(Turtle2Turtle, TheStandInIsABlackMarkOnWhite) {
    const std::vector<TurtleColour> pixels = StandInPicture();
    // The picture holds kStandInSize by kStandInSize pixels, row by row, so the pixel at (32, 32)
    // sits at index 32 * kStandInSize + 32.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kStandInSize * kStandInSize));
    int black = 0;
    for (const TurtleColour& p : pixels) {
        EXPECT_TRUE(p == kPenBlack || p == kPenWhite);
        black += p == kPenBlack;
    }
    EXPECT_GT(black, 50);
    EXPECT_EQ(pixels[32 * kStandInSize + 32], kPenBlack);  // under the turtle
    EXPECT_EQ(pixels[0], kPenWhite);
}

TEST(Turtle2Turtle, TheGeneratedPictureIs64By64) {
    std::ifstream file(std::string(VANTOR_RUN_DIR) + "/tortue.png", std::ios::binary);
    ASSERT_TRUE(file.good());
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // In a PNG the IHDR chunk type occupies bytes 12 to 15, followed by the width at 16 and the
    // height at 20.
    ASSERT_EQ(std::string(reinterpret_cast<char*>(header) + 12, 4), "IHDR");
    // Four bytes are joined most significant first: the bytes 00 00 00 40 give 64.
    auto big = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(big(16), 64);
    EXPECT_EQ(big(20), 64);
}
