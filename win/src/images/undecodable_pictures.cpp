#include "images/undecodable_pictures.h"

#include "images/byte_order.h"
#include "images/image_library.h"
#include "images/picture_bound.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The bits a pixel its icon coder cannot decode, of those the format allows.
const long kUndecodableIconBits = 16;

// Whether a picture of the icon's directory, at `offset`, is a bitmap of the
// bits a pixel the coder cannot decode: a bitmap's header, of 40 to 124 bytes
// as its first four say, its bit count at 14. (A PNG picture begins with its
// own signature.)
bool UndecodableIconPicture(const unsigned char* p, size_t n, uint64_t offset) {
    if (offset > n || n - offset < 16 || Le32(p + offset) < 40 || Le32(p + offset) > 124) return false;
    return Le16(p + offset + 14) == kUndecodableIconBits;
}

// The size a JPEG 2000 file declares, or false. A file of boxes gives it in
// its header box ("ihdr", inside "jp2h"): the height, then the width. A bare
// code stream gives it in its SIZ segment, which follows its first marker:
// the picture's right and bottom edges, then its left and top ones.
bool Jpeg2000Size(const unsigned char* p, size_t n, long& w, long& h) {
    if (n >= 24 && p[0] == 0xFF && p[1] == 0x4F && p[2] == 0xFF && p[3] == 0x51) {
        w = Be32(p + 8) - Be32(p + 16);
        h = Be32(p + 12) - Be32(p + 20);
        return w > 0 && h > 0;
    }
    // Boxes: a length of 32 bits (1: one of 64 bits follows the type; 0: to
    // the end), then the type. The header box holds boxes of its own.
    for (size_t at = 0, end = n; at + 8 <= end;) {
        uint64_t length = uint64_t(Be32(p + at)), header = 8;
        if (length == 1) {
            if (at + 16 > end) return false;
            length = (uint64_t(Be32(p + at + 8)) << 32) | uint64_t(Be32(p + at + 12));
            header = 16;
        } else if (length == 0) {
            length = end - at;
        }
        if (length < header || length > end - at) return false;
        if (std::memcmp(p + at + 4, "jp2h", 4) == 0) {
            end = at + length;
            at += header;
            continue;
        }
        if (std::memcmp(p + at + 4, "ihdr", 4) == 0 && length >= header + 8) {
            h = Be32(p + at + header);
            w = Be32(p + at + header + 4);
            return w > 0 && h > 0;
        }
        at += length;
    }
    return false;
}

// Why the JPEG 2000 coder cannot decode the picture, or "".
std::string UndecodableJpeg2000(const unsigned char* p, size_t n) {
    long w = 0, h = 0;
    if (!Jpeg2000Size(p, n, w, h)) return "";
    if (Oversized(w, h)) return TooLarge(w, h);
    long most = long(std::min(Magick::ResourceLimits::width(), Magick::ResourceLimits::height())) - 1;
    if (w <= most && h <= most) return "";
    return "the image library cannot decode a JPEG 2000 picture of " + std::to_string(w) + " x " +
           std::to_string(h) + " pixels (at most " + std::to_string(most) + " on a side)";
}

}  // namespace

std::string UndecodableBy(const std::string& format, const Magick::Blob& bytes) {
    const MagickCore::MagickInfo* coder = format.empty() ? nullptr : Coder(format);
    const unsigned char* p = static_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.length();
    if (CoderModuleIs(coder, "JP2")) return UndecodableJpeg2000(p, n);
    if (!CoderModuleIs(coder, "ICON")) return "";
    // The directory: 0, the type (1 icon, 2 cursor), the count, then an
    // entry of 16 bytes for each picture, its offset at 12.
    if (n < 6 || Le16(p) != 0 || (Le16(p + 2) != 1 && Le16(p + 2) != 2)) return "";
    const char* kind = Le16(p + 2) == 1 ? "icons" : "cursors";
    for (size_t i = 0, count = size_t(Le16(p + 4)); i < count && 6 + 16 * (i + 1) <= n; ++i)
        if (UndecodableIconPicture(p, n, uint64_t(Le32(p + 6 + 16 * i + 12))))
            return "the image library cannot decode " + std::string(kind) + " of " +
                   std::to_string(kUndecodableIconBits) + " bits a pixel";
    return "";
}
