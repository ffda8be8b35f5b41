// The board as two 64-bit sets for the computer's search. Bit 8 (x - 1) +
// (y - 1) stands for square (x, y), so going up the bits walks the squares
// in the order of the move lists: columns left to right, each column top to
// bottom. The search spends its time here, so the routines are inline.
#pragma once
#include <cstdint>

#include "game_state.h"

namespace flipora4 {

using Bits = std::uint64_t;

struct BitState {
    Bits white = 0, black = 0;
    Bits Of(char colour) const { return colour == WhiteDisc ? white : black; }
};

BitState ToBits(const GameState& state);
inline int SquareBit(int x, int y) { return 8 * (x - 1) + (y - 1); }

namespace bits {

// Squares of the top row (y = 1) and of the bottom row (y = 8): a step down
// from the bottom row or up from the top row would land in another column.
const Bits kTopRow = 0x0101010101010101ULL;
const Bits kBottomRow = 0x8080808080808080ULL;
const Bits kAll = ~0ULL;

template <int Shift>
inline Bits Step(Bits b) {
    return Shift > 0 ? b << Shift : b >> -Shift;
}

// Empty squares reached from own over a run of opp in one direction (bit
// change Shift = 8 dx + dy); Keep holds the squares such a step may land on.
template <int Shift, Bits Keep>
inline Bits MovesOneWay(Bits own, Bits opp, Bits empty) {
    const Bits o = opp & Keep;
    Bits run = Step<Shift>(own) & o;
    run |= Step<Shift>(run) & o;
    run |= Step<Shift>(run) & o;
    run |= Step<Shift>(run) & o;
    run |= Step<Shift>(run) & o;
    run |= Step<Shift>(run) & o;
    return Step<Shift>(run) & empty & Keep;
}

template <int Shift, Bits Keep>
inline Bits FlipsOneWay(Bits own, Bits opp, Bits start) {
    const Bits o = opp & Keep;
    Bits run = 0;
    Bits at = Step<Shift>(start) & o;
    while (at) {
        run |= at;
        at = Step<Shift>(at) & Keep;
        if (at & own) return run;
        at &= o;
    }
    return 0;
}

// Weight sums of each column's byte.
struct ColumnWeightTable {
    int sums[8][256];
    ColumnWeightTable();
};
extern const ColumnWeightTable kColumnWeights;

// Sum of the run bonuses of the first r discs of a run.
extern const int kRunTotals[8];

}  // namespace bits

inline Bits LegalMoves(Bits own, Bits opp) {
    using namespace bits;
    const Bits empty = ~(own | opp);
    return MovesOneWay<8, kAll>(own, opp, empty) | MovesOneWay<-8, kAll>(own, opp, empty) |
           MovesOneWay<1, ~kTopRow>(own, opp, empty) | MovesOneWay<-1, ~kBottomRow>(own, opp, empty) |
           MovesOneWay<9, ~kTopRow>(own, opp, empty) | MovesOneWay<-9, ~kBottomRow>(own, opp, empty) |
           MovesOneWay<7, ~kBottomRow>(own, opp, empty) | MovesOneWay<-7, ~kTopRow>(own, opp, empty);
}

inline Bits Flips(Bits own, Bits opp, int square) {
    using namespace bits;
    const Bits start = Bits(1) << square;
    return FlipsOneWay<8, kAll>(own, opp, start) | FlipsOneWay<-8, kAll>(own, opp, start) |
           FlipsOneWay<1, ~kTopRow>(own, opp, start) | FlipsOneWay<-1, ~kBottomRow>(own, opp, start) |
           FlipsOneWay<9, ~kTopRow>(own, opp, start) | FlipsOneWay<-9, ~kBottomRow>(own, opp, start) |
           FlipsOneWay<7, ~kBottomRow>(own, opp, start) | FlipsOneWay<-7, ~kTopRow>(own, opp, start);
}

inline BitState PlayBits(const BitState& s, int square, char colour) {
    const Bits own = s.Of(colour), opp = s.Of(Opponent(colour));
    const Bits turned = Flips(own, opp, square);
    const Bits mine = own | turned | (Bits(1) << square);
    const Bits theirs = opp & ~turned;
    BitState next;
    next.white = colour == WhiteDisc ? mine : theirs;
    next.black = colour == WhiteDisc ? theirs : mine;
    return next;
}

inline int PopCount(Bits b) {
    b = b - ((b >> 1) & 0x5555555555555555ULL);
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((b * 0x0101010101010101ULL) >> 56);
}

inline int LowestSquare(Bits b) { return __builtin_ctzll(b); }

inline int WeightSum(Bits discs) {
    int sum = 0;
    for (int c = 0; c < 8; ++c) sum += bits::kColumnWeights.sums[c][(discs >> (8 * c)) & 0xFF];
    return sum;
}

// An edge as 8 bits, bit i the i-th square from the edge's first corner.
inline unsigned LeftColumn(Bits b) { return static_cast<unsigned>(b & 0xFF); }
inline unsigned RightColumn(Bits b) { return static_cast<unsigned>(b >> 56); }
// A row gathered by one multiplication: bit 8i + row lands on bit 56 + i.
inline unsigned Row(Bits b, int row) {
    return static_cast<unsigned>((((b >> row) & bits::kTopRow) * 0x0102040810204080ULL) >> 56);
}

// The bonus of the runs of one colour along one edge, from both its corners.
inline int EdgeRunsOf(unsigned edge) {
    int score = 0;
    // From the first corner: corner and next square held, then as far as the run goes.
    if ((edge & 3u) == 3u) {
        int r = 1;
        while (r < 7 && (edge >> (r + 1) & 1u)) ++r;
        score += bits::kRunTotals[r];
    }
    if ((edge & 0xC0u) == 0xC0u) {
        int r = 1;
        while (r < 7 && (edge >> (6 - r) & 1u)) ++r;
        score += bits::kRunTotals[r];
    }
    return score;
}

inline int EdgeScoreBits(Bits own, Bits opp) {
    return EdgeRunsOf(LeftColumn(own)) + EdgeRunsOf(RightColumn(own)) + EdgeRunsOf(Row(own, 0)) +
           EdgeRunsOf(Row(own, 7)) - EdgeRunsOf(LeftColumn(opp)) - EdgeRunsOf(RightColumn(opp)) -
           EdgeRunsOf(Row(opp, 0)) - EdgeRunsOf(Row(opp, 7));
}

// The value for white, as Evaluate gives it for the same position.
inline int EvaluateBits(const BitState& s) {
    const int t = PopCount(s.white | s.black);
    const int mobility = PopCount(LegalMoves(s.white, s.black)) - PopCount(LegalMoves(s.black, s.white));
    const int discs = PopCount(s.white) - PopCount(s.black);
    const int position = WeightSum(s.white) - WeightSum(s.black) + EdgeScoreBits(s.white, s.black);
    if (t <= 12) return 4 * mobility + discs + position;
    if (t <= 50) return 3 * mobility + 2 * discs + 4 * position;
    return 2 * mobility + 4 * discs + 4 * position;
}

}  // namespace flipora4
