// The length of a drawing's text as the image library's XML parser hands it
// on, from which the room to read it is reckoned: entities put in wherever
// they are referenced, once each however often, and a file in UTF-16 counted
// as the UTF-8 it becomes.
#include <gtest/gtest.h>

#include <string>

#include "images/svg_nesting.h"

namespace {

const size_t kBeyond = size_t(1) << 60;

std::string Utf16(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) bytes += std::string{char(unit & 0xFF), char(unit >> 8)};
    return bytes;
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(SvgTextBytes, CountsTheTextTheParserHandsOn) {
    const std::string doctype = "<!DOCTYPE s [<!ENTITY a \"" + std::string(1000, 'x') + "\">]>";
    const std::string ofEntities =
        "<!DOCTYPE s [<!ENTITY a \"xxxxxxxxxx\"><!ENTITY b \"" + Repeated("&a;", 10) + "\">]>";
    const struct {
        const char* name;
        std::string bytes;
        size_t expected;
    } cases[] = {
        {"plain", "<s>abc</s>", 10},
        {"utf8_bom_left_out", "\xEF\xBB\xBF<s>\xC3\xA9</s>", 9},
        {"entity_in_text_100_times", doctype + "<s>" + Repeated("&a;", 100) + "</s>",
         doctype.size() + 7 + 100 * 1000},
        {"entity_in_an_attribute", doctype + "<s t=\"&a;&a;\"/>", doctype.size() + 9 + 2 * 1000},
        // (References in a declaration count as put in there too, as if its text.)
        {"entity_of_entities", ofEntities + "<s>&b;&b;</s>", ofEntities.size() + 10 * (10 - 3) + 7 + 2 * 100},
        {"undeclared_entity_as_written", "<s>&z;</s>", 10},
        {"entity_that_loops", "<!DOCTYPE s [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><s>&a;</s>", kBeyond},
        {"utf16_ascii", Utf16(u"<s>abc</s>"), 10},
        {"utf16_beyond_ascii_as_three_bytes", Utf16(u"<s>\u00e9\u4e2d</s>"), 7 + 2 * 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SvgTextBytes(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()), c.expected);
    }
}

}  // namespace
