// The move rule: a disc placed on an empty square turns every straight run of
// opponent discs that it closes together with another disc of its own colour.
#pragma once
#include "game_state.h"

namespace flipora4 {

// Whether point + k step lies outside 1..8 in x or y.
bool OffBoard(const Point& point, const Point& step, int k);
// Whether record.colour may play on (record.x, record.y).
bool IsLegal(const GameState& state, const MoveRecord& record);
// Plays record.colour on (record.x, record.y) when legal: turns the runs,
// stores the disc and keeps the counts. False (nothing changed) otherwise.
bool PlayMove(GameState& state, const MoveRecord& record);
// Every legal square of record.colour.
MoveList GenerateMoves(const GameState& state, const MoveRecord& record);
// The same for any colour.
MoveList GenerateMovesFor(const GameState& state, char colour);

}  // namespace flipora4
