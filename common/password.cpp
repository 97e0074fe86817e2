/*
 * Checks and stores the access password, either as an Argon2 hash string verified through
 * libsodium or in the legacy scrambled form. checkPassword picks the form by prefix. For hashes it
 * first parses the cost parameters with takeNumber and take, and refuses any value over the limits
 * before hashing. verifyAccessPassword replaces an accepted legacy value: it hashes outside the
 * lock, then writes inside update() only if the file still holds the same value. sodium_init runs
 * once and its result is cached.
 */
#include "common/password.h"

#include "common/text_encoding.h"

#include <sodium.h>

namespace common {

namespace {

bool sodiumReady() {
    // A function-local static is initialised once, thread-safe by the language rules. A failed
    // sodium_init is therefore never retried, and every later call reports false.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The parameters this program writes are libsodium's interactive ones: 64 MiB and 2 passes for
// Argon2id (32 MiB and 4 passes for Argon2i). Four times that still verifies in about a second.
constexpr unsigned long long kMaxMemoryKiB = 4ull * 64 * 1024;
constexpr unsigned long long kMaxPasses = 8;

// A decimal number of at most nine digits at the start of text, with no sign or leading zero;
// the digits are consumed.
std::optional<unsigned long long> takeNumber(std::string_view& text) {
    std::size_t n = 0;
    // At most ten digits are scanned, so a tenth digit is seen and refused. Nine digits (at most
    // 999999999) cannot overflow.
    while (n < text.size() && n < 10 && text[n] >= '0' && text[n] <= '9') {
        ++n;
    }
    // A lone "0" is accepted while "01" is refused. Example: "65536,t=2" gives 65536 and leaves
    // ",t=2".
    if (n == 0 || n > 9 || (n > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    unsigned long long value = 0;
    for (std::size_t i = 0; i < n; ++i) {
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    // Digits are consumed only on success; on failure text is left unchanged.
    text.remove_prefix(n);
    return value;
}

bool take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) {
        return false;
    }
    // Nothing is consumed on a mismatch, so the caller may try another prefix on the same text.
    text.remove_prefix(expected.size());
    return true;
}

} // namespace

bool isHashWithinCostLimits(std::string_view stored) {
    // The argon2id attempt consumes nothing when it fails, so the argon2i check sees the whole
    // string.
    if (!take(stored, "$argon2id$") && !take(stored, "$argon2i$")) {
        return false;
    }
    // Only version 19 with memory given first is accepted.
    if (!take(stored, "v=19$m=")) {
        return false;
    }
    const std::optional<unsigned long long> memory = takeNumber(stored);
    if (!memory || !take(stored, ",t=")) {
        return false;
    }
    const std::optional<unsigned long long> passes = takeNumber(stored);
    if (!passes || !take(stored, ",p=")) {
        return false;
    }
    const std::optional<unsigned long long> lanes = takeNumber(stored);
    // Example: "$argon2id$v=19$m=65536,t=2,p=1$…" passes: 65536 ≤ 262144, 2 passes lie within 1…8,
    // and there is one lane.
    if (!lanes || !take(stored, "$")) {
        return false;
    }
    // Salt and hash follow; libsodium checks their form.
    return *memory <= kMaxMemoryKiB && *passes >= 1 && *passes <= kMaxPasses && *lanes == 1;
}

PasswordHashCost PasswordHashCost::interactive() {
    return PasswordHashCost{crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE};
}

PasswordHashCost PasswordHashCost::minimal() {
    return PasswordHashCost{crypto_pwhash_argon2id_OPSLIMIT_MIN,
                            crypto_pwhash_argon2id_MEMLIMIT_MIN};
}

std::string ScramblePassword(std::string_view clearText) {
    std::string scrambled;
    std::size_t position = 0;
    // Walks one UTF-8 character at a time, so position counts characters, not bytes.
    while (!clearText.empty()) {
        const std::string_view character = utf8Prefix(clearText, 1);
        clearText.remove_prefix(character.size());
        ++position;
        const std::optional<std::string> ansi = utf8ToWindows1252(character);
        const unsigned char code = ansi ? static_cast<unsigned char>(ansi->front()) : '?';
        // The key is position + 6 kept to one byte. Example: "A" (0x41) at position 1 gives 0x41 ^
        // 0x07 = 0x46, "F".
        const auto key = static_cast<unsigned char>((position + 6) & 0xFF);
        scrambled += static_cast<char>(code ^ key);
    }
    // The file holds the scrambled codes as Windows-1252 characters; compare in that form.
    return windows1252ToUtf8(scrambled);
}

bool isPasswordHash(std::string_view stored) {
    return stored.starts_with("$argon2id$") || stored.starts_with("$argon2i$");
}

std::optional<std::string> hashPassword(std::string_view clearText, PasswordHashCost cost) {
    if (!sodiumReady()) {
        return std::nullopt;
    }
    // The buffer is zeroed and receives a NUL-terminated string, which std::string(hash) copies up
    // to the NUL.
    char hash[crypto_pwhash_argon2id_STRBYTES] = {};
    // Any nonzero result, for instance when memory runs out, becomes nullopt.
    if (crypto_pwhash_argon2id_str(hash, clearText.data(), clearText.size(), cost.opsLimit,
                                   cost.memLimit) != 0) {
        return std::nullopt;
    }
    return std::string(hash);
}

PasswordCheck checkPassword(std::string_view stored, std::string_view entry) {
    // An empty stored value means no password, whatever was entered.
    if (stored.empty()) {
        return PasswordCheck::NoPassword;
    }
    if (entry.empty()) {
        return PasswordCheck::Refused;
    }
    if (isPasswordHash(stored)) {
        // A value this long would not fit the buffer the key is read with. The cost check keeps
        // absurd parameters from ever reaching the hash function.
        if (!sodiumReady() || stored.size() >= kPasswordBufferSize ||
            !isHashWithinCostLimits(stored)) {
            return PasswordCheck::Refused;
        }
        // crypto_pwhash_str_verify needs a NUL-terminated string, and a string_view need not end
        // in one, so the value is copied.
        const std::string terminated(stored);
        return crypto_pwhash_str_verify(terminated.c_str(), entry.data(), entry.size()) == 0
                   ? PasswordCheck::Accepted
                   : PasswordCheck::Refused;
    }
    const std::string scrambled = ScramblePassword(entry);
    // sodium_memcmp compares in constant time but needs two buffers of equal length, hence the
    // size check first; it also needs libsodium initialised.
    if (scrambled.size() != stored.size() || !sodiumReady()) {
        return PasswordCheck::Refused;
    }
    return sodium_memcmp(scrambled.data(), stored.data(), stored.size()) == 0
               ? PasswordCheck::Accepted
               : PasswordCheck::Refused;
}

PasswordVerification verifyAccessPassword(const IniFile& file, std::string_view stored,
                                          std::string_view entry, PasswordHashCost cost) {
    PasswordVerification result;
    result.check = checkPassword(stored, entry);
    // Only an accepted legacy value is replaced. Refused, NoPassword and hash values are returned
    // unchanged.
    if (result.check != PasswordCheck::Accepted || isPasswordHash(stored)) {
        return result;
    }
    // The slow hash is made before the lock is taken, so the other program never waits for it.
    const std::optional<std::string> hash = hashPassword(entry, cost);
    if (!hash) {
        result.upgrade = Status::failure("Das Paßwort konnte nicht verschlüsselt werden.");
        return result;
    }
    bool written = false;
    // If the file changed meanwhile, the change leaves the text as it was. update() then writes
    // nothing and written stays false.
    result.upgrade = file.update([&](IniDocument& document) {
        const std::string current =
            document.readString(kPasswordSection, kPasswordKey, "", kPasswordBufferSize);
        if (current != stored) {
            return Status::success(); // the editor has set another password meanwhile
        }
        written = true;
        return document.writeString(kPasswordSection, kPasswordKey, *hash);
    });
    // upgraded needs both the write attempt and its success; a value the editor changed meanwhile
    // gives false with a success status.
    result.upgraded = written && result.upgrade.ok();
    return result;
}

Status storeAccessPassword(const IniFile& file, std::string_view clearText, PasswordHashCost cost) {
    if (clearText.empty()) {
        // An empty password stores an empty value (no password) and skips the hash.
        return file.writeString(kPasswordSection, kPasswordKey, "");
    }
    const std::optional<std::string> hash = hashPassword(clearText, cost);
    if (!hash) {
        return Status::failure("Das Paßwort konnte nicht verschlüsselt werden.");
    }
    return file.writeString(kPasswordSection, kPasswordKey, *hash);
}

} // namespace common
