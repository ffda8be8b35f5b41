/*
 * Checks the tumblok3 board: its walls and floor, a landed piece keeping its colour number, and
 * full rows going from the top down. The checks also cover the order in which ClearFullRows calls
 * onFull and afterRow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_picture.h"

TEST(Tumblok3Board, WallsAndFloorHoldEightAndThePlayingAreaIsEmpty) {
    Matrix board = MakeBoard();
    EXPECT_EQ(board.Rows(), 21);
    EXPECT_EQ(board.Cols(), 12);
    for (int r = 0; r <= 20; ++r) {
        EXPECT_EQ(board.Get(r, 0), 8);
        EXPECT_EQ(board.Get(r, 11), 8);
    }
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(board.Get(20, c), 8);
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(RowText(board, r), EmptyRow);
}

TEST(Tumblok3Board, ALandedPieceAddsItsColourNumberToTheBoard) {
    // Shape 6 at x = 2, y = 17 puts box row 1 ("..XX") on row 18, columns 4..5, and box row 2
    // (".XX.") on row 19, columns 3..4, next to the two 1s.
    Matrix board = BoardWith({{19, "11........"}});
    Matrix piece(4, 4);
    piece.SetShape(6);  // ..XX / .XX. in box rows 1..2
    piece.x = 2;
    piece.y = 17;
    AddPiece(board, piece);
    EXPECT_EQ(RowText(board, 18), "...66.....");
    EXPECT_EQ(RowText(board, 19), "1166......");
}

struct ClearCase {
    const char* what;
    std::vector<RowPicture> before;
    std::vector<RowPicture> after;  // every row not listed is empty
    std::vector<int> removed;       // in the order they go
};

TEST(Tumblok3Board, FullRowsGoFromTheTopDownAndTheRowsAboveFallKeepingTheirColours) {
    // The full row mixes colour numbers 1..7, so the rows that fall must keep each cell's number.
    const std::string full = "1234567123";
    const ClearCase cases[] = {
        {"nothing full", {{19, "123456712."}}, {{19, "123456712."}}, {}},
        {"one row", {{19, full}, {18, "5........."}}, {{19, "5........."}}, {19}},
        {"two adjacent rows", {{19, full}, {18, full}, {17, ".6........"}}, {{19, ".6........"}}, {18, 19}},
        {"rows 17 and 19 apart", {{19, full}, {18, "..2......."}, {17, full}, {16, "...3......"}},
         {{19, "..2......."}, {18, "...3......"}}, {17, 19}},
        {"four at once", {{19, full}, {18, full}, {17, full}, {16, full}, {15, "....4....."}},
         {{19, "....4....."}}, {16, 17, 18, 19}},
        {"row 1 full", {{1, full}, {2, "7........."}}, {{2, "7........."}}, {1}},
    };
    for (const ClearCase& c : cases) {
        Matrix board = BoardWith(c.before);
        std::vector<int> flashed, examined;
        // flashed records the onFull calls, in the order the rows go; examined records the
        // afterRow calls.
        int removed = ClearFullRows(
            board, [&](int row) { flashed.push_back(row); }, [&](int row) { examined.push_back(row); });
        EXPECT_EQ(removed, static_cast<int>(c.removed.size())) << c.what;
        EXPECT_EQ(flashed, c.removed) << c.what;
        // All 20 playing rows are examined, whether any row is full or not.
        EXPECT_EQ(examined.size(), 20u) << c.what;
        Matrix expected = BoardWith(c.after);
        // Every cell is compared, walls and floor included, so the shifts must leave the 8s in
        // place. In "row 1 full", row 2 is below the removed row and stays where it is.
        for (int r = 0; r < 21; ++r)
            for (int col = 0; col < 12; ++col)
                EXPECT_EQ(board.Get(r, col), expected.Get(r, col)) << c.what << ", row " << r << ", column " << col;
    }
}
