/*
 * Changes a picture before a save: to a VIPS coder, a grey picture without alpha gets matte on; to
 * a PGX coder, an odd-width picture gets 16-bit depth.
 */
#include "images/coder_mends.h"

#include "images/image_library.h"

#include <cstring>

namespace {

// Whether every pixel's red, green and blue are equal.
bool AllGrey(const char* map, const unsigned char* pixels, size_t count) {
    // One byte a channel: a map of "RGBA" steps four bytes a pixel, reading the first three.
    size_t channels = std::strlen(map);
    for (const unsigned char* p = pixels; count > 0; --count, p += channels)
        if (p[0] != p[1] || p[1] != p[2]) return false;
    return true;
}

}  // namespace

void FitToCoder(Magick::Image& image, const MagickCore::MagickInfo* coder, const char* map,
                const unsigned char* pixels, int w, int h) {
    bool alpha = std::strchr(map, 'A') != nullptr;
    if (CoderModuleIs(coder, "VIPS") && !alpha && AllGrey(map, pixels, size_t(w) * size_t(h))) image.matte(true);
    if (CoderModuleIs(coder, "PGX") && w % 2 == 1) image.depth(16);
}
