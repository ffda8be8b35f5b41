#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board_text.h"
#include "game.h"
#include "golden_positions.h"
#include "moves.h"
#include "plain_search.h"
#include "search.h"

namespace flipora4 {
namespace {

// Square, value and node count, equal between the game's search and the
// plain search on the state; the level counter is -1 after each.
TEST(Flipora4Search, GoldenPositions) {
    SearchContext context;  // one context for all, as in a game
    for (const GoldenPosition& g : kGoldenPositions) {
        SCOPED_TRACE(g.name);
        const GameState s = StateFromText(g.rows, g.maxDepth);
        MoveRecord record;
        record.bestX = 7;  // left over from an earlier search
        record.bestY = 7;
        const ComputerChoice c = ChooseComputerSquare(context, s, record);
        EXPECT_TRUE(c.found);
        EXPECT_EQ(c.fromSearch, g.fromSearch);
        EXPECT_EQ(c.x, g.x);
        EXPECT_EQ(c.y, g.y);
        EXPECT_EQ(record.bestX, g.x);
        EXPECT_EQ(record.bestY, g.y);
        EXPECT_EQ(record.colour, WhiteDisc);
        EXPECT_EQ(c.value, g.value);
        EXPECT_EQ(c.nodes, g.nodes);
        EXPECT_EQ(context.level, -1);

        const PlainResult p = PlainSearch(s);
        EXPECT_EQ(p.value, g.value);
        EXPECT_EQ(p.nodes, g.nodes);
        EXPECT_EQ(p.bestX, g.fromSearch ? g.x : 0);
        EXPECT_EQ(p.bestY, g.fromSearch ? g.y : 0);
        EXPECT_EQ(p.levelAfter, -1);
        if (!g.fromSearch) {
            const MoveList list = GenerateMovesFor(s, WhiteDisc);
            EXPECT_EQ(c.x, list.squares[0].x);
            EXPECT_EQ(c.y, list.squares[0].y);
        }
    }
}

// A node whose side has no square returns early; the counter still comes
// back to -1. With the other side able to move the bound is handed back,
// with neither the node is scored.
TEST(Flipora4Search, NodesWithoutASquare) {
    const char* const blackOnly[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                      "XXXXXXXX", "XXXXXXXX", "XXXXXXOO", "XXXXXX.."};
    GameState s = StateFromText(blackOnly, 3);
    SearchContext context;
    MoveRecord record;
    record.colour = WhiteDisc;
    EXPECT_EQ(AlphaBeta(context, ToBits(s), 3, record, -5, 9), -5);
    EXPECT_EQ(context.level, -1);
    const char* const whiteOnly[8] = {"OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO",
                                      "OOOOOOOO", "OOOOOOOO", "OOOOOOXX", "OOOOOO.."};
    record.colour = BlackDisc;
    EXPECT_EQ(AlphaBeta(context, ToBits(StateFromText(whiteOnly, 3)), 3, record, -5, 9), 9);
    EXPECT_EQ(context.level, -1);
    EXPECT_EQ(record.colour, BlackDisc);

    const char* const nobody[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                   "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXX.."};
    s = StateFromText(nobody, 3);
    record.colour = WhiteDisc;
    EXPECT_EQ(AlphaBeta(context, ToBits(s), 3, record, -5, 9), Evaluate(s));
    EXPECT_EQ(context.level, -1);
    EXPECT_EQ(record.colour, WhiteDisc);

    // White without a square: nothing to choose.
    MoveRecord r;
    const ComputerChoice c = ChooseComputerSquare(context, StateFromText(blackOnly, 3), r);
    EXPECT_FALSE(c.found);
}

// Leaves count white's squares minus black's. At depth 3 black is to move at
// the leaves, and counting for the side to move would turn the term round and
// change the search's values; at depth 10 (searched late in the game only)
// white is to move there and both ways agree.
TEST(Flipora4Search, TheMobilitySignAtOddAndEvenDepths) {
    int changed = 0;
    for (const GoldenPosition& g : kGoldenPositions) {
        for (int depth : {3, 10}) {
            GameState s = StateFromText(g.rows, depth);
            if (depth == 10 && s.counts[2] <= 50) continue;
            SearchContext context;
            MoveRecord record;
            const ComputerChoice c = ChooseComputerSquare(context, s, record);
            EXPECT_EQ(c.value, PlainSearch(s).value) << g.name << " depth " << depth;
            const int sideToMove = PlainSearch(s, LeafMobility::SideToMoveMinusOther).value;
            if (depth == 10) {
                EXPECT_EQ(c.value, sideToMove) << g.name;
            } else if (c.value != sideToMove) {
                ++changed;
            }
        }
    }
    EXPECT_GE(changed, 2);
}

TEST(Flipora4Search, TheDepthThroughTheGame) {
    struct Case {
        int depth, t, next;
    };
    for (const Case& c : {Case{3, 4, 3}, Case{3, 50, 3}, Case{3, 51, 10}, Case{10, 52, 10}, Case{10, 54, 10},
                          Case{10, 55, 9}, Case{10, 58, 6}, Case{10, 63, 1}, Case{6, 20, 6}}) {
        EXPECT_EQ(NextDepth(c.depth, c.t), c.next) << c.t;
    }
}

// With the symmetries of the start, white's four squares score alike: the
// first in the list, (3,5), is played, at odd and even depths.
TEST(Flipora4Search, EqualValuesKeepTheFirstSquare) {
    for (int depth : {1, 2, 3, 4, 10}) {
        GameState s = InitialState();
        s.maxDepth = depth;
        SearchContext context;
        MoveRecord record;
        const ComputerChoice c = ChooseComputerSquare(context, s, record);
        EXPECT_TRUE(c.fromSearch) << depth;
        EXPECT_EQ(c.x, 3) << depth;
        EXPECT_EQ(c.y, 5) << depth;
        EXPECT_EQ(c.value, PlainSearch(s).value) << depth;
    }
}

// Both searches at every computer move of two seeded games (the person plays
// random squares), at depths 1 to 6.
TEST(Flipora4Search, AgreesWithThePlainSearchThroughWholeGames) {
    for (unsigned seed : {8u, 31u}) {
        for (int depth = 1; depth <= 6; ++depth) {
            std::mt19937 random(seed);
            GameState s = InitialState();
            char colour = BlackDisc;
            SearchContext context;
            int computerMoves = 0;
            for (;;) {
                if (GenerateMovesFor(s, colour).count == 0) colour = Opponent(colour);
                const MoveList list = GenerateMovesFor(s, colour);
                if (list.count == 0) break;
                MoveRecord record;
                record.colour = colour;
                if (colour == WhiteDisc) {
                    s.maxDepth = depth;
                    const ComputerChoice c = ChooseComputerSquare(context, s, record);
                    const PlainResult p = PlainSearch(s);
                    ASSERT_EQ(c.value, p.value) << "seed " << seed << " depth " << depth << " t " << s.counts[2];
                    ASSERT_EQ(c.nodes, p.nodes) << "seed " << seed << " depth " << depth << " t " << s.counts[2];
                    if (c.fromSearch) {
                        ASSERT_EQ(c.x, p.bestX);
                        ASSERT_EQ(c.y, p.bestY);
                    }
                    ASSERT_EQ(context.level, -1);
                    record.x = c.x;
                    record.y = c.y;
                    ++computerMoves;
                } else {
                    const Point p = list.squares[random() % list.count];
                    record.x = p.x;
                    record.y = p.y;
                }
                ASSERT_TRUE(PlayMove(s, record));
                colour = Opponent(colour);
            }
            EXPECT_GT(computerMoves, 10) << "seed " << seed << " depth " << depth;
        }
    }
}

}  // namespace
}  // namespace flipora4
