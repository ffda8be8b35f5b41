// Small pictures of the programs' windows: each drawn with the program's own
// window size, geometry and colours, scaled down to fit the box it is given.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

// The sketch of each program page p0 .. p15: the names of the programs whose
// windows it shows, side by side ("turtle1 fractal").
const std::string& PageSketch(int page);

// The programs named in a sketch, in order.
std::vector<std::string> SketchedPrograms(const std::string& sketch);

// Draws the windows named in sketch side by side inside the rectangle
// (x, y, w, h). Besides program names, "mazechase-statistics" shows the
// console of a statistics series. Returns false, drawing nothing, when a
// name has no drawing.
bool DrawSketch(cairo_t* cr, const std::string& sketch, double x, double y, double w, double h);
