/*
 * Holds the bound in force, starting at kMaxSide and kMaxPixels. FitBoundToPolicy lowers it to the
 * image library's resource limits and caps those limits' width and height at kMaxSide. The getters
 * call EnsureMagick before reading the bound, and the checks and refusal lines are built on the
 * getters.
 */
#include "images/picture_bound.h"

#include "images/image_library.h"

#include <Magick++.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The image library keeps a picture's pixels in stores of about this many
// bytes a pixel, counting a second copy and a coder's rows (see kMaxPixels).
const MagickCore::MagickSizeType kMemoryPerPixel = 32;

long sideLimit = kMaxSide;
long pixelLimit = kMaxPixels;

}  // namespace

void FitBoundToPolicy() {
    const MagickCore::MagickSizeType side = kMaxSide;
    // Only lowers the library's limit, never raises one that is already smaller.
    if (Magick::ResourceLimits::width() > side) Magick::ResourceLimits::width(side);
    if (Magick::ResourceLimits::height() > side) Magick::ResourceLimits::height(side);
    sideLimit = long(std::min(Magick::ResourceLimits::width(), Magick::ResourceLimits::height()));
    // With 256 MiB of memory, 268435456 / 32 = 8388608 pixels, exactly kMaxPixels.
    MagickCore::MagickSizeType pixels = std::min(Magick::ResourceLimits::area(),
                                                 Magick::ResourceLimits::memory() / kMemoryPerPixel);
    pixelLimit = long(std::min(MagickCore::MagickSizeType(kMaxPixels), pixels));
}

long SideLimit() {
    EnsureMagick();
    return sideLimit;
}

long PixelLimit() {
    EnsureMagick();
    return pixelLimit;
}

// The side tests come first, so w * h is only reached with both sides within the side limit (at
// most 16000 × 16000).
bool Oversized(long w, long h) { return w > SideLimit() || h > SideLimit() || w * h > PixelLimit(); }

std::string Limits() {
    return "at most " + std::to_string(SideLimit()) + " on a side and " + std::to_string(PixelLimit()) + " in all";
}

size_t PixelCount(int w, int h) {
    if (w <= 0 || h <= 0) throw std::invalid_argument("image size must be positive");
    if (Oversized(w, h))
        throw std::invalid_argument("image size too large: " + std::to_string(w) + " x " + std::to_string(h) +
                                    " pixels (" + Limits() + ")");
    return static_cast<size_t>(w) * static_cast<size_t>(h);
}

std::string TooLarge(const std::string& w, const std::string& h) {
    return "the picture is too large: " + w + " x " + h + " pixels (" + Limits() + ")";
}

std::string TooLarge(long w, long h) { return TooLarge(std::to_string(w), std::to_string(h)); }
