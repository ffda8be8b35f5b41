#include "v6_shared_state.h"

#include "v6_ghost.h"
#include "v6_player.h"

namespace v6 {
namespace {
int liveGhosts = 0;
int livePlayers = 0;
}  // namespace

// The engine makes a level's agents after destroying the previous level's,
// while a replacement (an eaten ghost, a dead player) is made before its
// predecessor goes: so "none alive" marks the start of a level.
void GhostCreated() {
    if (liveGhosts++ == 0) ResetGhostState();
}
void GhostDestroyed() { --liveGhosts; }
void PlayerCreated() {
    if (livePlayers++ == 0) ResetPlayerState();
}
void PlayerDestroyed() { --livePlayers; }

void ResetGhostState() { GhostSlots() = GhostSlotTable(); }
void ResetPlayerState() { PlayerCourseState() = PlayerCourse(); }

}  // namespace v6
