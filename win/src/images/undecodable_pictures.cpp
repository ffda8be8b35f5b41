#include "images/undecodable_pictures.h"

#include "images/byte_order.h"
#include "images/image_library.h"

#include <cstdint>
#include <cstring>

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

}  // namespace

std::string UndecodableBy(const std::string& format, const Magick::Blob& bytes) {
    if (format.empty() || !CoderModuleIs(Coder(format), "ICON")) return "";
    const unsigned char* p = static_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.length();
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
