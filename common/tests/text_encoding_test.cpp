// Encodings at the file edge and the character-wise helpers.

#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

// All 255 non-zero bytes must become valid UTF-8 and convert back unchanged. This includes the
// five codes that Windows-1252 leaves open, which survive only because they map to C1 controls.
TEST(TextEncodingTest, EveryWindows1252ByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = windows1252ToUtf8(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(utf8ToWindows1252(utf8), all);
    // Per the table, 0x80 becomes € and 0x9F becomes Ÿ, while 0xE4 passes through as Latin-1 ä.
    EXPECT_EQ(windows1252ToUtf8("\x80\xE4\x9F"), "€äŸ");
}

// The whole file falls back to Windows-1252 as soon as any sequence is invalid UTF-8. For example,
// the surrogate bytes ED A0 80 become í, a no-break space and €.
TEST(TextEncodingTest, DecidesTheEncodingPerFile) {
    const struct {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        std::string text;
    } cases[] = {
        {"ASCII is UTF-8", "[A]\n", TextEncoding::Utf8, "[A]\n"},
        {"UTF-8 umlauts", "Beiträge", TextEncoding::Utf8, "Beiträge"},
        {"a byte-order mark is dropped", "\xEF\xBB\xBFx", TextEncoding::Utf8, "x"},
        {"Windows-1252 umlauts", "Beitr\xE4ge", TextEncoding::Windows1252, "Beiträge"},
        {"an overlong form is no UTF-8", "\xC0\xAF", TextEncoding::Windows1252, "À¯"},
        {"a surrogate is no UTF-8", "\xED\xA0\x80", TextEncoding::Windows1252, "í\xC2\xA0€"},
        {"a cut sequence is no UTF-8", "a\xE2\x82", TextEncoding::Windows1252, "aâ‚"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText decoded = decodeSettingsText(c.bytes);
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_EQ(decoded.text, c.text);
    }
}

// Folding covers ASCII, Latin-1 letters and Š Œ Ž Ÿ. ß has no single-character partner, so
// "Straße" and "STRASSE" differ. × and ÷ never fold onto each other, and "KVA" is only a prefix of
// "KVAB", so those two differ as well.
TEST(TextEncodingTest, ComparesNamesWithoutCase) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"Kinderfreibeträge", "KINDERFREIBETRÄGE", true},
        {"Erläuterungszeile", "erläuterungszeile", true},
        {"ŠŒŽŸ", "šœžÿ", true},
        {"Beiträge", "Beitrage", false},
        {"Straße", "STRASSE", false},
        {"KVA", "KVAB", false},
        {"×", "÷", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(equalsIgnoringCase(c.a, c.b), c.equal);
    }
}

TEST(TextEncodingTest, CountsCharactersNotBytes) {
    // Two spaces plus the three-byte € make 5 bytes but 3 characters.
    EXPECT_EQ(utf8Length("  €"), 3u);
    EXPECT_EQ(utf8Prefix("äöü", 2), "äö");
    // Asking for more characters than the text has returns the whole text.
    EXPECT_EQ(utf8Prefix("ab", 5), "ab");
    // Malformed input never reads past its end.
    EXPECT_EQ(utf8Length("\xE2\x82"), 2u);
}

} // namespace
} // namespace common
