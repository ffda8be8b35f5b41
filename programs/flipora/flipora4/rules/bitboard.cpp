/*
 * Builds the tables the inline bitboard routines read, and turns a GameState into the two bit
 * sets.
 */
#include "bitboard.h"

#include "evaluation.h"

namespace flipora4 {

namespace bits {

// For each column and each 8-bit pattern of its rows, sums the weights of the set rows, so
// WeightSum needs eight lookups; pattern 3 in column 0 gives Weight(1,1) + Weight(1,2) = 500 - 150
// = 350.
ColumnWeightTable::ColumnWeightTable() {
    for (int c = 0; c < 8; ++c)
        for (int pattern = 0; pattern < 256; ++pattern) {
            int sum = 0;
            for (int r = 0; r < 8; ++r)
                if (pattern >> r & 1) sum += Weight(c + 1, r + 1);
            sums[c][pattern] = sum;
        }
}

const ColumnWeightTable kColumnWeights;

// 0, 650, 650 + 470, ... up to all seven squares after the corner.
const int kRunTotals[8] = {0, 650, 1120, 1610, 2100, 2570, 3220, 3220};

}  // namespace bits

BitState ToBits(const GameState& state) {
    BitState s;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            // Empty squares set neither set.
            if (state.At(x, y) == WhiteDisc) s.white |= Bits(1) << SquareBit(x, y);
            if (state.At(x, y) == BlackDisc) s.black |= Bits(1) << SquareBit(x, y);
        }
    return s;
}

}  // namespace flipora4
