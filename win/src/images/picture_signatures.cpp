#include "images/picture_signatures.h"

#include "images/byte_order.h"
#include "images/image_library.h"
#include "images/xml_characters.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The index just past a DOCTYPE declaration whose name and identifiers begin
// at `at`. Its quoted identifiers may hold '>'; its internal subset, in
// brackets, holds declarations whose quoted values, and comments and
// processing instructions, may hold '>' and ']' of their own.
size_t PastDoctype(const unsigned char* p, size_t n, size_t at) {
    bool inSubset = false;
    for (size_t i = at; i < n;) {
        if (p[i] == '"' || p[i] == '\'') {
            i = ClosingQuote(p, n, i) + 1;
        } else if (inSubset && StartsWith(p, n, i, "<!--")) {
            i = Past(p, n, i + 4, "-->");
        } else if (inSubset && StartsWith(p, n, i, "<?")) {
            i = Past(p, n, i + 2, "?>");
        } else if (p[i] == '[' || p[i] == ']') {
            inSubset = p[i++] == '[';
        } else if (!inSubset && p[i] == '>') {
            return i + 1;
        } else {
            ++i;
        }
    }
    return n;
}

// Whether the bytes from `from` to `to` are `text`.
bool Spells(const unsigned char* p, size_t from, size_t to, const std::string& text) {
    return to - from == text.size() && std::memcmp(p + from, text.data(), text.size()) == 0;
}

// Whether the attributes of the start tag from `at` on bind the prefix that
// the bytes from `prefix` to `colon` spell (with "xmlns:PREFIX") to the SVG
// namespace. False at the first byte out of place.
bool BindsSvgNamespace(const unsigned char* p, size_t n, size_t at, size_t prefix, size_t colon) {
    const size_t length = colon - prefix;
    for (;;) {
        while (at < n && std::isspace(p[at])) ++at;
        size_t name = at;
        while (at < n && NameByte(p[at])) ++at;
        if (at == name) return false;  // the tag's end, or a byte no attribute has
        bool wanted = at - name == 6 + length && std::memcmp(p + name, "xmlns:", 6) == 0 &&
                      std::memcmp(p + name + 6, p + prefix, length) == 0;
        while (at < n && std::isspace(p[at])) ++at;
        if (at >= n || p[at] != '=') return false;
        ++at;
        while (at < n && std::isspace(p[at])) ++at;
        if (at >= n || (p[at] != '"' && p[at] != '\'')) return false;
        size_t close = ClosingQuote(p, n, at);
        if (close >= n) return false;
        if (wanted && Spells(p, at + 1, close, "http://www.w3.org/2000/svg")) return true;
        at = close + 1;
    }
}

// Whether the element that starts at `at` is an SVG drawing: <svg ...>, or
// <PREFIX:svg ...> whose own attributes bind its prefix to the SVG namespace
// (as drawings written with a prefix do; the image library reads the element
// names without their prefix).
bool SvgRoot(const unsigned char* p, size_t n, size_t at) {
    if (!StartsWith(p, n, at, "<")) return false;
    size_t name = ++at;
    while (at < n && NameByte(p[at])) ++at;
    if (at >= n || !(std::isspace(p[at]) || p[at] == '>' || p[at] == '/')) return false;
    if (Spells(p, name, at, "svg")) return true;
    size_t colon = name;
    while (colon < at && p[colon] != ':') ++colon;
    if (colon == name || !Spells(p, colon, at, ":svg")) return false;
    return BindsSvgNamespace(p, n, at, name, colon);
}

// Whether a header of `header` bytes and `rows` rows of `rowBytes` each fit
// in n bytes.
bool Holds(size_t n, uint64_t header, uint64_t rowBytes, uint64_t rows) {
    return rowBytes > 0 && rows > 0 && header <= n && rows <= (n - header) / rowBytes;
}

// An icon's or a cursor's directory: two zero bytes, the type (1 icon, 2
// cursor; one coder reads both) and the count of pictures, each with an entry
// of 16 bytes.
bool IconDirectory(const unsigned char* p, size_t n) {
    if (n < 6 || p[0] || p[1] || (Le16(p + 2) != 1 && Le16(p + 2) != 2)) return false;
    uint64_t count = Le16(p + 4);
    return count > 0 && 6 + 16 * count <= n;
}

// A WBMP number: seven bits a byte, the high bit saying another byte follows.
bool WbmpNumber(const unsigned char* p, size_t n, size_t& at, uint64_t& value) {
    value = 0;
    for (int bytes = 0; at < n && bytes < 5; ++bytes) {
        unsigned char c = p[at++];
        value = (value << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    return false;
}

// A WBMP: type 0 (black and white, no compression), a fixed header byte of
// 0, the width and the height, then rows of a bit a pixel.
bool WbmpHeader(const unsigned char* p, size_t n, Size& size) {
    size_t at = 2;
    uint64_t w, h;
    if (n < 4 || p[0] != 0 || p[1] != 0 || !WbmpNumber(p, n, at, w) || !WbmpNumber(p, n, at, h)) return false;
    size = {long(w), long(h)};
    return w > 0 && Holds(n, at, (w + 7) / 8, h);
}

// An OTA bitmap: an information byte (whose bit 4 says the sides take two
// bytes), the width, the height and the depth, which is 1.
bool OtbHeader(const unsigned char* p, size_t n, Size& size) {
    if (n < 4 || (p[0] & ~0x10)) return false;
    bool wide = p[0] & 0x10;
    size_t header = wide ? 6 : 4;
    if (n < header) return false;
    uint64_t w = wide ? Be16(p + 1) : p[1], h = wide ? Be16(p + 3) : p[2];
    size = {long(w), long(h)};
    return p[header - 1] == 1 && w > 0 && Holds(n, header, 1, (w * h + 7) / 8);
}

// A Palm bitmap: width, height, bytes a row and flags (16 bits each), the
// bits a pixel (0 meaning 1 in the first version), the version (0 to 3), then
// the offset to the next depth, the transparent index and the compression.
bool PalmHeader(const unsigned char* p, size_t n, Size& size) {
    if (n < 16) return false;
    uint64_t w = Be16(p), h = Be16(p + 2), rowBytes = Be16(p + 4), bits = p[8] ? p[8] : 1, version = p[9];
    size = {long(w), long(h)};
    unsigned compression = p[13];
    bool knownBits = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16;
    bool knownCompression = compression <= 2 || compression == 0xFF;
    return w > 0 && h > 0 && knownBits && version <= 3 && knownCompression && rowBytes * 8 >= w * bits;
}

// The decimal number at `at`, moving past it; false when no digit is there.
bool Decimal(const unsigned char* p, size_t n, size_t& at, uint64_t& value) {
    size_t start = at;
    value = 0;
    for (; at < n && std::isdigit(p[at]) && at - start < 10; ++at) value = 10 * value + (p[at] - '0');
    return at > start && (at >= n || !std::isdigit(p[at]));
}

// An MTV picture: "WIDTH HEIGHT\n", then three bytes a pixel.
bool MtvHeader(const unsigned char* p, size_t n, Size& size) {
    size_t at = 0;
    uint64_t w, h;
    if (!Decimal(p, n, at, w) || !StartsWith(p, n, at, " ") || !Decimal(p, n, ++at, h) || !StartsWith(p, n, at, "\n"))
        return false;
    size = {long(w), long(h)};
    return w > 0 && Holds(n, at + 1, 3 * w, h);
}

// A JBIG bi-level image header: the first and last resolution layer, one bit
// plane, a zero byte, the width and height (32 bits each), the stripe height,
// the largest adaptive template offsets (the vertical one 0), the order and
// the options, whose unused bits are clear.
bool JbigHeader(const unsigned char* p, size_t n, Size& size) {
    if (n < 20 || p[0] > p[1] || p[2] != 1 || p[3] != 0) return false;
    size = {Be32(p + 4), Be32(p + 8)};
    return Be32(p + 4) > 0 && Be32(p + 8) > 0 && Be32(p + 12) > 0 && p[17] == 0 && (p[18] & 0xF0) == 0 &&
           (p[19] & 0x80) == 0;
}

// A PCX header of 128 bytes: 10, the version (0, or 2 to 5; the image library
// knows 2 and 5 alone by their first bytes, other writers write the others
// too), the coding (0 or 1), the bits a pixel, the first and last column and
// row (16 bits each), and at 65 the planes.
bool PcxHeader(const unsigned char* p, size_t n, Size& size) {
    if (n < 128 || p[0] != 10 || p[1] == 1 || p[1] > 5 || p[2] > 1) return false;
    long left = Le16(p + 4), top = Le16(p + 6), right = Le16(p + 8), bottom = Le16(p + 10);
    size = {right - left + 1, bottom - top + 1};
    bool knownBits = p[3] == 1 || p[3] == 2 || p[3] == 4 || p[3] == 8;
    return knownBits && p[65] >= 1 && p[65] <= 4 && right >= left && bottom >= top;
}

// The header of the format, with room for the pixels it declares; `size` is
// the size it declares, where it names one.
bool HeaderOf(const std::string& format, const unsigned char* p, size_t n, Size& size) {
    if (format == "ICO" || format == "ICON" || format == "CUR") return IconDirectory(p, n);
    if (format == "WBMP") return WbmpHeader(p, n, size);
    if (format == "OTB") return OtbHeader(p, n, size);
    if (format == "PALM") return PalmHeader(p, n, size);
    if (format == "MTV") return MtvHeader(p, n, size);
    if (format == "JBIG" || format == "JBG" || format == "BIE") return JbigHeader(p, n, size);
    if (format == "PCX") return PcxHeader(p, n, size);
    // Width and height then four bytes a pixel: 32 bits little-endian each
    // for AAI, big-endian for AVS.
    if (format == "AAI" && n >= 8) {
        size = {Le32(p), Le32(p + 4)};
        return Le32(p) > 0 && Holds(n, 8, 4 * Le32(p), Le32(p + 4));
    }
    if (format == "AVS" && n >= 8) {
        size = {Be32(p), Be32(p + 4)};
        return Be32(p) > 0 && Holds(n, 8, 4 * Be32(p), Be32(p + 4));
    }
    // RGF: width and height in a byte each, then rows of a bit a pixel.
    if (format == "RGF" && n >= 2) return Holds(n, 2, (p[0] + 7) / 8, p[1]);
    // PFS Art: 16-bit words 0, width, 0, height, then rows of a bit a pixel,
    // each padded to two bytes.
    if (format == "ART" && n >= 8) {
        size = {Le16(p + 2), Le16(p + 6)};
        return Le16(p) == 0 && Le16(p + 4) == 0 && Holds(n, 8, (Le16(p + 2) + 15) / 16 * 2, Le16(p + 6));
    }
    // Slow-scan television: 256 by 240 pixels of three bytes, and nothing else.
    if (format == "HRZ") return n == 256 * 240 * 3;
    // IPL: the byte order ("iiii" or "mmmm"), the header's length, its
    // version "100f", then its "data" tag (what the coder's own test looks
    // for first, though it writes the byte order there).
    if (format == "IPL") return (StartsWith(p, n, 0, "iiii") || StartsWith(p, n, 0, "mmmm")) &&
                                StartsWith(p, n, 8, "100f") && StartsWith(p, n, 12, "data");
    return false;
}

}  // namespace

bool BeginsSvg(const unsigned char* bytes, size_t count) {
    XmlCharacters text(bytes, count);
    const unsigned char* p = text.data();
    const size_t n = text.size();
    size_t at = 0;
    for (;;) {
        while (at < n && std::isspace(p[at])) ++at;
        if (StartsWith(p, n, at, "<!--")) {
            at = Past(p, n, at + 4, "-->");
        } else if (StartsWith(p, n, at, "<?")) {
            at = Past(p, n, at + 2, "?>");
        } else if (StartsWith(p, n, at, "<!DOCTYPE")) {
            at = PastDoctype(p, n, at + 9);
        } else {
            return SvgRoot(p, n, at);
        }
    }
}

bool HasSignatureOf(const MagickCore::MagickInfo* coder, const unsigned char* p, size_t n, Size* size) {
    Size declared;
    if (size) *size = declared;
    if (!coder || !coder->name) return false;
    // The image library's SIXEL reader gives every pixel black, whatever the
    // colours the file defines: a picture so read would be a wrong one.
    if (CoderModuleIs(coder, "SIXEL")) return false;
    if (coder->magick && coder->magick(p, n) != MagickCore::MagickFalse) return true;
    if (!HeaderOf(coder->name, p, n, declared)) return false;
    if (size) *size = declared;
    return true;
}
