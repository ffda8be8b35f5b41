// The turtle: which picture it shows, and in what order it erases, draws lines
// and draws itself.
#include <gtest/gtest.h>

#include "recording_screen.h"
#include "turtle.h"

using Log = std::vector<std::string>;

// The expected index is the heading divided by ten, cut toward zero, then wrapped into 0..35: -15
// gives -1, hence 35; -355 gives -35, hence 1; -9 gives 0.
TEST(Turtle1PictureIndex, FollowsTheHeadingInStepsOfTenDegrees) {
    const struct {
        int heading, index;
    } cases[] = {{0, 0},    {9, 0},     {10, 1},   {19, 1},   {350, 35}, {359, 35}, {360, 0},   {370, 1},
                 {-1, 0},   {-5, 0},    {-9, 0},   {-10, 35}, {-15, 35}, {-19, 35}, {-90, 27},  {-355, 1},
                 {725, 0},  {-725, 0},  {-735, 35}, {90, 9},   {180, 18}, {270, 27}, {-270, 9}, {-3600, 0}, {3599, 35}};
    for (const auto& c : cases) EXPECT_EQ(PictureIndex(c.heading), c.index) << "heading " << c.heading;
}

// One picture per ten degrees: index i holds heading 10·i, and its name carries the heading in
// degrees, with "00" for zero.
TEST(Turtle1HeadingPictures, AreLoadedInHeadingOrderWithTheirFileNames) {
    RecordingScreen screen;
    Turtle turtle(screen, {150.0, 300.0}, -90, true, 1, true, kTurtleGreen);
    ASSERT_EQ(screen.loadedNames.size(), 36u);
    EXPECT_EQ(screen.loadedNames[0], "tortue3d00.bmp");
    EXPECT_EQ(screen.loadedNames[1], "tortue3d10.bmp");
    EXPECT_EQ(screen.loadedNames[9], "tortue3d90.bmp");
    EXPECT_EQ(screen.loadedNames[10], "tortue3d100.bmp");
    EXPECT_EQ(screen.loadedNames[27], "tortue3d270.bmp");
    EXPECT_EQ(screen.loadedNames[35], "tortue3d350.bmp");
    EXPECT_TRUE(screen.log.empty()) << "making the turtle draws nothing";
}

// Heading -90 points up because y grows downward: Forward(100) takes y from 300 to 200, and that
// heading shows picture 27.
class Turtle1Turtle : public ::testing::Test {
protected:
    RecordingScreen screen;
    // The program's first turtle: (150, 300), pointing up, pen down, visible, green.
    Turtle turtle{screen, {150.0, 300.0}, -90, true, 1, true, kTurtleGreen};
};

// Pictures are 25 x 21: centred on (150, 300) their corner is (137, 289).
TEST_F(Turtle1Turtle, ForwardErasesDrawsTheLineThenShowsThePictureCentredAtTheEnd) {
    turtle.Draw();
    turtle.Forward(100);
    // Draw puts the picture once. Forward puts it again at the same corner to erase it, draws the
    // line, then puts it at the new centre (200 − 11 = 189).
    EXPECT_EQ(screen.log, (Log{"put 27 137 289", "put 27 137 289", "line 150 300 150 200", "put 27 137 189"}));
    ASSERT_EQ(screen.lines.size(), 1u);
    EXPECT_EQ(screen.lines[0].colour, kTurtleGreen);
    EXPECT_EQ(screen.lines[0].penWidth, 1);
    EXPECT_DOUBLE_EQ(turtle.Y(), 200.0);
}

// With nothing drawn yet, there is nothing to erase. Y is checked exactly but X only near 150,
// which leaves room for rounding in a move straight up.
TEST_F(Turtle1Turtle, BackMovesAgainstTheHeading) {
    turtle.Back(50);
    EXPECT_NEAR(turtle.X(), 150.0, 1e-9);
    EXPECT_DOUBLE_EQ(turtle.Y(), 350.0);
    EXPECT_EQ(screen.log, (Log{"line 150 300 150 350", "put 27 137 339"}));
}

// TurnRight adds degrees and TurnLeft subtracts them: -90 + 90 − 10 = -10. The erase uses picture
// 27, the one on screen, and the new picture 0 sits at 160 − 13 = 147.
TEST_F(Turtle1Turtle, TurningShowsOnlyAtTheNextMoveAndErasesTheOldPicture) {
    turtle.Draw();
    turtle.TurnRight(90);  // heading 0: along +x
    turtle.TurnLeft(10);   // heading -10: picture 35
    EXPECT_EQ(turtle.Heading(), -10);
    EXPECT_EQ(screen.log.size(), 1u) << "turning draws nothing";
    turtle.SetHeading(0);
    turtle.Forward(10);
    EXPECT_EQ(screen.log, (Log{"put 27 137 289", "put 27 137 289", "line 150 300 160 300", "put 0 147 289"}));
}

TEST_F(Turtle1Turtle, HiddenTurtleIsRemovedAtTheNextMoveAndThenNeverDrawn) {
    turtle.Draw();
    turtle.Hide();
    EXPECT_EQ(screen.log.size(), 1u) << "hiding draws nothing by itself";
    turtle.Forward(10);
    turtle.Forward(10);
    EXPECT_EQ(screen.log, (Log{"put 27 137 289", "put 27 137 289", "line 150 300 150 290", "line 150 290 150 280"}));
    EXPECT_FALSE(turtle.IsShown());
}

// Hidden before anything was drawn, the turtle has nothing to erase; once shown, the next move
// ends with the picture at 280 − 11 = 269.
TEST_F(Turtle1Turtle, ShownAgainOnlyAtTheNextMove) {
    turtle.Hide();
    turtle.Forward(10);
    turtle.Show();
    EXPECT_EQ(screen.log, (Log{"line 150 300 150 290"})) << "showing draws nothing by itself";
    turtle.Forward(10);
    EXPECT_EQ(screen.log, (Log{"line 150 300 150 290", "line 150 290 150 280", "put 27 137 269"}));
}

// With the pen up, the move of 30 is an erase and a put at 270 − 11 = 259, with no line. The
// colour set afterwards goes to the next line.
TEST_F(Turtle1Turtle, PenUpMovesOnlyThePicture) {
    turtle.Draw();
    turtle.PenUp();
    turtle.Forward(30);
    turtle.PenDown();
    turtle.SetColour(kTurtleRed);
    turtle.Forward(10);
    EXPECT_EQ(screen.log, (Log{"put 27 137 289", "put 27 137 289", "put 27 137 259", "put 27 137 259",
                               "line 150 270 150 260", "put 27 137 249"}));
    EXPECT_EQ(screen.lines.back().colour, kTurtleRed);
}

// The erase goes to the old corner, where the picture still is. Coordinates are cut to whole
// pixels: 40.5 becomes 40, and the corner is 50.5 − 12.5 = 38, 60.5 − 10.5 = 50.
TEST_F(Turtle1Turtle, SetPositionLeavesThePictureUntilTheNextMoveErasesItThere) {
    turtle.Draw();
    turtle.SetPosition(40.5, 60.5);
    EXPECT_EQ(screen.log.size(), 1u);
    turtle.SetHeading(0);
    turtle.Forward(10);
    EXPECT_EQ(screen.log, (Log{"put 27 137 289", "put 27 137 289", "line 40 60 50 60", "put 0 38 50"}));
}

// A visible turtle is put again after the clear, because the clear wiped its picture.
TEST_F(Turtle1Turtle, ClearScreenRedrawsOnlyAVisibleTurtle) {
    turtle.Draw();
    turtle.ClearScreen();
    EXPECT_EQ(screen.log, (Log{"put 27 137 289", "clear", "put 27 137 289"}));
    screen.Forget();
    turtle.Hide();
    turtle.ClearScreen();
    turtle.Forward(10);
    // The clear removed the picture already: nothing is erased, nothing drawn.
    EXPECT_EQ(screen.log, (Log{"clear", "line 150 300 150 290"}));
}

// Positions keep their fractions and are cut only when drawn. Ten steps of 0.5, each exact in
// binary, add up to exactly 155.
TEST_F(Turtle1Turtle, FractionalStepsAccumulateWithoutDrift) {
    turtle.Hide();
    turtle.SetHeading(0);
    for (int i = 0; i < 10; ++i) turtle.Forward(0.5);
    EXPECT_DOUBLE_EQ(turtle.X(), 155.0);
    ASSERT_EQ(screen.lines.size(), 10u);
    EXPECT_EQ(screen.lines[1].x1, 150);  // 150.5 is drawn from 150
    EXPECT_EQ(screen.lines[1].x2, 151);
    EXPECT_EQ(screen.lines[9].x2, 155);
}

// Cutting toward zero, not flooring, maps -0.5 to 0 and -1.5 to -1.
TEST_F(Turtle1Turtle, NegativeCoordinatesAreTruncatedTowardZero) {
    turtle.Hide();
    turtle.SetPosition(-0.5, 10.0);
    turtle.SetHeading(180);
    turtle.Forward(1.0);  // from -0.5 to -1.5
    ASSERT_EQ(screen.lines.size(), 1u);
    EXPECT_EQ(screen.lines[0].x1, 0);
    EXPECT_EQ(screen.lines[0].x2, -1);
}
