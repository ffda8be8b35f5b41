// The launcher's page pictures, painted with cairo.
#pragma once
#include <string>
#include <vector>

#include "page_painter.h"
#include "page_table.h"

constexpr int kPictureWidth = 720, kPictureHeight = 690;

// The pictures under Images/: intro, menu, scores, quit, p0 .. p15.
std::vector<std::string> PictureNames();

// Paints the picture `name` on a painter of kPictureWidth x kPictureHeight,
// its buttons and entries on the areas `pages` gives that page.
void PaintPicture(const std::string& name, PageTable& pages, PagePainter& painter);
