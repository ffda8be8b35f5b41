// Pixels put straight onto a page's X window (GUI thread).
//
// A page's paint of a few rectangles goes to the X server as plain image
// requests: no drawing context, no shared-memory image whose completion the
// server reports back, so a small paint costs little more than the request.
// (No library header here: X11's names clash with the library's.)
#pragma once
#include <cairo.h>
#include <gdk/gdk.h>

#include <cstdint>
#include <vector>

// Puts the rectangles of a picture onto window: picture pixel (px, py), a
// 0x00RRGGBB word, lands on pixel (originX + px, originY + py) of the window.
// Window pixels are the toolkit's: on a window it scales by s (a high-density
// screen) each covers s x s pixels of the X window, as in the toolkit's paint.
// `pixels` holds the part `box` of the picture, row after row, box.width
// words a row. Only what the window shows is drawn. False, with nothing
// drawn, when the window does not take such words as they are (not an X11
// window, not a 24-bit true-colour one).
bool PutOnX11Window(GdkWindow* window, const std::vector<cairo_rectangle_int_t>& rects, const uint32_t* pixels,
                    const cairo_rectangle_int_t& box, int originX, int originY);
