#include "images/picture_header.h"

#include "images/byte_order.h"
#include "images/picture_bound.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A PPM's size is named by its first digits only, so that a line stays a line.
const size_t kMostDigitsNamed = 64;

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

size_t DeclaredLength(const unsigned char* p, size_t n) {
    if (n < 26 || p[0] != 'B' || p[1] != 'M') return n;
    // The file's length, then where the pixels begin: past both headers.
    long length = SignedLe32(p + 2), pixels = SignedLe32(p + 10), header = SignedLe32(p + 14);
    if (header < 12 || pixels < 14 + header || length <= pixels || size_t(length) >= n) return n;
    return size_t(length);
}
