// Version 6 keeps process-wide state: the ghosts' slot table and the player's
// mode and direction. It lives across agents within a level, and is started
// afresh whenever a level (and so a game) begins: the first agent of its kind
// created while none is alive resets it, so series of games stay independent.
#pragma once

namespace v6 {

void GhostCreated();
void GhostDestroyed();
void PlayerCreated();
void PlayerDestroyed();

// Back to the program-start values (slot counter -1, modes and directions 0,
// player mode 0, player direction 3).
void ResetGhostState();
void ResetPlayerState();

}  // namespace v6
