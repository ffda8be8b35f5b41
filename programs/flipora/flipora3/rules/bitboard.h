// The board as two 64-bit sets, one per colour, for the computer's search.
// Bit 8x + y stands for square (x, y), the board's own index, so going up
// the bits walks the squares in the search's scan order: columns left to
// right, each column top to bottom. The search spends its time here, so the
// routines are inline.
#pragma once
#include <cstdint>

#include "board.h"

namespace flipora3 {

using Bits = std::uint64_t;

struct BitPosition {
    Bits white = 0, black = 0;
    Bits Of(int colour) const { return colour == WhiteDisc ? white : black; }
};

BitPosition ToBits(const Board& board);
Board ToBoard(const BitPosition& position);

namespace bits {

// Squares of row y = 0 and of row y = 7: a step down from row 7 or up from
// row 0 would land in the next or previous column.
const Bits kRowTop = 0x0101010101010101ULL;
const Bits kRowBottom = 0x8080808080808080ULL;
const Bits kAll = ~0ULL;

// One step in the direction whose index changes by Shift (8 dx + dy).
template <int Shift>
inline Bits Step(Bits b) {
    return Shift > 0 ? b << Shift : b >> -Shift;
}

// The empty squares reached from own over a run of opp in one direction;
// Keep holds the squares a step in that direction may land on. Runs are grown
// to the longest an 8-square line holds (six), then one step onto an empty square.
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

// The discs of opp turned in one direction by a disc of own on start.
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

// Weight sums of each column's byte: bits 8x .. 8x + 7 are column x.
struct ColumnWeightTable {
    int sums[8][256];
    ColumnWeightTable();
};
extern const ColumnWeightTable kColumnWeights;

}  // namespace bits

// The empty squares where the side owning own may play against opp.
inline Bits LegalMoves(Bits own, Bits opp) {
    using namespace bits;
    const Bits empty = ~(own | opp);
    return MovesOneWay<8, kAll>(own, opp, empty) | MovesOneWay<-8, kAll>(own, opp, empty) |
           MovesOneWay<1, ~kRowTop>(own, opp, empty) | MovesOneWay<-1, ~kRowBottom>(own, opp, empty) |
           MovesOneWay<9, ~kRowTop>(own, opp, empty) | MovesOneWay<-9, ~kRowBottom>(own, opp, empty) |
           MovesOneWay<7, ~kRowBottom>(own, opp, empty) | MovesOneWay<-7, ~kRowTop>(own, opp, empty);
}

// The discs of opp that a disc of own on square turns.
inline Bits Flips(Bits own, Bits opp, int square) {
    using namespace bits;
    const Bits start = Bits(1) << square;
    return FlipsOneWay<8, kAll>(own, opp, start) | FlipsOneWay<-8, kAll>(own, opp, start) |
           FlipsOneWay<1, ~kRowTop>(own, opp, start) | FlipsOneWay<-1, ~kRowBottom>(own, opp, start) |
           FlipsOneWay<9, ~kRowTop>(own, opp, start) | FlipsOneWay<-9, ~kRowBottom>(own, opp, start) |
           FlipsOneWay<7, ~kRowBottom>(own, opp, start) | FlipsOneWay<-7, ~kRowTop>(own, opp, start);
}

// Plays colour on square (a legal move).
inline BitPosition PlayBits(const BitPosition& position, int square, int colour) {
    const Bits own = position.Of(colour), opp = position.Of(Opponent(colour));
    const Bits turned = Flips(own, opp, square);
    const Bits mine = own | turned | (Bits(1) << square);
    const Bits theirs = opp & ~turned;
    BitPosition next;
    next.white = colour == WhiteDisc ? mine : theirs;
    next.black = colour == WhiteDisc ? theirs : mine;
    return next;
}

inline int PopCount(Bits b) {
    // Counted in parallel within the word: pairs, nibbles, bytes, then all
    // bytes summed by one multiplication.
    b = b - ((b >> 1) & 0x5555555555555555ULL);
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((b * 0x0101010101010101ULL) >> 56);
}

inline int LowestSquare(Bits b) { return __builtin_ctzll(b); }

// Sum of the weights of the squares in discs.
inline int WeightSum(Bits discs) {
    int sum = 0;
    for (int x = 0; x < 8; ++x) sum += bits::kColumnWeights.sums[x][(discs >> (8 * x)) & 0xFF];
    return sum;
}

}  // namespace flipora3
