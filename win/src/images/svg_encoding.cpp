#include "images/svg_encoding.h"

#include "images/picture_failures.h"
#include "images/xml_characters.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

bool Begins(const unsigned char* p, size_t n, const char* bytes, size_t length) {
    return n >= length && std::memcmp(p, bytes, length) == 0;
}

// The encoding the parser takes from the first four bytes, where these name
// one the nesting check does not read; null otherwise (then the file is
// UTF-8, or UTF-16 after its byte order mark, until a declaration says more).
const char* UnreadFromFirstBytes(const unsigned char* p, size_t n) {
    if (Begins(p, n, "\0\0\0<", 4) || Begins(p, n, "<\0\0\0", 4) || Begins(p, n, "\0\0<\0", 4) ||
        Begins(p, n, "\0<\0\0", 4))
        return "UCS-4";
    if (Begins(p, n, "\x4C\x6F\xA7\x94", 4)) return "EBCDIC";
    if (Begins(p, n, "<\0?\0", 4) || Begins(p, n, "\0<\0?", 4)) return "UTF-16 without its byte order mark";
    return nullptr;
}

bool Blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The name the XML declaration at the start of the characters gives after
// "encoding", as written; `declared` is false when there is none.
std::string DeclaredEncoding(const unsigned char* p, size_t n, bool& declared) {
    declared = false;
    if (!StartsWith(p, n, 0, "<?xml") || n < 6 || !Blank(p[5])) return "";
    const size_t end = std::min(Past(p, n, 5, "?>"), Past(p, n, 5, ">"));
    // Found wherever it stands in the declaration: the parser switches to an
    // encoding named even where the declaration is not well formed.
    for (size_t i = 5; i + 8 <= end; ++i) {
        if (!StartsWith(p, end, i, "encoding")) continue;
        declared = true;
        size_t at = i + 8;
        while (at < end && Blank(p[at])) ++at;
        if (at < end && p[at] == '=') ++at;
        while (at < end && Blank(p[at])) ++at;
        if (at < end && (p[at] == '"' || p[at] == '\'')) ++at;
        std::string name;
        for (; at < end && (std::isalnum(p[at]) || p[at] == '.' || p[at] == '_' || p[at] == '-'); ++at)
            name += char(p[at]);
        return name;
    }
    return "";
}

// Whether the parser reads the markup of a file of this declared encoding as
// the same bytes the nesting check reads.
bool ReadAsDeclared(const std::string& declared, bool utf16) {
    std::string name = declared;
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (utf16) return name == "UTF-16" || name == "UTF16";
    // Beside UTF-8's names: encodings of one byte a character, and those of
    // several whose every byte but ASCII's is beyond it.
    for (const char* same : {"UTF-8", "UTF8", "US-ASCII", "ASCII", "LATIN1", "ISO-LATIN-1", "KOI8-R", "KOI8-U",
                             "EUC-JP", "EUC-KR", "GB2312"})
        if (name == same) return true;
    for (int part = 1; part <= 16; ++part)
        if (part != 12 && name == "ISO-8859-" + std::to_string(part)) return true;
    for (int page = 1250; page <= 1258; ++page)
        if (name == "WINDOWS-" + std::to_string(page) || name == "CP" + std::to_string(page)) return true;
    return false;
}

[[noreturn]] void RefuseEncoding(const std::string& name) {
    throw Refusal("the drawing is stored in the encoding " + name +
                  ", which is not read here (a drawing is read in UTF-8, or in UTF-16 with its byte order mark)");
}

}  // namespace

void RefuseUnreadSvgEncoding(const unsigned char* bytes, size_t count) {
    if (const char* unread = UnreadFromFirstBytes(bytes, count)) RefuseEncoding(unread);
    const bool utf16 = count >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF));
    XmlCharacters text(bytes, count);
    // A file in UTF-16 that begins with something other than markup is not
    // narrowed: the parser stops at its first character.
    if (utf16 && text.data() == bytes) return;
    bool declared = false;
    std::string name = DeclaredEncoding(text.data(), text.size(), declared);
    if (declared && !ReadAsDeclared(name, utf16)) RefuseEncoding(name.empty() ? "it declares without a name" : name);
}
