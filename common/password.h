#pragma once
// The access password of the calculator, key Pass of section "Passwort": a salted slow hash
// (Argon2id) stored by the editor, the legacy ScramblePassword form still accepted and replaced
// by its hash on the first right entry, or empty for no password.

#include "common/ini_file.h"
#include "common/status.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr std::string_view kPasswordSection = "Passwort";
inline constexpr std::string_view kPasswordKey = "Pass";
// The old read buffer of 25 characters cannot hold a hash of about a hundred characters; the
// key is read with this buffer instead. A scrambled value fits either way.
inline constexpr std::size_t kPasswordBufferSize = 256;

// The refusal of a wrong entry (exclamation icon); the two lines are separated by a line break.
inline constexpr std::string_view kPasswordRefusalTitle = "Paßwort erforderlich";
inline constexpr std::string_view kPasswordRefusalLine1 =
    "Sie sind nicht berechtigt, das Programm zu nutzen!";
inline constexpr std::string_view kPasswordRefusalLine2 = "Das Paßwort ist falsch.";

// The cost of the hash. interactive() is what the programs store; minimal() keeps tests fast.
struct PasswordHashCost {
    unsigned long long opsLimit = 0;
    std::size_t memLimit = 0;
    static PasswordHashCost interactive();
    static PasswordHashCost minimal();
};

// The legacy form: each character's Windows-1252 code, at position i counted from 1, combined
// by exclusive-or with i + 6, the results in the same order. Below 32 for any password of up to
// 25 characters, the key keeps a printable character printable, so the result is one line of
// text in the file. Characters without a Windows-1252 code count as "?", as the old conversion
// to ANSI made them. Both programs must use this same routine.
std::string ScramblePassword(std::string_view clearText);

// True for a stored value in the hash form ("$argon2id$…" or "$argon2i$…").
bool isPasswordHash(std::string_view stored);

// Whether a stored hash costs no more than this program ever asks for, with a margin: its
// parameters ($v=19$m=…,t=…,p=1$) are read before the hash is computed, so that a value with an
// absurd cost (t = 2^32 − 1, m = 4 GiB) cannot hang the program or take its memory. A hash
// outside the limits is refused like a wrong password.
bool isHashWithinCostLimits(std::string_view stored);

// The hash to store for clearText; empty when the hash cannot be made (out of memory).
std::optional<std::string> hashPassword(std::string_view clearText,
                                        PasswordHashCost cost = PasswordHashCost::interactive());

enum class PasswordCheck {
    NoPassword, // nothing stored: the program starts without asking
    Accepted,
    Refused,
};

// Checks entry against a stored value of either form, without touching any file. An empty
// entry is refused (the program then ends without a message).
PasswordCheck checkPassword(std::string_view stored, std::string_view entry);

struct PasswordVerification {
    PasswordCheck check = PasswordCheck::Refused;
    bool upgraded = false; // a legacy value was replaced by its hash in the file
    // A failed replacement does not refuse the right password; the message is for the log.
    Status upgrade = Status::success();
};

// The calculator's check at start: checks entry against stored (as ReadStartSettings read it)
// and, when a legacy value accepted it, replaces the value by the hash in one locked write, but
// only if the file still holds that same legacy value.
PasswordVerification verifyAccessPassword(const IniFile& file, std::string_view stored,
                                          std::string_view entry,
                                          PasswordHashCost cost = PasswordHashCost::interactive());

// The editor's store: the hash of clearText, or an empty value (no password) for an empty one.
Status storeAccessPassword(const IniFile& file, std::string_view clearText,
                           PasswordHashCost cost = PasswordHashCost::interactive());

} // namespace common
