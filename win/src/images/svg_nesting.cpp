#include "images/svg_nesting.h"

#include "images/picture_failures.h"
#include "images/svg_encoding.h"
#include "images/xml_characters.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace {

// How many entity references, one inside another's text, are followed. The
// image library's XML parser follows no more than 40 and fails the file past
// them; an entity reached past this many, or from its own text, counts as
// nesting beyond every limit.
const int kMostEntityLevels = 64;
const long kBeyondCounting = 1L << 40;
const size_t kBeyondMeasuring = size_t(1) << 60;

size_t Sum(size_t a, size_t b) { return std::min(a + b, kBeyondMeasuring); }

struct Entity {
    std::string text;        // its replacement text, character references put in
    long depth = -1;         // how deeply its text nests elements, once counted
    bool counting = false;   // being counted: a reference from its own text loops
    bool expanded = false;   // a parameter entity's declarations were read
    size_t length = 0;       // the length of its text with references put in, once measured
    bool measured = false;
    bool measuring = false;  // being measured: a reference from its own text loops
};

size_t NameEnd(const unsigned char* p, size_t n, size_t at) {
    while (at < n && NameByte(p[at])) ++at;
    return at;
}

size_t SpaceEnd(const unsigned char* p, size_t n, size_t at) {
    while (at < n && std::isspace(p[at])) ++at;
    return at;
}

// The index just past the '>' that ends a tag or a declaration; quoted text
// may hold '>'.
size_t PastMarkup(const unsigned char* p, size_t n, size_t at) {
    for (size_t i = at; i < n; ++i) {
        if (p[i] == '"' || p[i] == '\'') i = ClosingQuote(p, n, i);
        else if (p[i] == '>') return i + 1;
    }
    return n;
}

// The text of an entity's value from `from` to `to`: its character references
// become the characters they name (beyond ASCII, 0x80), which are markup again
// where the entity is referenced ("&#60;g>" puts in an element).
std::string Replacement(const unsigned char* p, size_t from, size_t to) {
    std::string text;
    text.reserve(to - from);
    for (size_t i = from; i < to;) {
        if (p[i] == '&' && i + 1 < to && p[i + 1] == '#') {
            size_t j = i + 2;
            const bool hex = j < to && p[j] == 'x';
            if (hex) ++j;
            const size_t digits = j;
            unsigned long code = 0;
            for (; j < to && j - digits < 8 && (hex ? std::isxdigit(p[j]) : std::isdigit(p[j])); ++j)
                code = code * (hex ? 16 : 10) + (std::isdigit(p[j]) ? p[j] - '0' : std::tolower(p[j]) - 'a' + 10);
            if (j > digits && j < to && p[j] == ';') {
                text += char(code < 0x80 ? code : 0x80);
                i = j + 1;
                continue;
            }
        }
        text += char(p[i++]);
    }
    return text;
}

class NestingScan {
public:
    // The most elements open at once in the content p[0..n), from its own
    // tags and from the entities it references.
    long Content(const unsigned char* p, size_t n, int level) {
        long depth = 0, deepest = 0;
        for (size_t i = 0; i < n;) {
            if (p[i] == '&') {
                size_t end = NameEnd(p, n, i + 1);
                if (end > i + 1 && end < n && p[end] == ';') {
                    auto entity = general_.find(std::string(p + i + 1, p + end));
                    if (entity != general_.end()) deepest = std::max(deepest, depth + Depth(entity->second, level));
                }
                i = std::max(end, i + 1);
            } else if (p[i] != '<' || i + 1 >= n) {
                ++i;
            } else if (StartsWith(p, n, i, "<!--")) {
                i = Past(p, n, i + 4, "-->");
            } else if (StartsWith(p, n, i, "<![CDATA[")) {
                i = Past(p, n, i + 9, "]]>");
            } else if (StartsWith(p, n, i, "<?")) {
                i = Past(p, n, i + 2, "?>");
            } else if (StartsWith(p, n, i, "<!DOCTYPE")) {
                i = Doctype(p, n, i + 9, level);
            } else if (p[i + 1] == '!') {
                i = PastMarkup(p, n, i + 2);
            } else if (p[i + 1] == '/') {
                depth = std::max(depth - 1, 0L);
                i = PastMarkup(p, n, i + 2);
            } else if (NameByte(p[i + 1])) {
                i = PastMarkup(p, n, i + 1);
                deepest = std::max(deepest, depth + 1);
                if (p[i - 1] != '>' || p[i - 2] != '/') ++depth;  // not an empty element's tag
            } else {
                ++i;
            }
        }
        return deepest;
    }

    // The length of p[0..n) as the parser hands it on: each reference to a
    // general entity its scan has read the declaration of becomes that
    // entity's text, references in it put in too; wherever it stands (one in
    // a comment, which the parser leaves as it is, counts all the same). A
    // character beyond ASCII counts `wide` bytes.
    size_t Length(const unsigned char* p, size_t n, int level, size_t wide) {
        size_t length = 0;
        for (size_t i = 0; i < n; ++i) {
            if (p[i] == '&') {
                size_t end = NameEnd(p, n, i + 1);
                auto entity = end > i + 1 && end < n && p[end] == ';' ? general_.find(std::string(p + i + 1, p + end))
                                                                      : general_.end();
                if (entity != general_.end()) {
                    length = Sum(length, Measure(entity->second, level, wide));
                    i = end;
                    continue;
                }
            }
            length = Sum(length, p[i] < 0x80 ? 1 : wide);
        }
        return length;
    }

private:
    // The length of an entity's text, measured once.
    size_t Measure(Entity& entity, int level, size_t wide) {
        if (entity.measured) return entity.length;
        if (entity.measuring || level >= kMostEntityLevels) return kBeyondMeasuring;
        entity.measuring = true;
        entity.length =
            Length(reinterpret_cast<const unsigned char*>(entity.text.data()), entity.text.size(), level + 1, wide);
        entity.measuring = false;
        entity.measured = true;
        return entity.length;
    }

    // How deeply an entity's text nests elements, counted once.
    long Depth(Entity& entity, int level) {
        if (entity.depth >= 0) return entity.depth;
        if (entity.counting || level >= kMostEntityLevels) return kBeyondCounting;
        entity.counting = true;
        entity.depth = std::min(Content(reinterpret_cast<const unsigned char*>(entity.text.data()),
                                        entity.text.size(), level + 1),
                                kBeyondCounting);
        entity.counting = false;
        return entity.depth;
    }

    // Past a DOCTYPE whose name and identifiers begin at `at`, with the
    // entities its internal subset declares.
    size_t Doctype(const unsigned char* p, size_t n, size_t at, int level) {
        for (size_t i = at; i < n;) {
            if (p[i] == '"' || p[i] == '\'') i = ClosingQuote(p, n, i) + 1;
            else if (p[i] == '[') i = Subset(p, n, i + 1, level);
            else if (p[i] == '>') return i + 1;
            else ++i;
        }
        return n;
    }

    // Reads declarations from `at` to the ']' that ends the subset (or to n
    // in a parameter entity's text), and the text of each parameter entity
    // referenced between them (once: an entity's first declaration is the
    // one that holds). The index past the ']'.
    size_t Subset(const unsigned char* p, size_t n, size_t at, int level) {
        for (size_t i = at; i < n;) {
            if (p[i] == ']') {
                return i + 1;
            } else if (StartsWith(p, n, i, "<!--")) {
                i = Past(p, n, i + 4, "-->");
            } else if (StartsWith(p, n, i, "<?")) {
                i = Past(p, n, i + 2, "?>");
            } else if (StartsWith(p, n, i, "<!ENTITY")) {
                i = EntityDeclaration(p, n, i + 8);
            } else if (StartsWith(p, n, i, "<!")) {
                i = PastMarkup(p, n, i + 2);
            } else if (p[i] == '%') {
                size_t end = NameEnd(p, n, i + 1);
                auto entity = parameter_.find(std::string(p + i + 1, p + end));
                if (end < n && p[end] == ';' && entity != parameter_.end() && !entity->second.expanded &&
                    level < kMostEntityLevels) {
                    entity->second.expanded = true;
                    const std::string& text = entity->second.text;
                    Subset(reinterpret_cast<const unsigned char*>(text.data()), text.size(), 0, level + 1);
                }
                i = std::max(end, i + 1);
            } else {
                ++i;
            }
        }
        return n;
    }

    // An entity's declaration, from after "<!ENTITY": a general entity, or
    // with '%' a parameter one, whose value is quoted (one of an external
    // file the image library does not read); the index past its '>'.
    size_t EntityDeclaration(const unsigned char* p, size_t n, size_t at) {
        size_t i = SpaceEnd(p, n, at);
        const bool parameter = i < n && p[i] == '%';
        if (parameter) i = SpaceEnd(p, n, i + 1);
        const size_t name = i;
        i = NameEnd(p, n, i);
        std::string entityName(p + name, p + i);
        i = SpaceEnd(p, n, i);
        if (i < n && (p[i] == '"' || p[i] == '\'')) {
            size_t close = ClosingQuote(p, n, i);
            std::map<std::string, Entity>& table = parameter ? parameter_ : general_;
            if (!entityName.empty() && !table.count(entityName)) table[entityName].text = Replacement(p, i + 1, close);
            i = std::min(close + 1, n);
        }
        return PastMarkup(p, n, i);
    }

    std::map<std::string, Entity> general_, parameter_;
};

}  // namespace

long SvgNesting(const unsigned char* bytes, size_t count) {
    XmlCharacters text(bytes, count);
    return NestingScan().Content(text.data(), text.size(), 0);
}

size_t SvgTextBytes(const unsigned char* bytes, size_t count) {
    XmlCharacters text(bytes, count);
    // A file in UTF-16 is read as UTF-8, up to three bytes for one of its
    // units beyond ASCII; a file in UTF-8 as it is.
    const bool narrowed = text.data() < bytes || text.data() >= bytes + count;
    NestingScan scan;
    scan.Content(text.data(), text.size(), 0);  // reads the entities' declarations
    return scan.Length(text.data(), text.size(), 0, narrowed ? 3 : 1);
}

void RefuseDeepSvgNesting(const unsigned char* bytes, size_t count) {
    RefuseUnreadSvgEncoding(bytes, count);
    long depth = SvgNesting(bytes, count);
    if (depth <= kMostSvgNesting) return;
    const std::string most = std::to_string(kMostSvgNesting);
    if (depth >= kBeyondCounting)
        throw Refusal("the drawing is nested too deeply: its entities nest too deeply to count (at most " + most +
                      " levels of elements)");
    throw Refusal("the drawing is nested too deeply: its elements nest " + std::to_string(depth) +
                  " levels deep (at most " + most + ")");
}
