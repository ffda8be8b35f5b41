// One game, from the empty well to a settled cell in row 2.
#pragma once

// Plays a game starting at the chosen level, on the game screen already drawn.
void PlayGame(int startLevel);
