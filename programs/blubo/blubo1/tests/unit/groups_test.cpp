/*
 * Tests the group rules on wells written bottom-up with board_text.h: FloodCount's counts and
 * marks, RemoveGroups' removal, collapse, scoring and punishments, RaiseFloor, and DropLoneBlobs.
 * Most tests run a table of cases, each on boards built fresh, so no test depends on another.
 */
#include <gtest/gtest.h>
#include <vector>
#include "../rules/groups.h"
#include "board_text.h"

namespace {

using Rows = std::vector<std::string>;

// Runs FloodCount on a fresh all-zero mark set and can hand the marks back, so a test can check
// which cells were reached.
int CountFrom(const Board& board, int row, int col, Marks* marksOut = nullptr) {
    Marks marks;
    marks.fill(0);
    int count = 0;
    FloodCount(marks, board, row, col, count);
    if (marksOut) *marksOut = marks;
    return count;
}

// Counts well rows whose seven columns are all stones, which on an otherwise empty well is the
// number of floor raises.
int StoneRows(const Board& board) {
    int rows = 0;
    for (int r = WellTop; r <= WellBottom; ++r) {
        bool full = true;
        for (int c = WellLeft; c <= WellRight; ++c) full = full && Cell(board, r, c) == StoneCell;
        rows += full;
    }
    return rows;
}

}  // namespace

TEST(Blubo1FloodCount, CountsConnectedBlobsOfOneColourOnly) {
    struct Case {
        const char* what;
        Rows well;
        int row, col;  // where the search starts
        int count;
    };
    // The lone blob gives 0 because the start counts only when reached again; the ring gives
    // eight, its start corner included, since the search comes back round to it.
    const std::vector<Case> cases = {
        {"lone blob", {"....1....."}, 17, 4, 0},
        {"upright pair", {"....1.....", "....1....."}, 16, 4, 2},
        {"lying pair", {"....11...."}, 17, 5, 2},
        {"L of four", {"...2......", "...2......", "...22....."}, 15, 3, 4},
        {"L of four from its foot", {"...2......", "...2......", "...22....."}, 17, 4, 4},
        {"diagonal neighbours do not join", {"...2......", "....2.....", ".....2...."}, 16, 4, 0},
        {"other colours around do not join", {"...303....", "...010....", "...303...."}, 16, 4, 0},
        {"a ring of one colour", {"...000....", "...010....", "...000...."}, 15, 3, 8},
        {"stones never join", {"..#######."}, 17, 4, 0},
    };
    // Each increment of count marks one cell, so the number of marks must equal the count.
    for (const Case& c : cases) {
        Marks marks;
        EXPECT_EQ(CountFrom(BoardFromBottom(c.well), c.row, c.col, &marks), c.count) << c.what;
        int marked = 0;
        for (unsigned char m : marks) marked += m;
        EXPECT_EQ(marked, c.count) << c.what;
    }
}

// OnBoard must reject row -1 and column 10: the pair at (0,0) and (0,1) gives 2, and the L at the
// opposite corner gives 3 from either end.
TEST(Blubo1FloodCount, StaysInsideTheBoardAtItsCornersAndEdges) {
    Board board = BoardFromBottom({});
    Cell(board, 0, 0) = 1;
    Cell(board, 0, 1) = 1;
    Cell(board, 19, 9) = 2;
    Cell(board, 18, 9) = 2;
    Cell(board, 19, 8) = 2;
    EXPECT_EQ(CountFrom(board, 0, 0), 2);
    EXPECT_EQ(CountFrom(board, 19, 9), 3);
    EXPECT_EQ(CountFrom(board, 18, 9), 3);
}

TEST(Blubo1RemoveGroups, RemovesFoursCollapsesColumnsAndScoresOnePointEach) {
    struct Case {
        const char* what;
        Rows before, after;
        int score;
    };
    // In the L case the four 2s go: column 3 loses three cells, so its 3 drops from row 14 to 17,
    // and column 4 loses one, so its 0 drops from 16 to 17.
    const std::vector<Case> cases = {
        {"three stay", {"..111....."}, {"..111....."}, 0},
        {"a row of four goes", {"..1111...."}, {".........."}, 4},
        {"an L of four goes, touching blobs stay and slide down",
         {"...3......", "...2......", "...20.....", "..3220...."},
         {"..........", "..........", "..........", "..3300...."}, 4},
        {"a column of five goes with what stands on it",
         {"...3......", "...1......", "...1......", "...1......", "...1......", "...1......"},
         {"..........", "..........", "..........", "..........", "..........", "...3......"}, 5},
        {"stones under a group stay", {"..0000....", "..#######."}, {"..........", "..#######."}, 4},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.before);
        Board opponent = BoardFromBottom({});
        int score = 0;
        RemoveGroups(board, score, opponent);
        EXPECT_EQ(BottomRows(board, int(c.after.size())), c.after) << c.what;
        EXPECT_EQ(score, c.score) << c.what;
        EXPECT_EQ(StoneRows(opponent), 0) << c.what;
    }
}

TEST(Blubo1RemoveGroups, TheTopCellOfACollapsedColumnBecomesEmpty) {
    // A column full from row 2 down: removing four at its foot leaves rows 2..5 empty.
    Board board = BoardFromBottom({});
    // Row 17 holds 1 (17 % 2), which makes the four with columns 5 to 7; row 16 holds 0, so the
    // column does not join.
    for (int r = WellTop; r <= WellBottom; ++r) Cell(board, r, 4) = r % 2;  // alternating, no group
    for (int c = 5; c <= 7; ++c) Cell(board, 17, c) = Cell(board, 17, 4);  // a row of four at the foot
    Board opponent = BoardFromBottom({});
    int score = 0;
    RemoveGroups(board, score, opponent);
    EXPECT_EQ(score, 4);
    // WellTop is set empty after the shift rather than keeping its old 0.
    EXPECT_EQ(Cell(board, WellTop, 4), EmptyCell);
    EXPECT_EQ(Cell(board, 17, 4), 0);  // what stood on the removed blob
    EXPECT_EQ(Cell(board, 3, 4), 0);  // the column slid down by one
}

TEST(Blubo1RemoveGroups, ABlobSlidingIntoTheRestOfTheScanCompletesANewGroup) {
    // Removing the four 1s lets three 0s down beside a fourth: the same call removes them too.
    Board board = BoardFromBottom({"...000....", "..11110..."});
    Board opponent = BoardFromBottom({});
    int score = 0;
    // The four 1s are found first at (17,2); collapsing columns 2 to 5 drops the three 0s beside
    // the 0 at (17,6), and the scan, now at (17,3), finds that new four.
    RemoveGroups(board, score, opponent);
    EXPECT_EQ(CountCells(board, EmptyCell), 200);
    EXPECT_EQ(score, 8);
}

TEST(Blubo1RemoveGroups, AGroupFormedBehindTheScanWaitsForTheNextLanding) {
    // The 1s form a group whose first cell is (14, 5). Removing them lets the 2 at (13, 4)
    // down beside the three 2s, but all four lie before (14, 5) in scan order.
    Board board = BoardFromBottom({"..2.2.....", "..2231....", "....11....", ".....1....", ".........."});
    Board opponent = BoardFromBottom({});
    int score = 0;
    // Removing the 1s lowers column 4's 3 to row 15 and its 2 to row 14, next to the three 2s.
    RemoveGroups(board, score, opponent);
    EXPECT_EQ(score, 4);
    EXPECT_EQ(BottomRows(board, 5),
              (Rows{"..2.......", "..222.....", "....3.....", "..........", ".........."}));
    RemoveGroups(board, score, opponent);
    EXPECT_EQ(score, 8);
    EXPECT_EQ(CountCells(board, 2), 0);
}

TEST(Blubo1RemoveGroups, ASixGroupEmptiesTheWellAndRaisesTheOpponentsFloor) {
    struct Case {
        int scoreBefore;
        int scoreAfter;
        int opponentStoneRows;  // one for the big group, one more when the score ends in 6..9
    };
    // The six 1s in row 17 empty the well and are then scored through their marks, so the score
    // gains 6; 0 to 6 ends in 6 and adds a second raise, 4 to 10 does not.
    const std::vector<Case> cases = {{0, 6, 2}, {4, 10, 1}, {10, 16, 2}, {5, 11, 1}, {3, 9, 2}};
    for (const Case& c : cases) {
        Board board = BoardFromBottom({"..3.......", "..012.....", "..#######.", "..111111.."});
        Board opponent = BoardFromBottom({"....0....."});
        int score = c.scoreBefore;
        RemoveGroups(board, score, opponent);
        EXPECT_EQ(score, c.scoreAfter) << "from " << c.scoreBefore;
        // Everything in the well is gone, stones included.
        for (int r = WellTop; r <= WellBottom; ++r)
            for (int col = WellLeft; col <= WellRight; ++col)
                EXPECT_EQ(Cell(board, r, col), EmptyCell) << r << "," << col;
        EXPECT_EQ(StoneRows(opponent), c.opponentStoneRows) << "from " << c.scoreBefore;
        // The opponent's blob rose with its floor.
        EXPECT_EQ(Cell(opponent, WellBottom - c.opponentStoneRows, 4), 0) << "from " << c.scoreBefore;
    }
}

TEST(Blubo1RemoveGroups, AScoreEndingInSixToNineRaisesTheOpponentsFloor) {
    struct Case {
        int scoreBefore;
        int opponentStoneRows;
    };
    // A group of four: the score goes up by 4.
    const std::vector<Case> cases = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}, {12, 1}, {46, 0}};
    // From 2 to 5 the new score ends in 6 to 9 and raises once; 0 and 1 reach 4 and 5, while 6 and
    // 46 reach 10 and 50, and none of these end above 5.
    for (const Case& c : cases) {
        Board board = BoardFromBottom({"..2222...."});
        Board opponent = BoardFromBottom({});
        int score = c.scoreBefore;
        RemoveGroups(board, score, opponent);
        EXPECT_EQ(score, c.scoreBefore + 4);
        EXPECT_EQ(StoneRows(opponent), c.opponentStoneRows) << "from " << c.scoreBefore;
    }
}

TEST(Blubo1RemoveGroups, EveryGroupOfOneScanPunishesOnItsOwn) {
    // Two separate fours: 2 -> 6 raises once, 6 -> 10 does not.
    Board board = BoardFromBottom({"..2222....", "..........", "..3333...."});
    Board opponent = BoardFromBottom({});
    int score = 2;
    // The 2s in row 15 come first in the scan and raise at 6; the 3s in row 17 follow and reach
    // 10, whose last digit raises nothing.
    RemoveGroups(board, score, opponent);
    EXPECT_EQ(score, 10);
    EXPECT_EQ(StoneRows(opponent), 1);
    EXPECT_EQ(CountCells(board, EmptyCell), 200);
}

TEST(Blubo1RaiseFloor, MovesTheWellUpAndFillsTheBottomWithStones) {
    Board board = BoardFromBottom({"..0.......", "..12..3..."});
    Cell(board, 2, 8) = 1;  // a blob in the top row of the well goes up to row 1
    // Rows 1 to 16 each take the row below, and row 17 gets seven stones in columns 2 to 8.
    RaiseFloor(board);
    EXPECT_EQ(BottomRows(board, 3), (Rows{"..0.......", "..12..3...", "..#######."}));
    EXPECT_EQ(Cell(board, 1, 8), 1);
    EXPECT_EQ(Cell(board, 2, 8), EmptyCell);
    // A second raise lifts the first stone row to 16 and lays another in 17.
    RaiseFloor(board);
    EXPECT_EQ(BottomRows(board, 4), (Rows{"..0.......", "..12..3...", "..#######.", "..#######."}));
}

TEST(Blubo1RaiseFloor, StonesAreNeverRemovedNorCounted) {
    Board board = BoardFromBottom({"..#######.", "..#######."});
    Board opponent = BoardFromBottom({});
    int score = 0;
    // Every stone has stones beside it, so none is alone and none falls; the 14 are two rows of
    // seven.
    RemoveGroups(board, score, opponent);
    DropLoneBlobs(board);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(CountCells(board, StoneCell), 14);
    EXPECT_EQ(StoneRows(opponent), 0);
}

TEST(Blubo1DropLoneBlobs, LoneBlobsFallButNeverBelowRowSixteen) {
    struct Case {
        const char* what;
        Rows before, after;
    };
    // In the stopping case the 2 falls to row 15 onto the 1, and met again there it has a
    // neighbour and stays; the hanging 2 stays because the 1 beside it means it is not alone.
    const std::vector<Case> cases = {
        {"falls down an empty column to row 16",
         {"...2......", "..........", "..........", ".........."},
         {"..........", "..........", "...2......", ".........."}},
        {"stays at row 17", {"...2......"}, {"...2......"}},
        {"stops on the blob below it",
         {"...2......", "..........", "...1......", "...0......"},
         {"..........", "...2......", "...1......", "...0......"}},
        {"the hanging half of a pair stays", {"...21.....", "....0.....", "....3....."},
         {"...21.....", "....0.....", "....3....."}},
        {"a lone stone falls like a blob", {"...#......", "..........", ".........."},
         {"..........", "...#......", ".........."}},
        {"lands on the stone floor", {"...3......", "..........", "..........", "..#######."},
         {"..........", "..........", "...3......", "..#######."}},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.before);
        DropLoneBlobs(board);
        EXPECT_EQ(BottomRows(board, int(c.after.size())), c.after) << c.what;
    }
}

TEST(Blubo1DropLoneBlobs, ABlobLeftAloneByARemovalFallsAtTheLanding) {
    // The 1 hangs on the side of a column of four 0s; the column goes and the 1 is alone.
    Board board = BoardFromBottom({".....01...", ".....0....", ".....0....", ".....0...."});
    Board opponent = BoardFromBottom({});
    int score = 0;
    // Only column 5 collapses, so the 1 at (14,6) keeps its row until DropLoneBlobs takes it to
    // row 16.
    RemoveGroups(board, score, opponent);
    EXPECT_EQ(Cell(board, 14, 6), 1);
    DropLoneBlobs(board);
    EXPECT_EQ(BottomRows(board, 4), (Rows{"..........", "..........", "......1...", ".........."}));
}

TEST(Blubo1DropLoneBlobs, StaysInsideTheBoardAtItsCorners) {
    Board board = BoardFromBottom({});
    Cell(board, 19, 9) = 1;
    Cell(board, 0, 0) = 2;
    // The blob in row 19 never enters the fall loop, being past row 16; the one at (0,0) falls
    // down border column 0 to row 16, since the fall is not held to the well columns.
    DropLoneBlobs(board);
    EXPECT_EQ(Cell(board, 19, 9), 1);
    EXPECT_EQ(Cell(board, 16, 0), 2);
}
