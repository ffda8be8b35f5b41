#include "images/stored_colours.h"

#include "images/image_library.h"

#include <cstring>

namespace {

bool ReadBy(const Magick::Image& image, const char* module) {
    const char* format = image.constImage()->magick;
    return format[0] && CoderModuleIs(Coder(format), module);
}

// A PCX header: 10, the version, the coding, the bits a pixel, ...; the
// 16-colour palette at 16, three bytes a colour; the planes at 65.
const size_t kPcxHeaderBytes = 128, kPcxPalette = 16, kPcxPlanes = 65;

bool OneBitPcx(const unsigned char* p, size_t n) {
    return n >= kPcxHeaderBytes && p[0] == 0x0A && p[3] == 1 && p[kPcxPlanes] == 1;
}

// The colours of a one-bit PCX, for a bit of 0 and of 1.
void PcxColours(const unsigned char* p, unsigned char zero[3], unsigned char one[3]) {
    const unsigned char* palette = p + kPcxPalette;
    bool named = p[1] != 3 && std::memcmp(palette, palette + 3, 3) != 0;
    const unsigned char black[3] = {0, 0, 0}, white[3] = {255, 255, 255};
    std::memcpy(zero, named ? palette : black, 3);
    std::memcpy(one, named ? palette + 3 : white, 3);
}

// The coder gave black for a bit of 1 and white for a bit of 0.
void PutPcxColours(const unsigned char* p, unsigned char* pixels, size_t channels, size_t count) {
    unsigned char zero[3], one[3];
    PcxColours(p, zero, one);
    for (unsigned char* q = pixels; count > 0; --count, q += channels) {
        bool set = q[0] == 0 && q[1] == 0 && q[2] == 0;
        std::memcpy(q, set ? one : zero, 3);
    }
}

}  // namespace

void PutStoredColours(const Magick::Blob& bytes, const Magick::Image& image, unsigned char* pixels,
                      size_t channels, size_t count) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.length();
    if (channels < 3) return;
    if (OneBitPcx(p, n) && ReadBy(image, "PCX")) PutPcxColours(p, pixels, channels, count);
}
