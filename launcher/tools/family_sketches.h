// Small drawings that show at a glance what each page's programs are about.
#pragma once
#include <cairo.h>

#include <string>

// Draws the sketch of a kind of program ("maze", "discs", "metro", "turtle",
// "blocks", "corridor", "blobs", "bars", "duel", "life", "pegs", "farewell")
// inside the rectangle (x, y, w, h). Unknown kinds draw nothing.
void DrawSketch(cairo_t* cr, const std::string& kind, double x, double y, double w, double h);
