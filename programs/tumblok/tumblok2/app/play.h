// One game of tumblok2 in the window, from an empty well to the question.
#pragma once

// Plays a game and asks whether to go on; true when the player answers O.
bool PlayGameAndAsk();
