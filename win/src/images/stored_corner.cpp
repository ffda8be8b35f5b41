/*
 * Puts pixels exported from a picture whose coder stores them from a named corner (the TGA coder)
 * back in top-left-first order, by the orientation the coder recorded. Rows and pixels within rows
 * are reversed separately, so a bottom-right corner takes both passes. Saving asks
 * StoresFromNamedCorner too, to build its image bottom row first.
 */
#include "images/stored_corner.h"

#include "images/image_library.h"

#include <algorithm>

namespace {

// Swaps two runs of n bytes that do not overlap.
void SwapBytes(unsigned char* a, unsigned char* b, size_t n) { std::swap_ranges(a, a + n, b); }

void ReverseRows(unsigned char* pixels, size_t rowBytes, long h) {
    // Swapping from both ends to the middle: for h of 5, rows 0 and 4, then 1 and 3, swap, and row
    // 2 stays; h of 0 or 1 swaps nothing.
    for (long top = 0, bottom = h - 1; top < bottom; ++top, --bottom)
        SwapBytes(pixels + size_t(top) * rowBytes, pixels + size_t(bottom) * rowBytes, rowBytes);
}

void ReversePixelsOfEachRow(unsigned char* pixels, size_t channels, long w, long h) {
    for (long y = 0; y < h; ++y) {
        unsigned char* row = pixels + size_t(y) * size_t(w) * channels;
        for (long left = 0, right = w - 1; left < right; ++left, --right)
            SwapBytes(row + size_t(left) * channels, row + size_t(right) * channels, channels);
    }
}

}  // namespace

bool StoresFromNamedCorner(const std::string& format) {
    // An empty format asks the image library for no coder.
    const MagickCore::MagickInfo* coder = format.empty() ? nullptr : Coder(format);
    return CoderModuleIs(coder, "TGA");
}

void PutTopLeftFirst(const Magick::Image& image, unsigned char* pixels, size_t channels, long w, long h) {
    if (!StoresFromNamedCorner(image.constImage()->magick)) return;
    MagickCore::OrientationType corner = image.constImage()->orientation;
    // Top left, or any orientation not named here, leaves the pixels as exported.
    bool bottomFirst = corner == MagickCore::BottomLeftOrientation || corner == MagickCore::BottomRightOrientation;
    bool rightFirst = corner == MagickCore::TopRightOrientation || corner == MagickCore::BottomRightOrientation;
    if (bottomFirst) ReverseRows(pixels, size_t(w) * channels, h);
    if (rightFirst) ReversePixelsOfEachRow(pixels, channels, w, h);
}
