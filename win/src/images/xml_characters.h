// The characters of an XML file, one byte each, for looking at its markup.
#pragma once
#include <cstddef>
#include <string>

// An XML file's markup is all ASCII, whatever its encoding. Its characters
// here are one byte each: in a file in UTF-16 that begins with its byte order
// mark (either order) and then markup or white space, one byte a 16-bit unit,
// a unit beyond ASCII becoming 0x80 (as a name's byte, like UTF-8's); in any
// other file its bytes as they are, after a UTF-8 byte order mark. The image
// library's XML reader takes all of these.
class XmlCharacters {
public:
    XmlCharacters(const unsigned char* bytes, size_t count);
    XmlCharacters(const XmlCharacters&) = delete;
    XmlCharacters& operator=(const XmlCharacters&) = delete;
    const unsigned char* data() const { return data_; }
    size_t size() const { return size_; }

private:
    std::string narrowed_;  // the UTF-16 file's units, one byte each
    const unsigned char* data_;
    size_t size_;
};

// Looking at such characters, p[0] to p[n - 1]:

// Whether `text` is there from `at` on.
bool StartsWith(const unsigned char* p, size_t n, size_t at, const char* text);

// The index just past the first `end` at or after `at`; n when there is none.
size_t Past(const unsigned char* p, size_t n, size_t at, const char* end);

// The index of the quote that closes the quoted text opened at `at`; n when
// there is none.
size_t ClosingQuote(const unsigned char* p, size_t n, size_t at);

// Whether the character may be part of a name (of an element, an attribute,
// an entity).
bool NameByte(unsigned char c);
