// The access password: hash form, legacy scrambled form and its replacement, no password.

#include "common/password.h"

#include "common/start_settings.h"
#include "common/tests/test_home.h"
#include "common/text_encoding.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using test::TempHome;

// Every store and verify call in these tests passes this cost.
const PasswordHashCost kFast = PasswordHashCost::minimal();

// The raw stored value of the password key, empty when the file or key is absent.
std::string storedPassword(const IniFile& file) {
    return file.readString(kPasswordSection, kPasswordKey, "", kPasswordBufferSize);
}

// A GEHALTOR.INI as the old editor left it: ANSI text holding the scrambled password.
void writeLegacyFile(const TempHome& home, std::string_view clear) {
    // The scrambled value is converted to Windows-1252 and written with "\r\n" line ends. A line
    // with a Windows-1252 umlaut sits beside it, so the tests also see whether the replacement
    // keeps other ANSI text.
    const std::string scrambled = *utf8ToWindows1252(ScramblePassword(clear));
    test::writeBytes(home.ini(), "[Randeinstellung]\r\nZeile1=Ohne Gew\xE4hr\r\n\r\n[Passwort]\r\n"
                                 "Pass=" +
                                     scrambled + "\r\n");
}

// Scrambling twice gives the clear text back. Every byte of the Windows-1252 form is at least
// 0x20, so no control character such as a line break can split the INI line.
TEST(PasswordTest, ScrambleIsReversibleAndKeepsTheValueOnOneLine) {
    const char* passwords[] = {"Geheim", "Größe€", "0123456789abcdefghijklmn", " !~"};
    for (const char* clear : passwords) {
        SCOPED_TRACE(clear);
        const std::string scrambled = ScramblePassword(clear);
        EXPECT_NE(scrambled, clear);
        EXPECT_EQ(ScramblePassword(scrambled), clear);
        const std::string ansi = *utf8ToWindows1252(scrambled);
        for (const char c : ansi) {
            EXPECT_GE(static_cast<unsigned char>(c), 0x20);
        }
    }
}

// The stored value is a hash that does not contain the clear text, and ReadStartSettings passes it
// on unchanged. Only the exact entry is accepted: another case, a trailing space and an empty
// entry are refused. A hash is never upgraded, and the file keeps its value.
TEST(PasswordTest, AHashIsStoredAndChecked) {
    TempHome home;
    const IniFile file(home.ini());
    ASSERT_TRUE(storeAccessPassword(file, "Geheim", kFast).ok());
    const std::string stored = storedPassword(file);
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_EQ(stored.find("Geheim"), std::string::npos);

    StartSettingsContext context;
    context.programHome = home.path();
    const StartSettingsResult settings = ReadStartSettings(file, context);
    ASSERT_FALSE(settings.error);
    EXPECT_EQ(settings.settings.storedPassword, stored);

    const struct {
        const char* entry;
        PasswordCheck expected;
    } cases[] = {{"Geheim", PasswordCheck::Accepted},
                 {"geheim", PasswordCheck::Refused},
                 {"Geheim ", PasswordCheck::Refused},
                 {"", PasswordCheck::Refused}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const PasswordVerification result = verifyAccessPassword(file, stored, c.entry, kFast);
        EXPECT_EQ(result.check, c.expected);
        EXPECT_FALSE(result.upgraded);
    }
    EXPECT_EQ(storedPassword(file), stored);
}

// A stored hash whose parameters ask for more than the program ever writes is refused before
// any hashing: with t = 2^32 - 1 the check would otherwise run for days, with m = 4 GiB take
// the memory. The right password does not open it.
TEST(PasswordTest, AHashWithAnAbsurdCostIsRefusedWithoutComputingIt) {
    // Everything from "m=" up to the next '$' is swapped out, which builds hashes with other costs
    // while the rest of the string stays.
    const std::string real = *hashPassword("Geheim", kFast);
    const std::size_t begin = real.find("m=");
    const std::size_t end = real.find('$', begin);
    ASSERT_NE(begin, std::string::npos);
    const auto withParameters = [&](std::string_view parameters) {
        return real.substr(0, begin) + std::string(parameters) + real.substr(end);
    };
    ASSERT_EQ(checkPassword(real, "Geheim"), PasswordCheck::Accepted);
    EXPECT_TRUE(isHashWithinCostLimits(real));
    // What the program writes, and the margin above it.
    EXPECT_TRUE(isHashWithinCostLimits(withParameters("m=65536,t=2,p=1")));
    // The accepted limits reach m=262144, t=8, p=1.
    EXPECT_TRUE(isHashWithinCostLimits(withParameters("m=262144,t=8,p=1")));

    // The refused cases are one above a limit (m=262145, t=9), t=0, p=4, a missing p, a leading
    // zero, a number beyond any integer, a negative, and the fields out of order. Each is refused
    // even with the right password.
    const char* refused[] = {
        "m=8,t=4294967295,p=1", "m=4194304,t=1,p=1", "m=262145,t=2,p=1",
        "m=65536,t=9,p=1",      "m=65536,t=0,p=1",   "m=65536,t=2,p=4",
        "m=65536,t=2",          "m=0065536,t=2,p=1", "m=99999999999999999999,t=2,p=1",
        "m=-1,t=2,p=1",         "t=2,m=65536,p=1",
    };
    for (const char* parameters : refused) {
        SCOPED_TRACE(parameters);
        const std::string stored = withParameters(parameters);
        EXPECT_FALSE(isHashWithinCostLimits(stored));
        EXPECT_EQ(checkPassword(stored, "Geheim"), PasswordCheck::Refused);
    }
    // Removing the 5 characters "v=19$" must also refuse the hash.
    std::string withoutVersion = real;
    withoutVersion.erase(withoutVersion.find("v=19$"), 5);
    EXPECT_EQ(checkPassword(withoutVersion, "Geheim"), PasswordCheck::Refused);
}

// A wrong entry leaves the legacy value as it is. The right entry is accepted and replaces the
// value with a hash, and upgrade reports success. The scrambled text then no longer occurs in the
// file bytes, and the ANSI line beside it still reads back. "Größe" covers a legacy value with
// non-ASCII characters.
TEST(PasswordTest, ALegacyValueIsAcceptedAndReplacedByItsHash) {
    const char* passwords[] = {"Geheim", "Größe"};
    for (const char* clear : passwords) {
        SCOPED_TRACE(clear);
        TempHome home;
        writeLegacyFile(home, clear);
        const IniFile file(home.ini());
        const std::string legacy = storedPassword(file);
        ASSERT_FALSE(legacy.empty());
        ASSERT_FALSE(isPasswordHash(legacy));

        const PasswordVerification wrong = verifyAccessPassword(file, legacy, "Falsch", kFast);
        EXPECT_EQ(wrong.check, PasswordCheck::Refused);
        EXPECT_EQ(storedPassword(file), legacy);

        const PasswordVerification right = verifyAccessPassword(file, legacy, clear, kFast);
        EXPECT_EQ(right.check, PasswordCheck::Accepted);
        EXPECT_TRUE(right.upgraded);
        EXPECT_TRUE(right.upgrade.ok());

        const std::string now = storedPassword(file);
        EXPECT_TRUE(isPasswordHash(now));
        EXPECT_EQ(test::readBytes(home.ini()).find(legacy), std::string::npos);
        EXPECT_EQ(file.readString("Randeinstellung", "Zeile1", "", 130), "Ohne Gewähr");
        EXPECT_EQ(checkPassword(now, clear), PasswordCheck::Accepted);
        EXPECT_EQ(checkPassword(now, "Falsch"), PasswordCheck::Refused);
    }
}

// The editor set a new password after the calculator had read the old one: the calculator's
// entry still counts for this start, but the editor's value stays in the file.
TEST(PasswordTest, TheReplacementNeverOverwritesANewerPassword) {
    // The caller passes the legacy value it read before "Neu" was stored. The entry is still
    // checked against that value and accepted, but no replacement happens, because the file now
    // holds a different value.
    TempHome home;
    writeLegacyFile(home, "Alt");
    const IniFile file(home.ini());
    const std::string legacy = storedPassword(file);
    ASSERT_TRUE(storeAccessPassword(file, "Neu", kFast).ok());
    const std::string newer = storedPassword(file);

    const PasswordVerification result = verifyAccessPassword(file, legacy, "Alt", kFast);
    EXPECT_EQ(result.check, PasswordCheck::Accepted);
    EXPECT_FALSE(result.upgraded);
    EXPECT_EQ(storedPassword(file), newer);
}

// Without a file, the stored value is empty and gives NoPassword. Storing "" keeps the key, with
// an empty value, rather than removing it. An empty stored value gives NoPassword whatever is
// entered.
TEST(PasswordTest, AnEmptyValueMeansNoPassword) {
    TempHome home;
    const IniFile file(home.ini());
    EXPECT_EQ(checkPassword(storedPassword(file), ""), PasswordCheck::NoPassword);
    ASSERT_TRUE(storeAccessPassword(file, "Geheim", kFast).ok());
    ASSERT_TRUE(storeAccessPassword(file, "", kFast).ok());
    EXPECT_EQ(storedPassword(file), "");
    EXPECT_TRUE(file.load().document.containsKey(kPasswordSection, kPasswordKey));
    const PasswordVerification result = verifyAccessPassword(file, "", "egal", kFast);
    EXPECT_EQ(result.check, PasswordCheck::NoPassword);
}

} // namespace
} // namespace common
