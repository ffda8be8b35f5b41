/*
 * Checks the move rules on boards written as text. The cases are the list order at the start,
 * turning in every direction with the counts kept, runs that close only at an edge or by wrapping,
 * and a complete list on a busy board. Two seeded games of random moves then compare, at each
 * position, the bit-set LegalMoves, PlayBits and EvaluateBits with the state's move lists,
 * PlayMove and Evaluate. StateFromText builds each state with counts that match its discs.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "bitboard.h"
#include "board_text.h"
#include "evaluation.h"
#include "moves.h"

namespace flipora4 {
namespace {

using Squares = std::vector<std::pair<int, int>>;

// Turns a move list into (x, y) pairs in list order, so whole lists compare with a single
// EXPECT_EQ.
Squares ListOf(const MoveList& list) {
    Squares squares;
    for (int i = 0; i < list.count; ++i) squares.push_back({list.squares[i].x, list.squares[i].y});
    return squares;
}

TEST(Flipora4Moves, StartPositionInListOrder) {
    const GameState s = InitialState();
    // Both lists run column by column, top to bottom within a column, so (3,4) comes before (4,3).
    EXPECT_EQ(ListOf(GenerateMovesFor(s, BlackDisc)), (Squares{{3, 4}, {4, 3}, {5, 6}, {6, 5}}));
    EXPECT_EQ(ListOf(GenerateMovesFor(s, WhiteDisc)), (Squares{{3, 5}, {4, 6}, {5, 3}, {6, 4}}));
    EXPECT_EQ(s.counts[0], 2);
    EXPECT_EQ(s.counts[1], 2);
    EXPECT_EQ(s.counts[2], 4);
}

// Black on (4,4) closes a run in every direction; to the right the line goes
// on past the first closing disc, where the turning stops. The counts follow.
TEST(Flipora4Moves, FlipsEveryDirectionAndKeepsTheCounts) {
    const char* const rows[8] = {"......X.", ".X.X.O..", "..OOO...", "XOO.OXOX",
                                 "..OOO...", ".X.O.X..", "...X....", "........"};
    GameState s = StateFromText(rows);
    // The counts are taken before the move so that the turned discs can be checked as differences.
    const int white = s.counts[0], black = s.counts[1];
    MoveRecord r;
    r.colour = BlackDisc;
    r.x = 4;
    r.y = 4;
    ASSERT_TRUE(IsLegal(s, r));
    ASSERT_TRUE(PlayMove(s, r));
    const char* const after[8] = {"......X.", ".X.X.X..", "..XXX...", "XXXXXXOX",
                                  "..XXX...", ".X.X.X..", "...X....", "........"};
    EXPECT_EQ(StateToText(s), StateToText(StateFromText(after)));
    // White loses the eleven turned discs, black gains those eleven plus the placed one, and the
    // total grows by one.
    EXPECT_EQ(s.counts[0], white - 11);
    EXPECT_EQ(s.counts[1], black + 12);
    EXPECT_EQ(s.counts[2], white + black + 1);
    // Played again on its own square: refused, nothing changes.
    const GameState before = s;
    EXPECT_FALSE(PlayMove(s, r));
    EXPECT_EQ(StateToText(s), StateToText(before));
    EXPECT_EQ(s.counts[1], before.counts[1]);
}

// Runs of white that reach the edge without a black disc behind them, and
// runs that would close only by wrapping, leave black without a square.
TEST(Flipora4Moves, RunsThatAreNotClosedTurnNothing) {
    struct Case {
        const char* what;
        const char* rows[8];
    };
    const Case cases[] = {
        {"run to the right edge",
         {"X.......", "........", "........", "....OOOO", "........", "........", "........", "........"}},
        {"run to the bottom edge",
         {".......X", "........", "........", "........", "........", "..O.....", "..O.....", "..O....."}},
        {"run ends on an empty square",
         {"........", "........", "........", "..OO.X..", "........", "........", "........", "........"}},
        {"row end into the next row",
         {"........", "........", "......OO", "X.......", "........", "........", "........", "........"}},
    };
    // Each board is checked through the state's move list and through the bit-set LegalMoves, and
    // both must find nothing for black.
    for (const Case& c : cases) {
        const GameState s = StateFromText(c.rows);
        EXPECT_EQ(GenerateMovesFor(s, BlackDisc).count, 0) << c.what;
        // LegalMoves takes the mover's bits first and the opponent's second.
        EXPECT_EQ(LegalMoves(ToBits(s).black, ToBits(s).white), 0u) << c.what;
    }
}

// A made-up board with 34 legal squares for black: every one is in the list.
TEST(Flipora4Moves, AListHoldsEveryLegalSquare) {
    const char* const rows[8] = {"........", ".OOOXOO.", ".OXXXXX.", "....OXO.",
                                 ".OX..O..", "XXX.X..X", ".OOXOO.O", ".....X.."};
    GameState s = StateFromText(rows);
    const MoveList list = GenerateMovesFor(s, BlackDisc);
    int legal = 0;
    MoveRecord r;
    r.colour = BlackDisc;
    // IsLegal is asked square by square across the whole board, apart from the list, so that the
    // list cannot leave out a square the rule allows.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            r.x = x;
            r.y = y;
            if (IsLegal(s, r)) ++legal;
        }
    EXPECT_EQ(legal, 34);
    EXPECT_EQ(list.count, legal);
    // The bit set must give the same count of 34.
    EXPECT_EQ(list.count, PopCount(LegalMoves(ToBits(s).black, ToBits(s).white)));
    // Columns first, each top to bottom.
    for (int i = 1; i < list.count; ++i) {
        const Point a = list.squares[i - 1], b = list.squares[i];
        EXPECT_TRUE(a.x < b.x || (a.x == b.x && a.y < b.y)) << i;
    }
}

// The search's bit sets against the state's rules, on every position of two
// seeded games of random moves.
TEST(Flipora4Moves, BitSetsAgreeWithTheState) {
    // The fixed seed 99 makes both games the same on every run, so a failure repeats.
    std::mt19937 random(99);
    int positions = 0;
    for (int game = 0; game < 2; ++game) {
        GameState s = InitialState();
        char colour = BlackDisc;
        for (;;) {
            // A side with no square passes; if the other side has none either, the break below
            // ends the game.
            if (GenerateMovesFor(s, colour).count == 0) colour = Opponent(colour);
            const MoveList list = GenerateMovesFor(s, colour);
            if (list.count == 0) break;
            const BitState b = ToBits(s);
            ASSERT_EQ(EvaluateBits(b), Evaluate(s)) << StateToText(s);
            // The bit sets must hold as many discs as the state's running total.
            ASSERT_EQ(PopCount(b.white | b.black), s.counts[2]);
            for (char c : {WhiteDisc, BlackDisc}) {
                const MoveList l = GenerateMovesFor(s, c);
                Bits expected = 0;
                // Rebuilds the expected bit set from the list, using the same SquareBit numbering
                // that PlayBits takes.
                for (int i = 0; i < l.count; ++i) expected |= Bits(1) << SquareBit(l.squares[i].x, l.squares[i].y);
                ASSERT_EQ(LegalMoves(b.Of(c), b.Of(Opponent(c))), expected) << StateToText(s);
                for (int i = 0; i < l.count; ++i) {
                    GameState played = s;
                    MoveRecord r;
                    r.colour = c;
                    r.x = l.squares[i].x;
                    r.y = l.squares[i].y;
                    // Every legal square of both colours is played on a copy of the state and on
                    // the bits, and the two boards must match disc for disc.
                    PlayMove(played, r);
                    const BitState p = PlayBits(b, SquareBit(r.x, r.y), c);
                    ASSERT_EQ(p.white, ToBits(played).white);
                    ASSERT_EQ(p.black, ToBits(played).black);
                }
            }
            MoveRecord r;
            r.colour = colour;
            // The index runs from 0 to count - 1, so the square is always one of the legal ones.
            const Point p = list.squares[random() % list.count];
            r.x = p.x;
            r.y = p.y;
            PlayMove(s, r);
            // Turns alternate after every move; a pass is handled at the top of the next round.
            colour = Opponent(colour);
            ++positions;
        }
    }
    // More than 100 positions means the games ran long enough for the comparisons to cover many
    // boards.
    EXPECT_GT(positions, 100);
}

}  // namespace
}  // namespace flipora4
