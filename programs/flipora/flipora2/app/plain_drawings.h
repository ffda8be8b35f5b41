// Plain drawings of the game's pictures, used when a picture file cannot be
// read, so the game stays playable without them.
#pragma once

void DrawPlainIntro();
void DrawPlainBoard();
// colour: 1 black, anything else white; (x, y) is the disc picture's corner.
void DrawPlainDisc(int x, int y, int colour);
