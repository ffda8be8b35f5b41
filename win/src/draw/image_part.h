// Putting a picture given by the caller's arrays: only the part that lands in
// the buffer is read and converted, so a picture far larger than any window
// (or a wrong size) costs no more than what shows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "draw/raster.h"

// fetch(i) gives pixel i of the w by h picture (index w * row + column) as a
// 0x00RRGGBB word. Returns the touched rectangle (x, y, w, h).
template <typename Fetch>
Rect PutVisiblePart(PixelBuffer& b, int x, int y, int w, int h, bool xorMode, Fetch fetch) {
    Rect touched(x, y, w, h);
    if (w <= 0 || h <= 0) return touched;
    Rect clip = ClipTo(touched, b.w, b.h);
    if (clip.Empty()) return touched;
    std::vector<uint32_t> part(size_t(clip.w) * size_t(clip.h));
    const long left = long(clip.x) - x, top = long(clip.y) - y;
    for (int j = 0; j < clip.h; ++j)
        for (int i = 0; i < clip.w; ++i)
            part[size_t(j) * size_t(clip.w) + size_t(i)] = fetch(size_t(top + j) * size_t(w) + size_t(left + i));
    RasterImage(b, clip.x, clip.y, part.data(), clip.w, clip.h, xorMode);
    return touched;
}
