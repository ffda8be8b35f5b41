// Shared by the drawing calls and the off-screen bitmaps.
#pragma once
#include <functional>

#include "draw/raster.h"
#include "core/state.h"

// Runs the 2D state checks, draws into the active page's buffer under the GUI
// lock and asks for a repaint of the rectangle the drawing returns (or gathers
// it inside NoRefreshBegin).
void DrawAndRepaint(const std::function<Rect(PixelBuffer&)>& draw);

// The same for a caller that has run the checks itself.
void DrawOnActivePage(const std::function<Rect(PixelBuffer&)>& draw);
