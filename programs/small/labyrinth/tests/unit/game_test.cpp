// The rules of the walk on a small hand-made maze, with scripted keys and a
// clock that only moves when the test says so.
#include <gtest/gtest.h>

#include "game.h"

namespace {

const int Shift = 306, Left = 316, Up = 317, Right = 318, Down = 319;

// Row y = 1: start (1, 1), corridor, exit (5, 1); one object above the start at (1, 2).
//   y=3  W W W W W W W
//   y=2  W O W W W W W
//   y=1  W S . . . E W
//   y=0  W W W W W W W
class GameTest : public testing::Test {
protected:
    GameTest() : maze(20, 30, 5, 5, 10, 0.5, [n = 0u]() mutable { return int((n = n * 1103515245u + 12345u) >> 16 & 0x7FFF); }) {
        maze.width = 7;
        maze.height = 4;
        maze.cells.assign(28, WallCell);
        for (int x = 1; x <= 5; x++) maze.SetCell(x, 1, OpenCell);
        maze.SetCell(1, 2, ObjectCell);
        maze.objectCount = 1;
        maze.objectCells = {{1, 2}};
        maze.objectPoints.assign(15, 1.0);
        maze.exitX = 5;
        maze.exitY = 1;
    }
    void Press(Game& g, std::initializer_list<int> keys) {
        for (int k : keys) {
            bool taken;
            g.HandleKey(k, taken);
        }
    }
    Labyrinth maze;
};

}  // namespace

TEST_F(GameTest, StartsFacingTheLastOpenNeighbour) {
    Game g(maze, 0);
    EXPECT_EQ(g.walker().heading, 1);  // (1, 2) up, found after (2, 1)
}

TEST_F(GameTest, TheExitWinsWithObjectsLeft) {
    Game g(maze, 0);
    Press(g, {Right, Up, Up, Up});
    EXPECT_TRUE(g.Playing(10));
    Press(g, {Up});
    EXPECT_TRUE(g.OnExit());
    EXPECT_FALSE(g.Playing(10));
    EXPECT_TRUE(g.Won());
    EXPECT_EQ(g.collected(), 0);
}

TEST_F(GameTest, TheLastObjectWinsAnywhere) {
    Game g(maze, 0);
    bool taken = false;
    g.HandleKey(Up, taken);
    EXPECT_TRUE(taken);
    EXPECT_EQ(g.collected(), 1);
    EXPECT_EQ(maze.Cell(1, 2), OpenCell);
    EXPECT_EQ(maze.objectPoints[14], 0);
    EXPECT_FALSE(g.Playing(10));
    EXPECT_TRUE(g.Won());
    EXPECT_FALSE(g.OnExit());
}

TEST_F(GameTest, ArrowsTurnAQuarterOnceAndStepWithoutTurning) {
    Game g(maze, 0);
    Press(g, {Right});
    EXPECT_EQ(g.walker().heading, 0);
    Press(g, {Left});
    EXPECT_EQ(g.walker().heading, 1);
    Press(g, {Right, Up, Up});
    EXPECT_EQ(g.walker().x, 3);
    Press(g, {Down});  // one step back, still facing ahead
    EXPECT_EQ(g.walker().x, 2);
    EXPECT_EQ(g.walker().heading, 0);
    Press(g, {Left, Up});  // a wall ahead: no step
    EXPECT_EQ(g.walker().x, 2);
    EXPECT_EQ(g.walker().y, 1);
    bool taken;
    EXPECT_EQ(g.HandleKey(Shift, taken), KeyAction::ShowPlan);
    EXPECT_EQ(g.HandleKey('a', taken), KeyAction::None);
}

TEST_F(GameTest, TimeRunsOutAfterFiveMinutes) {
    Game g(maze, 1000);
    Press(g, {Right, Up});
    EXPECT_TRUE(g.Playing(1299));
    EXPECT_FALSE(g.Playing(1300));
    EXPECT_FALSE(g.Won());
}
