// The rocket that rises over the blackened well when the player stops.
#pragma once

// Blackens the well and lets "fusee2.gif" rise from below the window to above
// it, one pixel per frame. Without the picture there is nothing to show.
void LaunchRocket();
