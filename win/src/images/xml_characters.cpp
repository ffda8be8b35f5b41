#include "images/xml_characters.h"

#include <cctype>
#include <cstring>

namespace {

// The 16-bit unit at `at`, little- or big-endian.
unsigned Unit(const unsigned char* p, size_t at, bool little) {
    return little ? p[at] | p[at + 1] << 8 : p[at] << 8 | p[at + 1];
}

// What may follow the byte order mark of an XML file in UTF-16: a tag or
// white space. Other files that begin with those two bytes (raw samples,
// say) are not copied for nothing.
bool BeginsMarkup(unsigned unit) { return unit == '<' || unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n'; }

}  // namespace

XmlCharacters::XmlCharacters(const unsigned char* bytes, size_t count) : data_(bytes), size_(count) {
    if (count >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
        data_ += 3;
        size_ -= 3;
        return;
    }
    if (count < 4 || !((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) return;
    const bool little = bytes[0] == 0xFF;
    if (!BeginsMarkup(Unit(bytes, 2, little))) return;
    narrowed_.reserve((count - 2) / 2);
    for (size_t at = 2; at + 1 < count; at += 2) {
        unsigned unit = Unit(bytes, at, little);
        narrowed_ += char(unit < 0x80 ? unit : 0x80);
    }
    data_ = reinterpret_cast<const unsigned char*>(narrowed_.data());
    size_ = narrowed_.size();
}

bool StartsWith(const unsigned char* p, size_t n, size_t at, const char* text) {
    size_t len = std::strlen(text);
    return at <= n && n - at >= len && std::memcmp(p + at, text, len) == 0;
}

size_t Past(const unsigned char* p, size_t n, size_t at, const char* end) {
    for (size_t i = at; i < n; ++i)
        if (StartsWith(p, n, i, end)) return i + std::strlen(end);
    return n;
}

size_t ClosingQuote(const unsigned char* p, size_t n, size_t at) {
    for (size_t i = at + 1; i < n; ++i)
        if (p[i] == p[at]) return i;
    return n;
}

bool NameByte(unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':' || c >= 0x80; }
