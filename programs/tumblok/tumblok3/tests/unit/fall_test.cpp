/*
 * Tests of the tumblok3 falling rules: which key codes NoteKey records, how the pass time shrinks
 * as rows are cleared, when Descends lets a piece drop, and how SteerPiece slides and turns it.
 * Each BoardWith string fills one board row, its first character being column 1; digits are
 * settled cells. A 4 by 4 piece box at x, y puts box cell (r, c) on board row y + r, column x + c.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board_picture.h"
#include "fall.h"

// Only the two side flags are set: q drives left and s drives right, as the Q and S case names
// below use them.
static KeyFlags Keys(bool q, bool s) {
    KeyFlags flags;
    flags.left = q;
    flags.right = s;
    return flags;
}

// The square covers board columns x + 1..x + 2 and rows y + 1..y + 2.
static Matrix SquareAt(int x, int y) {
    Matrix p(4, 4);
    p.SetShape(5);  // box cells rows 1..2, columns 1..2
    p.x = x;
    p.y = y;
    return p;
}

TEST(Tumblok3Fall, KeyFlagsTakeTheFourLettersAndIgnoreTheirEchoes) {
    KeyFlags flags;
    // None of these eleven codes may set any of the four flags.
    for (int key : {113, 115, 122, 119, 316, 317, 318, 319, 65, 13, 32})
        NoteKey(flags, key);
    EXPECT_FALSE(flags.left || flags.right || flags.dessus || flags.acceleration);
    // Codes 81, 83, 90 and 87 set left, right, dessus and acceleration, in that order.
    NoteKey(flags, 81);
    EXPECT_TRUE(flags.left);
    NoteKey(flags, 83);
    EXPECT_TRUE(flags.right);
    NoteKey(flags, 90);
    EXPECT_TRUE(flags.dessus);
    NoteKey(flags, 87);
    EXPECT_TRUE(flags.acceleration);
}

TEST(Tumblok3Fall, APassTakesLessTimeEveryTenRowsDownToATenthOfASecond) {
    struct Case { int rows, level, passMs; };
    // The level is rows / 10 + 1, capped at 10, and each level takes 50 ms off the plain pass. For
    // example, 89 rows gives level 9 and 600 - 9 * 50 = 150 ms; from 90 rows on, the pass stays at
    // 100 ms.
    const Case cases[] = {
        {0, 1, 550}, {9, 1, 550}, {10, 2, 500}, {89, 9, 150}, {90, 10, 100}, {100, 10, 100}, {250, 10, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpeedLevel(c.rows), c.level) << c.rows << " rows";
        EXPECT_EQ(RedrawDelayMs + PaceMs(SpeedLevel(c.rows), false), c.passMs) << c.rows << " rows";
        // With acceleration the pass is 110 ms at every level, even at level 10, where the plain
        // pass is shorter.
        EXPECT_EQ(RedrawDelayMs + PaceMs(SpeedLevel(c.rows), true), 110) << c.rows << " rows";
    }
}

TEST(Tumblok3Fall, WhenAPieceGoesDown) {
    // Settled cells in columns 2 and 8 of row 6; the square covers columns
    // x + 1..x + 2 of rows 5..6.
    const Matrix board = BoardWith({{6, ".3.....5.."}});
    struct Case { const char* what; int x; bool q, s, down; };
    // The piece goes down unless a pressed side key finds room on its side. At x = 3, a multiple
    // of 3, a single side key still lets it down. With both keys it goes down only when either
    // side is blocked.
    const Case cases[] = {
        {"no side key", 4, false, false, true},
        {"Q, free to the left", 4, true, false, false},
        {"S, free to the right", 4, false, true, false},
        {"Q and S", 4, true, true, false},
        {"Q at a multiple of 3", 3, true, false, true},
        {"S at a multiple of 3", 3, false, true, true},
        {"S, blocked on the right", 5, false, true, true},
        {"Q, blocked on the left", 2, true, false, true},
        {"Q and S, blocked on the right", 5, true, true, true},
        {"Q and S, blocked on the left", 2, true, true, true},
        {"Q, blocked on the right only", 5, true, false, false},
    };
    for (const Case& c : cases) {
        Matrix p = SquareAt(c.x, 4);
        // Every start must be a legal place, so a false result comes from the side-key rule and
        // not from overlap.
        ASSERT_TRUE(p.PieceFits(board, p.x, p.y)) << c.what;
        EXPECT_EQ(Descends(p, board, Keys(c.q, c.s)), c.down) << c.what;
    }
}

TEST(Tumblok3Fall, SteeredRightEveryPassThePieceHangsExceptAtMultiplesOfThreeAndAtTheWall) {
    const Matrix board = BoardWith({});
    Matrix p = SquareAt(EntryX, EntryY);  // columns 4..5
    struct Pass { int x, y; };
    std::vector<Pass> passes;
    for (int pass = 0; pass < 8; ++pass) {
        KeyFlags s = Keys(false, true);
        SteerPiece(p, board, s);
        // Descends is asked after SteerPiece has moved the piece, so it judges the new x.
        if (Descends(p, board, s))
            ++p.y;
        passes.push_back({p.x, p.y});
    }
    // Columns 5..6 at x = 4, ...; at x = 8 (columns 9..10) the right wall
    // blocks it, so it goes down on that pass and every pass after.
    const int xs[] = {4, 5, 6, 7, 8, 8, 8, 8};
    // Passes 0 and 1 (x = 4, 5) hang at y = 1. Pass 2 drops at x = 6, the first multiple of 3.
    // Pass 3 hangs at x = 7. From pass 4 on, the blocked right side lets it drop each time.
    const int ys[] = {1, 1, 2, 2, 3, 4, 5, 6};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(passes[i].x, xs[i]) << "pass " << i;
        EXPECT_EQ(passes[i].y, ys[i]) << "pass " << i;
    }
}

TEST(Tumblok3Fall, SideMovesAndTurnsHappenOnlyWhereThePieceFits) {
    const Matrix board = BoardWith({{6, ".3.....5.."}});
    struct Case { const char* what; int x; bool q, s, z; int endX; bool turned; };
    // With both keys the right move comes first and the left move undoes it; where the right is
    // blocked, only the left move is made.
    const Case cases[] = {
        {"right", 4, false, true, false, 5, false},
        {"left", 4, true, false, false, 3, false},
        {"both: right, then left", 4, true, true, false, 4, false},
        {"right, blocked", 5, false, true, false, 5, false},
        {"left, blocked", 2, true, false, false, 2, false},
        {"both, blocked on the right: left only", 5, true, true, false, 4, false},
    };
    for (const Case& c : cases) {
        Matrix p = SquareAt(c.x, 4);
        KeyFlags flags = Keys(c.q, c.s);
        flags.dessus = c.z;
        // z is false in every case here, so SteerPiece only slides; turns are checked with the bar
        // below.
        SteerPiece(p, board, flags);
        EXPECT_EQ(p.x, c.endX) << c.what;
        EXPECT_EQ(p.y, 4) << c.what;
    }
    // A turn into a settled cell is refused; the piece is left as it was.
    Matrix bar(4, 4);
    bar.SetShape(1);  // lying in box row 2
    bar.x = 1;
    bar.y = 2;        // row 4, columns 1..4; turned, column 3 rows 2..5
    KeyFlags z;
    z.dessus = true;
    // The settled cell at column 3 of row 5 lies in the turned bar's path, rows 2..5 of column 3.
    const Matrix tall = BoardWith({{5, "..7......."}});
    SteerPiece(bar, tall, z);
    // Box cell (2, 0) still filled and (0, 2) still empty shows the bar kept its lying shape.
    EXPECT_EQ(bar.Get(2, 0), 1);
    EXPECT_EQ(bar.Get(0, 2), 0);
    // This board has nothing in column 3 above row 6, so the same turn goes through and the bar
    // now stands in box column 2.
    SteerPiece(bar, board, z);
    EXPECT_EQ(bar.Get(0, 2), 1);
}
