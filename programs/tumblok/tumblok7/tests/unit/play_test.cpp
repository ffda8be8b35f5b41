/*
 * Checks the tumblok7 rules with gtest: shapes, turns, entry draws, refused and free moves,
 * settling, row removal with scoring, pace and the end of a game. Helpers turn pieces and wells
 * into sets of (row, column) cells or into 'X' and '.' strings, so expectations compare positions
 * without depending on cell values. PlayWith builds a game on any well with the piece at any
 * place, bypassing the entry row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "play.h"

// An ordered set, so comparisons ignore the order in which cells were found.
typedef std::set<std::pair<int, int>> Cells;  // (row, column)

static Cells BoxCells(const Piece& p) {
    Cells cells;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (p.Cell(r, c))
                cells.insert({r, c});
    return cells;
}

static Cells WellCells(const Well& well) {
    Cells cells;
    for (int r = 0; r < WellRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            if (well.cell[r][c])
                cells.insert({r, c});
    return cells;
}

// Box cell (r, c) of a piece at place (x, y) lands on well cell (y + r, x + c).
static Cells PieceInWell(const Piece& p) {
    Cells cells;
    for (const auto& cell : BoxCells(p))
        cells.insert({p.Place().y + cell.first, p.Place().x + cell.second});
    return cells;
}

// A well whose bottom rows are given, row 19 last; 'X' filled with 1.
static Well WellWithBottom(const std::vector<std::string>& rows) {
    Well well;
    ClearWell(well);
    // Example: four rows start at 20 - 4 = 16 and end at row 19.
    int first = WellRows - static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < WellColumns; ++c)
            well.cell[first + i][c] = rows[i][c] == 'X' ? 1 : 0;
    return well;
}

// Any non-zero cell shows as 'X', whatever shape number it holds.
static std::vector<std::string> BottomOf(const Well& well, int count) {
    std::vector<std::string> rows;
    for (int r = WellRows - count; r < WellRows; ++r) {
        std::string row;
        for (int c = 0; c < WellColumns; ++c)
            row += well.cell[r][c] ? 'X' : '.';
        rows.push_back(row);
    }
    return rows;
}

static Play PlayWith(const Well& well, int k, int x, int y) {
    Play play;
    play.well = well;
    play.NewPiece(x, k);
    // NewPiece puts the piece on row 0; MoveTo then sets any row, including ones the entry never
    // uses.
    play.piece.MoveTo(Position{x, y});
    return play;
}

TEST(Tumblok7Piece, TheSevenShapesHoldTheirNumber) {
    // Each set lists the 'X' positions of the matching row of the shape table, box row first.
    const Cells shapes[ShapeCount] = {
        {{1, 3}, {2, 3}, {3, 2}, {3, 3}}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}, {{1, 0}, {2, 0}, {3, 0}, {3, 1}},
        {{1, 1}, {2, 0}, {2, 1}, {3, 0}}, {{2, 1}, {3, 0}, {3, 1}, {3, 2}}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}},
        {{1, 2}, {2, 2}, {2, 3}, {3, 3}},
    };
    for (int k = 1; k <= ShapeCount; ++k) {
        Piece p;
        p.SetShape(k);
        EXPECT_EQ(BoxCells(p), shapes[k - 1]) << "shape " << k;
        for (const auto& cell : shapes[k - 1])
            EXPECT_EQ(p.Cell(cell.first, cell.second), k);
        // Other numbers change nothing.
        p.SetShape(0);
        p.SetShape(8);
        EXPECT_EQ(BoxCells(p), shapes[k - 1]);
    }
}

TEST(Tumblok7Piece, FourTurnsEitherWayGiveTheSamePieceAndTurnsGoTheirWay) {
    for (int k = 1; k <= ShapeCount; ++k) {
        Piece p;
        p.SetShape(k);
        Piece cw = p, ccw = p;
        for (int t = 0; t < 4; ++t) {
            cw = cw.TurnedClockwise();
            ccw = ccw.TurnedCounterClockwise();
        }
        EXPECT_EQ(BoxCells(cw), BoxCells(p)) << "shape " << k;
        EXPECT_EQ(BoxCells(ccw), BoxCells(p)) << "shape " << k;
        EXPECT_EQ(BoxCells(p.TurnedClockwise().TurnedCounterClockwise()), BoxCells(p)) << "shape " << k;
    }
    // The blue bar in the bottom row stands up in the left column clockwise,
    // in the right column counter-clockwise.
    Piece bar;
    bar.SetShape(2);
    EXPECT_EQ(BoxCells(bar.TurnedClockwise()), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(BoxCells(bar.TurnedCounterClockwise()), (Cells{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

TEST(Tumblok7Piece, EntryColumnAndShapeFromTheRandomDraws) {
    struct Case { int draw, column, shape; };
    // 5462 is the first draw reaching column 1 (5462 / 32767 * 6 ≈ 1.0002), 27305 and 27306 fall
    // either side of column 5 yet both give shape 6, and 32767 gives column 6 and shape 8 clamped
    // to 7.
    const Case cases[] = {{0, 0, 1}, {16383, 2, 4}, {32766, 5, 7}, {32767, 6, 7}, {5462, 1, 2}, {27305, 4, 6}, {27306, 5, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(EntryColumn(c.draw), c.column) << c.draw;
        EXPECT_EQ(EntryShape(c.draw), c.shape) << c.draw;
    }
    // Every shape fits the empty well in every entry column.
    Well empty;
    ClearWell(empty);
    // Columns 0..6 cover every EntryColumn result; a 4-wide box at column 6 ends at well column 9.
    for (int x = 0; x <= 6; ++x)
        for (int k = 1; k <= ShapeCount; ++k) {
            Play play = PlayWith(empty, k, x, 0);
            EXPECT_TRUE(play.piece.Fits(empty)) << "shape " << k << " in column " << x;
        }
}

TEST(Tumblok7Play, MovesAndTurnsRefusedAtTheWallsTheFloorAndTheStack) {
    Well well;
    ClearWell(well);
    // Two single settled cells, at row 18 column 4 and row 14 column 5, block the stack cases.
    well.cell[18][4] = 1;
    well.cell[14][5] = 1;
    // Green (3): box column 0 rows 1..3 and cell (3, 1). Red (1): its cells
    // in box columns 2..3.
    struct Case { const char* what; int k, clockwiseTurns, x, y, key; };
    // Example: green turned clockwise fills box row 0 columns 0..2 and row 1 column 0, so at x = 8
    // it reaches column 10; at x = 3, y = 14 it reaches the filled cell at row 14 column 5.
    const Case cases[] = {
        {"left wall", 3, 0, 0, 5, KeyMoveLeft},
        {"right wall", 1, 0, 6, 5, KeyMoveRight},
        {"settled cell to the right", 3, 0, 2, 15, KeyMoveRight},
        {"turn N past the right wall", 3, 0, 8, 5, KeyTurnClockwise},
        {"turn B below the floor", 3, 1, 0, 18, KeyTurnCounterClockwise},
        {"turn N onto a settled cell", 3, 0, 3, 14, KeyTurnClockwise},
        {"turn B past the left wall", 1, 0, -2, 5, KeyTurnCounterClockwise},
    };
    for (const Case& c : cases) {
        Play play = PlayWith(well, c.k, c.x, c.y);
        // Green turned once fills box rows 0..1, so it fits at y = 18; the B turn brings it back
        // to rows 1..3, down to row 21.
        for (int t = 0; t < c.clockwiseTurns; ++t)
            play.piece = play.piece.TurnedClockwise();
        // Each piece must fit before the key, so a refusal comes from the key alone.
        ASSERT_TRUE(play.piece.Fits(well)) << c.what;
        const Cells before = PieceInWell(play.piece);
        // A refused key returns false and leaves the piece, the settled flag and the well
        // unchanged.
        EXPECT_FALSE(play.HandleKey(c.key)) << c.what;
        EXPECT_EQ(PieceInWell(play.piece), before) << c.what;
        EXPECT_FALSE(play.settled) << c.what;
        EXPECT_EQ(WellCells(play.well), WellCells(well)) << c.what;
    }
}

TEST(Tumblok7Play, FreeMovesAndTurnsGoOneStep) {
    Well empty;
    ClearWell(empty);
    struct Case { int key, dx, dy, turn; };
    const Case cases[] = {
        {KeyMoveLeft, -1, 0, 0}, {KeyMoveRight, 1, 0, 0}, {KeyMoveDown, 0, 1, 0},
        {KeyTurnClockwise, 0, 0, 1}, {KeyTurnCounterClockwise, 0, 0, -1}, {65, 0, 0, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Yellow at (3, 5) in an empty well has room for each step and turn; 65 and 0 match no
        // game key and change nothing.
        Play play = PlayWith(empty, 4, 3, 5);
        Piece expected = play.piece;
        if (c.turn == 1)
            expected = expected.TurnedClockwise();
        if (c.turn == -1)
            expected = expected.TurnedCounterClockwise();
        expected.MoveTo(Position{3 + c.dx, 5 + c.dy});
        EXPECT_EQ(play.HandleKey(c.key), c.dx != 0 || c.dy != 0 || c.turn != 0) << c.key;
        EXPECT_EQ(PieceInWell(play.piece), PieceInWell(expected)) << c.key;
        EXPECT_FALSE(play.settled);
    }
}

TEST(Tumblok7Play, APieceSettledByDownTakesNoMoreKeysAndLeavesExactlyItsCells) {
    Well empty;
    ClearWell(empty);
    // The cyan T (5) resting on the floor: box rows 2..3, columns 0..2.
    Play play = PlayWith(empty, 5, 3, 16);
    const Cells cells = PieceInWell(play.piece);
    // Box row 3 sits on row 19, so the step down does not fit; the piece settles in place and
    // HandleKey still returns true.
    EXPECT_TRUE(play.HandleKey(KeyMoveDown));
    EXPECT_TRUE(play.settled);
    EXPECT_EQ(WellCells(play.well), cells);
    // Turned with N it would miss its own cells; keys after the settling do nothing.
    EXPECT_FALSE(play.HandleKey(KeyTurnClockwise));
    EXPECT_FALSE(play.HandleKey(KeyMoveLeft));
    // FallStep on a settled piece reports true without moving or locking again.
    EXPECT_TRUE(play.FallStep());
    EXPECT_EQ(WellCells(play.well), cells);
    EXPECT_EQ(PieceInWell(play.piece), cells);
    // The place is still row 16, not the top, so the game goes on.
    EXPECT_FALSE(play.Over());
}

TEST(Tumblok7Play, AStepDownSettlesOnTheStackOrTheFloor) {
    Well well = WellWithBottom({"XXXXXXXXX.", "XXXXXXXXX."});
    // The red piece (1) has its foot in box column 2, its side in column 3.
    Play play = PlayWith(well, 1, 6, 13);
    int steps = 0;
    // The first step moves the piece to y = 14 and returns false; the next would put the foot on
    // row 18 column 8, which is filled, so it settles and returns true.
    while (!play.FallStep())
        ++steps;
    // Column 8 is filled at row 18, so the foot rests on row 17: box row 3 at row 17.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(play.piece.Place().y, 14);
    EXPECT_EQ(BottomOf(play.well, 6), (std::vector<std::string>{
        "..........", ".........X", ".........X", "........XX", "XXXXXXXXX.", "XXXXXXXXX."}));
}

TEST(Tumblok7Play, RowsAndTheBonusOncePerPiece) {
    const std::string full(10, 'X');
    struct Case {
        const char* what;
        std::vector<std::string> bottom;  // rows 16..19
        int pieceY, removed, points;
        std::vector<std::string> after;
    };
    // Points are 50 per row plus the bonus: three rows give 150 + 50 = 200, four give 200 + 75 =
    // 275.
    const Case cases[] = {
        {"none", {"X.........", "XXXXXXXXX.", ".X........", "XXXX.XXXXX"}, 16, 0, 0,
         {"X.........", "XXXXXXXXX.", ".X........", "XXXX.XXXXX"}},
        {"one", {"X.........", ".X........", "..X.......", full}, 16, 1, 50,
         {"..........", "X.........", ".X........", "..X......."}},
        {"two adjacent", {"X.........", ".X........", full, full}, 16, 2, 125,
         {"..........", "..........", "X.........", ".X........"}},
        {"two apart, top and bottom of the box", {full, "X.........", ".X........", full}, 16, 2, 125,
         {"..........", "..........", "X.........", ".X........"}},
        {"three", {"X.........", full, full, full}, 16, 3, 200,
         {"..........", "..........", "..........", "X........."}},
        {"four", {full, full, full, full}, 16, 4, 275, {"..........", "..........", "..........", ".........."}},
        {"box reaching below the well", {"X.........", ".X........", full, full}, 18, 2, 125,
         {"..........", "..........", "X.........", ".X........"}},
    };
    for (const Case& c : cases) {
        Play play;
        play.well = WellWithBottom(c.bottom);
        // The piece is left empty because only its place matters: ExamineRows looks at rows
        // pieceY..pieceY + 3 that lie in the well.
        play.piece.MoveTo(Position{0, c.pieceY});
        // Starting from 1000 shows that points are added to the score, not set.
        play.score = 1000;
        int examined = 0;
        EXPECT_EQ(play.ExamineRows([&] { ++examined; }), c.removed) << c.what;
        EXPECT_EQ(play.score, 1000 + c.points) << c.what;
        // At pieceY 18 only rows 18 and 19 are in the well, so examined is called twice.
        EXPECT_EQ(examined, WellRows - c.pieceY < 4 ? WellRows - c.pieceY : 4) << c.what;
        EXPECT_EQ(BottomOf(play.well, 4), c.after) << c.what;
    }
}

TEST(Tumblok7Play, PollsPerStepFollowTheScore) {
    struct Case { int score, polls; };
    // Cases sit on both sides of each threshold: 600, 1100 and 2000.
    const Case cases[] = {{0, 10}, {599, 10}, {600, 3}, {1099, 3}, {1100, 2}, {1999, 2}, {2000, 1}, {90000, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(PollsForScore(c.score), c.polls) << c.score;
}

TEST(Tumblok7Play, APieceThatCannotLeaveTheTopRowEndsTheGame) {
    // The stack reaches row 4 in every column: a piece entering with its
    // bottom row at 3 settles at once, even when it overlaps nothing.
    std::vector<std::string> rows(16, "X.XXXXXXXX");
    Well well = WellWithBottom(rows);
    Play play = PlayWith(well, 6, 2, 0);  // the white square on rows 1..2
    // The square's bottom goes from row 2 to row 3, still above the stack at row 4, so the step
    // succeeds and y becomes 1.
    EXPECT_FALSE(play.FallStep());
    EXPECT_EQ(play.piece.Place().y, 1);
    EXPECT_FALSE(play.Over());

    play = PlayWith(well, 2, 4, 0);  // the bar on row 3, resting on row 4
    // The bar's row 3 rests on row 4, so the step down fails and it settles at y = 0, which Over
    // counts as the end.
    EXPECT_TRUE(play.FallStep());
    EXPECT_TRUE(play.Over());
    for (int c = 4; c <= 7; ++c)
        EXPECT_EQ(play.well.cell[3][c], 2);

    // A new piece is not tested where it enters: over settled cells it only
    // fills the cells that were empty, then ends the game.
    Well high = WellWithBottom(std::vector<std::string>(19, "XXXX.XXXXX"));
    // The bar's box row 3 lands on well row 3, where column 4 is the only empty cell among columns
    // 2..5.
    play = PlayWith(high, 2, 2, 0);
    EXPECT_FALSE(play.piece.Fits(high));
    EXPECT_TRUE(play.FallStep());
    EXPECT_TRUE(play.Over());
    EXPECT_EQ(play.well.cell[3][4], 2);
    // The filled cell keeps its value 1, because Lock skips cells already filled.
    EXPECT_EQ(play.well.cell[3][3], 1);
}
