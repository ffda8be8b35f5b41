#include "images/picture_header.h"

#include "images/byte_order.h"
#include "images/picture_bound.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A PPM's size is named by its first digits only, so that a line stays a line.
const size_t kMostDigitsNamed = 64;

// The first four bytes of a Sun raster, read as a big-endian number.
const long kSunRasterSignature = 0x59A66A95L;

}  // namespace

Header ReadHeader(const Magick::Blob& bytes) {
    Header hd;
    const unsigned char* p = static_cast<const unsigned char*>(bytes.data());
    size_t n = std::min(bytes.length(), size_t(256 * 1024));
    if (n >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) {
        hd.known = true;
        if (n >= 24 && std::memcmp(p + 12, "IHDR", 4) == 0) hd.w = Be32(p + 16), hd.h = Be32(p + 20);
    } else if (n >= 6 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0)) {
        hd.known = true;
        if (n >= 10) hd.w = Le16(p + 6), hd.h = Le16(p + 8);
    } else if (n >= 2 && p[0] == 'B' && p[1] == 'M') {
        hd.known = true;
        if (n >= 26 && SignedLe32(p + 14) >= 40)
            hd.w = std::labs(SignedLe32(p + 18)), hd.h = std::labs(SignedLe32(p + 22));
        else if (n >= 22 && SignedLe32(p + 14) == 12) hd.w = Le16(p + 18), hd.h = Le16(p + 20);
    } else if (n >= 3 && p[0] == 'P' && p[1] >= '1' && p[1] <= '6' && std::isspace(p[2])) {
        hd.known = true;
        // Width and height: the first two numbers, '#' starting a comment. A
        // number's every digit belongs to it; its value stops growing at 2^40,
        // far past any bound, and its text keeps what the file says.
        long v[2] = {-1, -1};
        std::string text[2];
        size_t i = 2;
        for (int k = 0; k < 2 && i < n; ++k) {
            while (i < n && (std::isspace(p[i]) || p[i] == '#')) {
                if (p[i] == '#')
                    while (i < n && p[i] != '\n') ++i;
                else
                    ++i;
            }
            if (i >= n || !std::isdigit(p[i])) break;
            long x = 0;
            size_t digits = 0;
            for (; i < n && std::isdigit(p[i]); ++i, ++digits) {
                if (x < (1L << 40)) x = 10 * x + (p[i] - '0');
                if (digits < kMostDigitsNamed) text[k] += char(p[i]);
            }
            if (digits > kMostDigitsNamed) text[k] += "...";
            v[k] = x;
        }
        if (v[1] >= 0) hd.w = v[0], hd.h = v[1], hd.wText = text[0], hd.hText = text[1];
    } else if (n >= 4 && Be32(p) == kSunRasterSignature) {
        hd.known = true;
        if (n >= 12) hd.w = Be32(p + 4), hd.h = Be32(p + 8);
    } else if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) {
        hd.known = true;
        // The first start-of-frame segment holds the size.
        for (size_t i = 2; i + 9 <= n;) {
            if (p[i] != 0xFF) break;
            unsigned m = p[i + 1];
            if (m == 0xFF) {
                ++i;
                continue;
            }
            if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {
                i += 2;
                continue;
            }
            if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                hd.h = Be16(p + i + 5), hd.w = Be16(p + i + 7);
                break;
            }
            i += 2 + Be16(p + i + 2);
        }
    }
    return hd;
}

namespace {

// An XBM's size: the first "#define NAME_width N" line, then the first
// "#define NAME_height N" after it, as the image library's coder finds them.
void ReadXbmSize(const unsigned char* p, size_t n, Header& hd) {
    long size[2] = {0, 0};
    const char* const ends[2] = {"_width", "_height"};
    size_t at = 0;
    for (int k = 0; k < 2; ++k) {
        while (at < n && size[k] <= 0) {
            size_t end = at;
            while (end < n && p[end] != '\n') ++end;
            std::string line(reinterpret_cast<const char*>(p) + at, std::min(end - at, size_t(4096)));
            at = end + 1;
            char name[1025];
            long value = 0;
            if (std::sscanf(line.c_str(), "#define %1024s %ld", name, &value) != 2) continue;
            size_t length = std::strlen(name), wanted = std::strlen(ends[k]);
            if (length >= wanted && strcasecmp(name + length - wanted, ends[k]) == 0) size[k] = value > 0 ? value : -1;
        }
        if (size[k] <= 0) return;
    }
    hd.w = size[0];
    hd.h = size[1];
}

}  // namespace

void ReadDeclaredSize(const std::string& format, const Magick::Blob& bytes, Header& hd) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes.data());
    size_t n = std::min(bytes.length(), size_t(256 * 1024));
    if (format == "PCX" && n >= 12) {
        // Its corners, left, top, right and bottom, each in 16 bits.
        long left = Le16(p + 4), top = Le16(p + 6), right = Le16(p + 8), bottom = Le16(p + 10);
        if (right >= left && bottom >= top) hd.w = right - left + 1, hd.h = bottom - top + 1;
    } else if (format == "SGI" && n >= 10) {
        hd.w = Be16(p + 6), hd.h = Be16(p + 8);
    } else if (format == "XBM") {
        ReadXbmSize(p, n, hd);
    }
}

namespace {

// Where a BMP's pixels end, as its header says: rows of whole 32-bit words for
// uncompressed pixels, else the size its header gives them (at least a byte
// where it gives none). Past any possible file for a size beyond reason.
uint64_t BmpPixelsEnd(const unsigned char* p, size_t n, long pixels, long header) {
    const uint64_t beyond = UINT64_MAX;
    uint64_t w, h, bits, compression = 0, stored = 0;
    if (header == 12) {
        w = Le16(p + 18), h = Le16(p + 20), bits = Le16(p + 24);
    } else if (n >= 38) {
        w = std::labs(SignedLe32(p + 18)), h = std::labs(SignedLe32(p + 22)), bits = Le16(p + 28);
        compression = Le32(p + 30), stored = Le32(p + 34);
    } else {
        return beyond;
    }
    if (w > (1u << 24) || h > (1u << 24)) return beyond;
    // 0 plain, 3 and 6 plain with masks of the colours (and of the alpha).
    bool plain = compression == 0 || compression == 3 || compression == 6;
    if (plain) return uint64_t(pixels) + (w * bits + 31) / 32 * 4 * h;
    return uint64_t(pixels) + std::max<uint64_t>(stored, 1);
}

// A Sun raster states the length of its pixels after its 32-byte header and
// its colour map. The image library writes the length of rows without the
// padding each row takes to a whole 16 bits, and reads no more than the
// length it finds: a picture of an odd width in 24 bits would lose its last
// bytes. A length short of the rows the file holds whole is set to theirs.
void MendSunRasterLength(unsigned char* p, size_t n) {
    if (n < 32 || Be32(p) != kSunRasterSignature) return;
    uint64_t w = Be32(p + 4), h = Be32(p + 8), bits = Be32(p + 12), length = Be32(p + 16), type = Be32(p + 20);
    uint64_t map = Be32(p + 28);
    // Types 0, 1 and 3 store the rows as they are; 2 codes them in runs.
    if (type != 0 && type != 1 && type != 3) return;
    if (w > (1u << 24) || h > (1u << 24) || bits > 32) return;
    uint64_t rows = (w * bits + 15) / 16 * 2 * h;
    if (length >= rows || 32 + map > n || rows > n - 32 - map) return;
    PutBe32(p + 16, uint32_t(rows));
}

}  // namespace

size_t DeclaredLength(unsigned char* p, size_t n) {
    MendSunRasterLength(p, n);
    if (n < 26 || p[0] != 'B' || p[1] != 'M') return n;
    // The file's length, then where the pixels begin: past both headers.
    long length = SignedLe32(p + 2), pixels = SignedLe32(p + 10), header = SignedLe32(p + 14);
    if (header < 12 || pixels < 14 + header) return n;
    uint64_t end = BmpPixelsEnd(p, n, pixels, header);
    if (length > 0 && uint64_t(length) >= end && size_t(length) < n) return size_t(length);
    // A length short of the pixels' end (0, say) is no length at all: the
    // image library, which holds a BMP whose stated length is not its own
    // for a damaged one, is told the file's.
    if (length < 0 || uint64_t(length) < end) PutLe32(p + 2, uint32_t(std::min<size_t>(n, UINT32_MAX)));
    return n;
}
