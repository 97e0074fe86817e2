// The INI rules the settings were made for: defaults, read buffers, names without case, writes
// that touch one line.

#include "common/ini_document.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace common {
namespace {

// Describes one read: the file bytes, the section and key looked up, and the default returned when
// they are missing.
struct ReadCase {
    const char* name;
    std::string_view text;
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;
    // Buffer size in characters: it holds at most buffer minus one, so 0 and 1 both give an empty
    // result, whatever the default.
    std::size_t buffer;
    std::string_view expected;
};

// Each case parses its own document. For example, "3487,50" under buffer 7 keeps six characters,
// "3487,5", and "äöüßxyz" under buffer 5 keeps four characters, which are eight bytes in UTF-8.
TEST(IniDocumentTest, ReadsLikeTheProfileStringService) {
    const ReadCase cases[] = {
        {"empty text gives the default", "", "A", "k", "def", 10, "def"},
        {"missing section gives the default", "[B]\nk=1\n", "A", "k", "def", 10, "def"},
        {"missing key gives the default", "[A]\nj=1\n", "A", "k", "def", 10, "def"},
        {"names compare without case", "[rANDeinstellung]\nOBEN=7\n", "Randeinstellung", "oben",
         "5", 5, "7"},
        {"umlauts compare without case", "[KRANKENKASSENBEITRÄGE]\nKASSE1=AOK\n",
         "Krankenkassenbeiträge", "Kasse1", "", 40, "AOK"},
        {"blanks around names and value go", "  [ A ]  \n  k  =  v w  \n", "A", "k", "", 10, "v w"},
        {"an existing empty value is empty, not the default", "[A]\nk=\n", "A", "k", "def", 10, ""},
        {"the buffer holds n - 1 characters", "[A]\nKVA=3487,50\n", "A", "KVA", "", 7, "3487,5"},
        {"the cut counts characters, not bytes", "[A]\nk=äöüßxyz\n", "A", "k", "", 5, "äöüß"},
        {"the default is cut as well", "", "A", "k", "abcdef", 4, "abc"},
        {"buffer 1 holds nothing", "[A]\nk=v\n", "A", "k", "d", 1, ""},
        {"buffer 0 holds nothing", "[A]\nk=v\n", "A", "k", "d", 0, ""},
        {"matching quotes are dropped", "[A]\nk=\"Firma X\"\n", "A", "k", "", 65, "Firma X"},
        {"unmatched quotes stay", "[A]\nk=\"Firma X\n", "A", "k", "", 65, "\"Firma X"},
        {"only the first equals sign separates", "[A]\nk=a=b\n", "A", "k", "", 10, "a=b"},
        {"the first section of a name counts", "[A]\nj=1\n[a]\nk=2\n", "A", "k", "d", 10, "d"},
        {"the first key of a name counts", "[A]\nk=1\nK=2\n", "A", "k", "", 10, "1"},
        {"a comment line is no key", "[A]\n;k=1\n", "A", "k", "d", 10, "d"},
        {"a header without bracket is no header", "[A]\n[B\nk=1\n", "A", "k", "", 10, "1"},
        {"keys before any section belong to none", "k=1\n[A]\n", "A", "k", "d", 10, "d"},
        {"CR LF line ends", "[A]\r\nk=1\r\nj=2\r\n", "A", "j", "", 10, "2"},
        {"last line without line break", "[A]\nk=1", "A", "k", "", 10, "1"},
    };
    // SCOPED_TRACE names the failing case, since the whole table is checked in one test.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IniDocument document = IniDocument::fromBytes(c.text);
        EXPECT_EQ(document.readString(c.section, c.key, c.defaultValue, c.buffer), c.expected);
    }
}

// Describes one write: the whole text before, the entry written, and the exact bytes expected
// after.
struct WriteCase {
    const char* name;
    std::string_view before;
    std::string_view section;
    std::string_view key;
    std::string_view value;
    std::string_view after;
};

// Besides the exact bytes, each written value must read back. Buffer 100 is wide enough for every
// value here.
TEST(IniDocumentTest, WriteChangesOnlyWhatItMust) {
    // In the second case "Zeichen = 0   " becomes "Zeichen = -1": the key's spelling and the
    // blanks around the equals sign stay, and the trailing blanks go.
    const WriteCase cases[] = {
        {"creates section and key in an empty file", "", "Warnungen", "Zeichen", "-1",
         "[Warnungen]\nZeichen=-1\n"},
        {"replaces the value and keeps the key's spelling and every other line",
         "; Kommentar\n[warnungen]\nWARNEN=0\nZeichen = 0   \nAG=1\n", "Warnungen", "zeichen", "-1",
         "; Kommentar\n[warnungen]\nWARNEN=0\nZeichen = -1\nAG=1\n"},
        {"adds a key after the section's last line, before the blank line",
         "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3", "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        {"adds a key right after a header", "[A]\n[B]\n", "A", "k", "v", "[A]\nk=v\n[B]\n"},
        {"adds a new section after a blank line", "[A]\nx=1\n", "B", "k", "v",
         "[A]\nx=1\n\n[B]\nk=v\n"},
        {"completes a last line without line break", "[A]\nx=1", "A", "k", "v", "[A]\nx=1\nk=v\n"},
        {"new lines follow the file's CR LF", "[A]\r\nx=1\r\n", "B", "k", "v",
         "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"an empty value is written as such", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
        {"writes into the first section of the name", "[A]\nx=1\n[A]\nk=2\n", "A", "k", "3",
         "[A]\nx=1\nk=3\n[A]\nk=2\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument document = IniDocument::fromBytes(c.before);
        ASSERT_TRUE(document.writeString(c.section, c.key, c.value).ok());
        EXPECT_EQ(document.toBytes(), c.after);
        // A default of "default" would show if the written key could not be found again.
        EXPECT_EQ(document.readString(c.section, c.key, "default", 100), c.value);
    }
}

// Each case starts from "[A]\nk=1\n" and must fail with the bytes untouched, so a refused write
// changes nothing.
TEST(IniDocumentTest, RefusesWhatCannotBeOneLine) {
    const struct {
        const char* name;
        std::string_view section;
        std::string_view key;
        std::string_view value;
    } cases[] = {
        {"line break in the value", "A", "k", "a\nb"},
        {"carriage return in the value", "A", "k", "a\rb"},
        {"equals sign in the key", "A", "k=x", "v"},
        {"key that would read as a comment", "A", ";k", "v"},
        {"closing bracket in the section", "A]", "k", "v"},
        {"empty key", "A", "", "v"},
        {"blanks around the key", "A", " k", "v"},
        {"value that is no UTF-8", "A", "k", "\xE4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument document = IniDocument::fromBytes("[A]\nk=1\n");
        EXPECT_FALSE(document.writeString(c.section, c.key, c.value).ok());
        EXPECT_EQ(document.toBytes(), "[A]\nk=1\n");
    }
}

// The lone byte 0xE4 is not valid UTF-8, so the whole text is taken as Windows-1252. After the
// write the bytes come out as UTF-8, the old line included, with CR LF kept.
TEST(IniDocumentTest, ReadsWindows1252AndWritesUtf8) {
    // "[Starteinstellungen]\r\nKinderfreibeträge=1,5\r\n" as the old programs wrote it.
    IniDocument document =
        IniDocument::fromBytes("[Starteinstellungen]\r\nKinderfreibetr\xE4ge=1,5\r\n");
    EXPECT_EQ(document.sourceEncoding(), TextEncoding::Windows1252);
    // The key is found with its umlaut in another case, and buffer 5 is enough for the three
    // characters of "1,5".
    EXPECT_EQ(document.readString("Starteinstellungen", "KINDERFREIBETRÄGE", "0", 5), "1,5");
    ASSERT_TRUE(document.writeString("Starteinstellungen", "Steuerklasse", "1").ok());
    // The new key lands after the last line of its section and follows the file's CR LF.
    EXPECT_EQ(document.toBytes(),
              "[Starteinstellungen]\r\nKinderfreibeträge=1,5\r\nSteuerklasse=1\r\n");
}

// The byte order mark does not hide the first header and is written back in front of the text.
TEST(IniDocumentTest, KeepsAByteOrderMark) {
    IniDocument document = IniDocument::fromBytes("\xEF\xBB\xBF[A]\nk=1\n");
    EXPECT_EQ(document.readString("A", "k", "", 10), "1");
    ASSERT_TRUE(document.writeString("A", "k", "2").ok());
    // Only k's value changes; the mark and the LF line ends stay.
    EXPECT_EQ(document.toBytes(), "\xEF\xBB\xBF[A]\nk=2\n");
}

} // namespace
} // namespace common
