/*
 * Checks blubo3's group rules on boards written as text. It covers the size FloodCount gives and
 * the rows it keeps to, what ResolvePass removes and scores, how a chain made by a fall waits for
 * the next pass, how a blob in hidden row 0 comes down, and the score bands of DelayForScore.
 */
#include <gtest/gtest.h>
#include <vector>
#include "board_text.h"
#include "groups.h"

namespace {

using Rows = std::vector<std::string>;

// Keeps each score the watcher is told and adds up the pauses asked for, 600 ms per group removed.
class Recorder : public ResolveWatcher {
public:
    void ScoreChanged(int score) override { scores.push_back(score); }
    void Pause(int ms) override { paused += ms; }
    std::vector<int> scores;
    int paused = 0;
};

// Runs passes until one removes nothing, so passes ends as the number of passes that did remove a
// group.
int Resolve(Board& board, int& passes) {
    Recorder recorder;
    passes = 0;
    while (ResolvePass(board, recorder)) ++passes;
    return board.score;
}

}  // namespace

TEST(Blubo3FloodCount, GivesTheSizeOfTheGroup) {
    struct Case {
        const char* what;
        Rows well;
        int row, col, size;
    };
    const std::vector<Case> cases = {
        {"lone blob", {"...1..."}, 15, 3, 1},
        {"three", {"111...."}, 15, 0, 3},
        {"a square", {"22.....", "22....."}, 15, 1, 4},
        {"an L", {"3......", "3......", "33....."}, 13, 0, 4},
        {"a corner of the well", {"......4", "....444"}, 15, 6, 4},
        {"other colours", {"1212121"}, 15, 2, 1},
        {"an empty cell", {"......."}, 15, 2, 0},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.well);
        Marks marks;
        // The colour passed in is the start cell's own, so an empty start cell gives 0.
        EXPECT_EQ(FloodCount(board, c.row, c.col, board.At(c.row, c.col), marks), c.size) << c.what;
    }
}

TEST(Blubo3FloodCount, KeepsToTheSeenRowsAndTheWell) {
    // A group reaching up into the hidden row 0 counts only its seen blobs.
    Board board;
    // Rows 0 to 3 of column 0 hold 5s, but only rows 1 to 3 are seen rows.
    for (int row = 0; row <= 3; ++row) board.cells[row][0] = 5;
    Marks marks;
    EXPECT_EQ(FloodCount(board, 1, 0, 5, marks), 3);
    EXPECT_FALSE(marks.at[0][0]);
    Marks fresh;
    EXPECT_EQ(FloodCount(board, 0, 0, 5, fresh), 0);
    // Starts in row 0, row 16, column -1 and column 7 all give 0, because the range is tested
    // before any cell is read.
    EXPECT_EQ(FloodCount(board, 16, 0, 5, fresh), 0);
    EXPECT_EQ(FloodCount(board, 5, -1, 5, fresh), 0);
    EXPECT_EQ(FloodCount(board, 5, 7, 5, fresh), 0);
}

// The score grows by each group's size, so five in a row adds 5. Blobs of other colours above a
// group come down into its place.
TEST(Blubo3Resolve, RemovesGroupsOfFourOrMoreAndScoresTheirSize) {
    struct Case {
        const char* what;
        Rows before, after;
        int score;
    };
    const std::vector<Case> cases = {
        {"four in a row", {"1111..."}, {"......."}, 4},
        {"five add five", {"..22222"}, {"......."}, 5},
        {"three stay", {"111...."}, {"111...."}, 0},
        {"a square", {"33.....", "33....."}, {".......", "......."}, 4},
        {"an L, other colours around stay", {"4......", "41.....", "442...."}, {".......", ".......", ".12...."}, 4},
        {"a vertical four brings all above down four rows",
         {"5......", "2......", "1......", "1......", "1......", "1......"},
         {".......", ".......", ".......", ".......", "5......", "2......"}, 4},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.before);
        int passes = 0;
        Resolve(board, passes);
        EXPECT_EQ(BottomRows(board, static_cast<int>(c.after.size())), c.after) << c.what;
        EXPECT_EQ(board.score, c.score) << c.what;
    }
}

TEST(Blubo3Resolve, AChainFormedByTheFallGoesInAFurtherPass) {
    // The four 1s go; the 2 at the top of their column comes down four rows,
    // next to three 2s in rows the scan has passed: they go in the next pass.
    Board board = BoardFromBottom({".2.....", ".3.....", "25.....", "23.....", "25.....", "43.....",
                                   "55.....", "43.....", "51.....", "41.....", "51.....", "41....."});
    Recorder recorder;
    EXPECT_TRUE(ResolvePass(board, recorder));
    EXPECT_EQ(board.score, 4);
    EXPECT_EQ(board.At(8, 1), 2);
    EXPECT_TRUE(ResolvePass(board, recorder));
    EXPECT_EQ(board.score, 8);
    EXPECT_FALSE(ResolvePass(board, recorder));
    // The board starts with 22 blobs; removing the two groups of four leaves 14.
    EXPECT_EQ(CountBlobs(board), 14);
    EXPECT_EQ(recorder.scores, (std::vector<int>{4, 8}));
    // Two groups at 600 ms each.
    EXPECT_EQ(recorder.paused, 1200);
}

TEST(Blubo3Resolve, ABlobInTheHiddenRowComesDownOnceAndLeavesRowZeroEmpty) {
    // Column 0 is full up to the hidden row; the four at its foot go.
    Board board;
    const int column[16] = {4, 5, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 1, 1, 1, 1};
    for (int row = 0; row < BoardRows; ++row) board.cells[row][0] = column[row];
    Recorder recorder;
    EXPECT_TRUE(ResolvePass(board, recorder));
    for (int row = 0; row <= 3; ++row) EXPECT_EQ(board.At(row, 0), EmptyCell) << "row " << row;
    // Column 0 drops four rows, so the 4 from row 0 now lies in row 4, and the 16 blobs become 12.
    EXPECT_EQ(board.At(4, 0), 4);  // the hidden blob, once
    EXPECT_EQ(board.At(5, 0), 5);
    EXPECT_EQ(CountBlobs(board), 12);
}

TEST(Blubo3Pace, TheDelayShortensAt20And40And60Points) {
    struct Case {
        int score, before, after;
    };
    const std::vector<Case> cases = {{0, 60, 60},  {19, 60, 60}, {20, 60, 50}, {39, 60, 50}, {40, 50, 40},
                                     {59, 50, 40}, {60, 40, 30}, {79, 40, 30}, {80, 30, 30}, {120, 30, 30}};
    // Each band starts at its lower bound. From 80 points on, the delay passed in is kept.
    for (const Case& c : cases) EXPECT_EQ(DelayForScore(c.score, c.before), c.after) << c.score;
}
