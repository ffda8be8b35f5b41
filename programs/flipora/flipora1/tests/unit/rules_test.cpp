#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "board_text.h"
#include "game.h"
#include "recording_view.h"
#include "screen_layout.h"

namespace flipora1 {
namespace {

using Squares = std::set<std::pair<int, int>>;

const char* const kStart[8] = {"........", "........", "........", "...OX...",
                               "...XO...", "........", "........", "........"};

Squares LegalSquares(const Game& game, int colour) {
    Squares squares;
    bool dir_OK[8];
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (game.Position().cells[x][y] == VIDE && game.TestDirections(colour, x, y, dir_OK))
                squares.insert({x, y});
    return squares;
}

TEST(Flipora1Rules, StartPositionOffersFourSquaresToEachSide) {
    RecordingView view;
    Game game(view);
    game.InitBoard();
    EXPECT_EQ(BoardToText(game.Position()), BoardToText(BoardFromText(kStart)));
    EXPECT_EQ(LegalSquares(game, WhiteDisc), (Squares{{4, 2}, {5, 3}, {2, 4}, {3, 5}}));
    EXPECT_EQ(LegalSquares(game, BlackDisc), (Squares{{3, 2}, {2, 3}, {5, 4}, {4, 5}}));
    EXPECT_EQ(game.Mobility(WhiteDisc), 4);
    EXPECT_EQ(game.CountDiscs(WhiteDisc), 2);
    EXPECT_EQ(game.CountDiscs(BlackDisc), 2);
}

// White on (3,3) closes a run in each of the eight directions; to the right
// the line goes on past the first closing disc, where the turning must stop.
TEST(Flipora1Rules, FlipsEveryDirectionUpToTheFirstClosingDisc) {
    const char* const rows[8] = {"......O.", ".O.O.X..", "..XXX...", "OXX.XOXO",
                                 "..XXX...", ".X.O.O..", "O.......", "........"};
    RecordingView view;
    Game game(view);
    game.SetPosition(BoardFromText(rows));
    bool dir_OK[8];
    ASSERT_TRUE(game.TestDirections(WhiteDisc, 3, 3, dir_OK));
    for (int d = 0; d < 8; ++d) EXPECT_TRUE(dir_OK[d]) << d;

    ASSERT_TRUE(game.PlayMove(WhiteDisc, 3, 3));
    const char* const after[8] = {"......O.", ".O.O.O..", "..OOO...", "OOOOOOXO",
                                  "..OOO...", ".O.O.O..", "O.......", "........"};
    EXPECT_EQ(BoardToText(game.Position()), BoardToText(BoardFromText(after)));
    // Discs are drawn in direction order: the new disc, then each run outwards.
    const std::vector<std::string> discs = {
        "disc (3,3)=1", "disc (4,3)=1", "disc (3,4)=1", "disc (2,3)=1", "disc (1,3)=1", "disc (3,2)=1",
        "disc (4,4)=1", "disc (4,2)=1", "disc (5,1)=1", "disc (2,2)=1", "disc (2,4)=1", "disc (1,5)=1"};
    EXPECT_EQ(view.Lines("disc"), discs);
    EXPECT_EQ(view.indicator, BlackDisc) << "after a white move the indicator shows black";
}

TEST(Flipora1Rules, OneDirectionAloneTurnsOnlyItsRun) {
    // Black on (2,4) closes (3,4) to the right only; the white run upwards
    // reaches the top edge without a black disc.
    const char* const rows[8] = {"..O.....", "..O.....", "..O.....", "..O.....",
                                 "...OX...", "........", "........", "........"};
    RecordingView view;
    Game game(view);
    game.SetPosition(BoardFromText(rows));
    bool dir_OK[8];
    ASSERT_TRUE(game.TestDirections(BlackDisc, 2, 4, dir_OK));
    EXPECT_EQ(std::vector<bool>(dir_OK, dir_OK + 8), (std::vector<bool>{true, false, false, false, false, false, false, false}));
    ASSERT_TRUE(game.PlayMove(BlackDisc, 2, 4));
    EXPECT_EQ(game.CountDiscs(WhiteDisc), 4);
    EXPECT_EQ(game.CountDiscs(BlackDisc), 3);
}

// On each board white's only candidate runs are not closed by white inside
// the board, so white has no square at all.
TEST(Flipora1Rules, RunsThatAreNotClosedTurnNothing) {
    struct Case {
        const char* what;
        const char* rows[8];
    };
    const Case cases[] = {
        {"run to the right edge",
         {"O.......", "........", "........", "....XXXX", "........", "........", "........", "........"}},
        {"run to the top edge",
         {".X......", ".X......", "........", "........", "........", "........", "........", ".......O"}},
        {"run ends on an empty square",
         {"........", "........", "........", "..XX.O..", "........", "........", "........", "........"}},
        // Kept as one array, column 2's last row is followed by column 3's
        // first: (2,6) must not be closed by (3,0) through (2,7).
        {"no wrap from the bottom of a column into the next",
         {"...O....", "........", "........", "........", "........", "........", "........", "..X....."}},
        // ... nor (5,1) by (4,7) through (5,0).
        {"no wrap from the top of a column into the previous",
         {".....X..", "........", "........", "........", "........", "........", "........", "....O..."}},
        {"the mover's colour alone",
         {"........", "........", "........", "...OO...", "...OO...", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        RecordingView view;
        Game game(view);
        game.SetPosition(BoardFromText(c.rows));
        EXPECT_EQ(game.Mobility(WhiteDisc), 0) << c.what;
        EXPECT_TRUE(LegalSquares(game, WhiteDisc).empty()) << c.what;
    }
}

TEST(Flipora1Rules, OccupiedSquaresAndSquaresOffTheBoardAreRefused) {
    // (4,3) holds black between two white discs: a rule that forgets to look
    // at the square itself would play there.
    const char* const rows[8] = {"........", "........", "........", "...OXO..",
                                 "........", "........", "........", "........"};
    RecordingView view;
    Game game(view);
    const Board board = BoardFromText(rows);
    game.SetPosition(board);
    EXPECT_FALSE(game.PlayMove(WhiteDisc, 4, 3));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{8, 3}, {12, 3}, {3, 8}, {8, 8}, {-1, 3}}) {
        EXPECT_FALSE(game.PlayMove(WhiteDisc, x, y)) << x << "," << y;
    }
    EXPECT_EQ(view.Count("refused"), 6);
    EXPECT_EQ(view.Count("disc"), 0);
    EXPECT_EQ(BoardToText(game.Position()), BoardToText(board));
}

TEST(Flipora1ScreenLayout, PressesNameSquares) {
    struct Case {
        int px, py;
        bool onBoard;
        int x, y;
    };
    const Case cases[] = {
        {0, 0, true, 0, 0},     {59, 59, true, 0, 0},   {60, 0, true, 1, 0},    {479, 479, true, 7, 7},
        {250, 130, true, 4, 2}, {480, 100, false, 0, 0}, {729, 100, false, 0, 0}, {100, 480, false, 0, 0},
        {730, 480, false, 0, 0}, {-1, 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        int x = -9, y = -9;
        EXPECT_EQ(SquareAtPixel(c.px, c.py, x, y), c.onBoard) << c.px << "," << c.py;
        if (c.onBoard) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.px << "," << c.py;
        }
    }
}

}  // namespace
}  // namespace flipora1
