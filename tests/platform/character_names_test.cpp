// How a character of an author's UTF-8 text is named in a diagnostic: a well-formed one as
// itself with its code point, anything else as its bytes, never as a character it is not.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/gbk_text.h"

namespace {

TEST(CharacterNames, OnlyWellFormedUtf8IsNamedAsACharacter) {
    const struct {
        const char* what;
        std::string text;
        size_t length;     // of the well-formed character at offset 0, 0 for none
        std::string name;  // as a diagnostic names it
    } cases[] = {
        {"a Chinese character", "\xE4\xB8\xA4", 3, "'\xE4\xB8\xA4' (U+4E24)"},
        {"an emoji", "\xF0\x9F\x98\x80", 4, "'\xF0\x9F\x98\x80' (U+1F600)"},
        {"a two-byte letter", "\xC3\xA9", 2, "'\xC3\xA9' (U+00E9)"},
        {"a lead byte before ASCII", "\xC3(", 0, "byte 0xC3"},
        {"a sequence broken off by the end", "\xF0\x9F\x98", 0, "byte sequence 0xF0 0x9F 0x98"},
        {"a sequence broken off by ASCII", "\xE4\xB8x", 0, "byte sequence 0xE4 0xB8"},
        {"an over-long form of '/'", "\xC0\xAF", 0, "byte sequence 0xC0 0xAF"},
        {"an over-long three-byte form", "\xE0\x80\x80", 0, "byte sequence 0xE0 0x80 0x80"},
        {"a surrogate", "\xED\xA0\x80", 0, "byte sequence 0xED 0xA0 0x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0, "byte sequence 0xF4 0x90 0x80 0x80"},
        {"a continuation byte alone", "\x80x", 0, "byte 0x80"},
        {"a byte no UTF-8 uses", "\xFF", 0, "byte 0xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::wellFormedUtf8(c.text, 0), c.length) << c.what;
        EXPECT_EQ(platform::describeCharacter(c.text, 0), c.name) << c.what;
    }
    EXPECT_EQ(platform::wellFormedUtf8("a", 0), 1u);
    EXPECT_EQ(platform::wellFormedUtf8("a", 1), 0u);
}

}  // namespace
