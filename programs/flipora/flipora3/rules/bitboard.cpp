/*
 * Builds the per-column weight-sum table that WeightSum reads, and converts between the array
 * board and the two bit sets.
 */
#include "bitboard.h"

namespace flipora3 {

namespace bits {

ColumnWeightTable::ColumnWeightTable() {
    for (int x = 0; x < 8; ++x)
        for (int pattern = 0; pattern < 256; ++pattern) {
            int sum = 0;
            // Bit y of the pattern adds the weight of (x, y): pattern 5 in column 0 gives
            // kWeights[0] + kWeights[2] = 500 + 30 = 530.
            for (int y = 0; y < 8; ++y)
                if (pattern >> y & 1) sum += kWeights[Index(x, y)];
            sums[x][pattern] = sum;
        }
}

const ColumnWeightTable kColumnWeights;

}  // namespace bits

BitPosition ToBits(const Board& board) {
    BitPosition p;
    for (int i = 0; i < 64; ++i) {
        if (board[i] == WhiteDisc) p.white |= Bits(1) << i;
        if (board[i] == BlackDisc) p.black |= Bits(1) << i;
    }
    return p;
}

Board ToBoard(const BitPosition& position) {
    Board board{};
    for (int i = 0; i < 64; ++i) {
        if (position.white >> i & 1) board[i] = WhiteDisc;
        // Black is written after white, so a bit set in both sets shows as black.
        if (position.black >> i & 1) board[i] = BlackDisc;
    }
    return board;
}

}  // namespace flipora3
