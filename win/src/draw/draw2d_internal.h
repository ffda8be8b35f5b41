// Shared by the drawing calls and the off-screen bitmaps.
#pragma once
#include <functional>

#include "draw/raster.h"
#include "core/state.h"

// Runs the 2D state checks, draws into the active page's buffer under the GUI
// lock, then repaints (or gathers) the rectangle the drawing returns.
void DrawAndRepaint(const std::function<Rect(PixelBuffer&)>& draw);

// The same for a caller that has run the checks itself.
void DrawOnActivePage(const std::function<Rect(PixelBuffer&)>& draw);

// Repaints rect of w's active page now, or gathers it inside NoRefreshBegin.
void AddDirtyRect(Window w, const Rect& rect);
