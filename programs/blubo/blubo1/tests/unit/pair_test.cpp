/*
 * Tests the blubo1 falling pair, which is a nine-cell matrix with the pivot in PivotCell and the
 * second blob in edge cell 1, 3, 5 or 7. The tests cover how the pair spawns, rotates, moves by
 * key, drops and is stored. Boards are built bottom-up from text rows by BoardFromBottom. Pairs
 * are built by hand with MakePair, so each case sets only the column, the row and where the second
 * blob sits. Key handling goes through TryKey, whose callback is shown each row a drop passes.
 */
#include <gtest/gtest.h>
#include <vector>
#include "../rules/keys.h"
#include "../rules/pair.h"
#include "board_text.h"

namespace {

// A pair whose pivot (colour a) is at (row, col) and second blob (colour b) in matrix cell `second`.
Pair MakePair(int col, int row, int second, int a = 0, int b = 1) {
    // Every cell starts empty, so only the pivot and the chosen edge cell hold blobs; SecondCell
    // relies on that.
    Pair p;
    for (int& c : p.cells) c = EmptyCell;
    p.cells[PivotCell] = a;
    p.cells[second] = b;
    p.colourA = a;
    p.colourB = b;
    p.col = col;
    p.row = row;
    return p;
}

// Returns the edge cell that holds the second blob, or -1 if none does. The rotation and key tests
// show that cell 1 is above the pivot, 3 left of it, 5 right of it and 7 below it.
int SecondCell(const Pair& p) {
    for (int k : {1, 3, 5, 7})
        if (p.cells[k] != EmptyCell) return k;
    return -1;
}

RandomSource Scripted(std::vector<int> values) {
    // The counter lives in a shared_ptr, so every copy of the returned function shares one
    // position; the index wraps, so the values repeat once they are used up.
    auto next = std::make_shared<size_t>(0);
    return [values, next]() { return values[(*next)++ % values.size()]; };
}

// A drop callback that ignores the rows it is shown, for tests that only check where the pair
// ends.
const DropRowShown NoDrawing;

}  // namespace

TEST(Blubo1NewPair, StandsInColumnFiveWithTheSecondBlobAboveThePivot) {
    // The first number drawn colours the pivot, the second the upper blob.
    Pair p = NewPair(Scripted({7, 32766}));
    EXPECT_EQ(p.colourA, 3);
    EXPECT_EQ(p.colourB, 2);
    EXPECT_EQ(p.col, 5);
    EXPECT_EQ(p.row, 2);
    for (int k = 0; k < 9; ++k) {
        int expected = k == 1 ? 2 : k == PivotCell ? 3 : EmptyCell;
        EXPECT_EQ(p.cells[k], expected) << "cell " << k;
    }
    // Storing the new pair puts the upper blob at row 1 and the pivot at row 2 of column 5.
    Board board;
    StorePair(board = BoardFromBottom({}), p);
    EXPECT_EQ(Cell(board, 1, 5), 2);
    EXPECT_EQ(Cell(board, 2, 5), 3);
    EXPECT_EQ(CountCells(board, EmptyCell), 198);
}

TEST(Blubo1RotatePair, GoesLeftBelowRightAndBackAboveInFourTurns) {
    // Pivot colour 0 at row 8, column 5; second blob colour 2 above it in cell 1.
    Pair p = MakePair(5, 8, 1, 0, 2);
    // Board positions of the second blob after each turn: left, below, right, above.
    const int rows[] = {8, 9, 8, 7};
    const int cols[] = {4, 5, 6, 5};
    for (int turn = 0; turn < 4; ++turn) {
        RotatePair(p);
        int k = SecondCell(p);
        ASSERT_NE(k, -1);
        EXPECT_EQ(PairCellRow(p, k), rows[turn]) << "turn " << turn + 1;
        EXPECT_EQ(PairCellCol(p, k), cols[turn]) << "turn " << turn + 1;
        // Besides the place, each turn must keep both colours and leave exactly two filled cells,
        // so a rotation never copies or loses a blob.
        EXPECT_EQ(p.cells[k], 2);
        EXPECT_EQ(p.cells[PivotCell], 0);
        int filled = 0;
        for (int c : p.cells) filled += c != EmptyCell;
        EXPECT_EQ(filled, 2);
    }
    // Four quarter turns bring the second blob back to cell 1.
    EXPECT_EQ(SecondCell(p), 1);
}

TEST(Blubo1TryKey, MovesAreJudgedOneRowLowerAndRefusedAtWallsBlobsAndTheFloor) {
    struct Case {
        const char* what;
        std::vector<std::string> well;
        Pair pair;
        int key, player;
        bool accepted;
        int col;     // pivot column afterwards
        int second;  // matrix cell of the second blob afterwards
    };
    // Col and second give the expected state after the key; for refused keys they equal the
    // starting pair. A key that belongs to the other player is accepted but changes nothing.
    const std::vector<Case> cases = {
        {"left in the open", {}, MakePair(5, 5, 1), CodeLeftArrow, 1, true, 4, 1},
        {"right in the open", {}, MakePair(5, 5, 1), CodeRightArrow, 1, true, 6, 1},
        {"turn in the open", {}, MakePair(5, 5, 1), CodeUpArrow, 1, true, 5, 3},
        {"left at the left wall", {}, MakePair(2, 5, 1), CodeLeftArrow, 1, false, 2, 1},
        {"right at the right wall", {}, MakePair(8, 5, 1), CodeRightArrow, 1, false, 8, 1},
        {"turn into the left wall", {}, MakePair(2, 5, 1), CodeUpArrow, 1, false, 2, 1},
        {"turn into the right wall", {}, MakePair(8, 5, 7), CodeUpArrow, 1, false, 8, 7},
        // Rows 15..17 below: the blob at (15, 4) is where the upper blob, moved left and lowered, would go.
        {"left onto a blob one row lower", {"....2.....", "..........", ".........."}, MakePair(5, 15, 1),
         CodeLeftArrow, 1, false, 5, 1},
        // A blob beside a lying pair at its own row does not stop the move: only the lower place counts.
        {"left past a blob at the same row", {"....2.....", "..........", ".........."}, MakePair(5, 15, 5),
         CodeLeftArrow, 1, true, 4, 5},
        {"turn whose lower place holds a blob", {"......3...", "..........", ".........."}, MakePair(5, 14, 7),
         CodeUpArrow, 1, false, 5, 7},
        {"lowest blob already at row 16", {}, MakePair(5, 16, 1), CodeLeftArrow, 1, false, 5, 1},
        {"second blob below at row 16", {}, MakePair(5, 15, 7), CodeRightArrow, 1, false, 5, 7},
        {"player 2 F3 is left", {}, MakePair(5, 5, 1), CodeF3, 2, true, 4, 1},
        {"player 2 F4 is right", {}, MakePair(5, 5, 1), CodeF4, 2, true, 6, 1},
        {"player 2 F1 turns", {}, MakePair(5, 5, 1), CodeF1, 2, true, 5, 3},
        {"player 1 ignores F3", {}, MakePair(5, 5, 1), CodeF3, 1, true, 5, 1},
        {"player 2 ignores the left arrow", {}, MakePair(5, 5, 1), CodeLeftArrow, 2, true, 5, 1},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.well);
        Pair p = c.pair;
        bool accepted = TryKey(board, p, c.key, c.player, NoDrawing);
        EXPECT_EQ(accepted, c.accepted) << c.what;
        EXPECT_EQ(p.col, c.col) << c.what;
        EXPECT_EQ(SecondCell(p), c.second) << c.what;
        EXPECT_EQ(p.row, c.pair.row) << c.what << ": a key never lowers the pair itself";
    }
}

TEST(Blubo1DropPair, LeavesThePairOneRowAboveItsRestShowingEachRow) {
    struct Case {
        const char* what;
        std::vector<std::string> well;
        Pair pair;
        int restingPivotRow;
    };
    const std::vector<Case> cases = {
        {"empty well, upright pair", {}, MakePair(5, 2, 1), 17},
        {"empty well, second blob below", {}, MakePair(5, 2, 7), 16},
        {"on a stack in its column", {".....0....", ".....1....", ".....2....", ".....3...."}, MakePair(5, 2, 1), 13},
        {"across a step: the higher column stops it", {"......0...", "......1..."}, MakePair(5, 2, 5), 15},
        {"on a floor of stones", {"##########"}, MakePair(4, 2, 3), 16},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.well);
        Pair p = c.pair;
        std::vector<int> shownRows;
        // The down arrow drops the pair; the callback logs the pivot row each time a row is shown.
        bool accepted = TryKey(board, p, CodeDownArrow, 1, [&](const Pair& at) { shownRows.push_back(at.row); });
        EXPECT_TRUE(accepted) << c.what;
        EXPECT_EQ(p.row, c.restingPivotRow - 1) << c.what;
        EXPECT_TRUE(PairCanFall(board, p)) << c.what;
        // Worked example: the upright pair starting at row 2 in an empty well rests at 17, so the
        // drop stops at 16 and shows 14 rows, 3 through 16.
        ASSERT_EQ(static_cast<int>(shownRows.size()), p.row - c.pair.row) << c.what;
        for (size_t i = 0; i < shownRows.size(); ++i) EXPECT_EQ(shownRows[i], c.pair.row + 1 + int(i)) << c.what;
        // The normal fall then brings it to rest.
        p.row += 1;
        EXPECT_FALSE(PairCanFall(board, p)) << c.what;
    }
}

TEST(Blubo1DropPair, DoesNothingWhenThePairCannotFallTwoRows) {
    // The blob at the bottom of column 5 lies two rows below the pivot at 15, so the pair can fall
    // one row but not two, and the drop does nothing.
    Board board = BoardFromBottom({".....0...."});
    Pair p = MakePair(5, 15, 1);
    int shown = 0;
    DropPair(board, p, [&](const Pair&) { ++shown; });
    EXPECT_EQ(p.row, 15);
    EXPECT_EQ(shown, 0);
}

TEST(Blubo1PairCanFall, StopsOnBlobsStonesAndTheBottomRow) {
    struct Case {
        const char* what;
        std::vector<std::string> well;
        Pair pair;
        bool canFall, canFallTwo;
    };
    // canFallTwo looks only two rows down: stones at row 17 block it for a pair at 15, although
    // that pair can still fall one row.
    const std::vector<Case> cases = {
        {"lowest blob at row 15, empty below", {}, MakePair(5, 15, 1), true, true},
        {"lowest blob at row 16", {}, MakePair(5, 16, 1), true, false},
        {"lowest blob at row 17", {}, MakePair(5, 17, 1), false, false},
        // The two-row test looks only two rows down; a drop starts from a place
        // where the pair can fall, so the row in between is always free there.
        {"blob right below the second half", {"......0...", ".........."}, MakePair(5, 15, 5), false, true},
        {"stone two rows below", {"..#######."}, MakePair(5, 15, 1), true, false},
    };
    for (const Case& c : cases) {
        Board board = BoardFromBottom(c.well);
        EXPECT_EQ(PairCanFall(board, c.pair), c.canFall) << c.what;
        EXPECT_EQ(PairCanFallTwo(board, c.pair), c.canFallTwo) << c.what;
    }
}

TEST(Blubo1StorePair, WritesBothBlobsWhereTheyStand) {
    Board board = BoardFromBottom({"..........", ".....3...."});
    // Pivot colour 1 at row 16, column 4; second blob colour 2 in cell 5, right of it at column 5,
    // above the 3 already at row 17.
    StorePair(board, MakePair(4, 16, 5, 1, 2));
    EXPECT_EQ(BottomRows(board, 2), (std::vector<std::string>{"....12....", ".....3...."}));
}
