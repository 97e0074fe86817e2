// Any bytes as a profile file: the reader never crashes; what it accepts is written and read
// back with every stored field unchanged; and the engine takes every accepted profile.

#include "common/number_format.h"
#include "engine/case.h"
#include "profiles/apply_read_profile.h"
#include "profiles/ein_file.h"
#include "profiles/profile_fields.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Bit-exact for numbers, so that a Single that does not come back the same is caught.
bool sameStoredFields(const engine::IncomeProfile& a, const engine::IncomeProfile& b) {
    for (const profiles::ProfileField& f : profiles::profileFields()) {
        if (!f.isStored()) {
            continue;
        }
        if (f.isText() ? f.text(a) != f.text(b) : f.number(a) != f.number(b)) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::Case kNewCase;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const profiles::EinReadResult read = profiles::parseEinFile(bytes, kNewCase.profile());
    if (!read.accepted()) {
        return 0;
    }
    const profiles::EinRecord record =
        profiles::formatEinFile(read.profile, common::NumberFormat::german());
    if (!record.status.ok()) {
        std::abort(); // an accepted profile must be writable
    }
    const profiles::EinReadResult again = profiles::parseEinFile(record.bytes, kNewCase.profile());
    if (again.generation != profiles::FileGeneration::Current ||
        !sameStoredFields(read.profile, again.profile)) {
        std::abort();
    }
    engine::Case opened = kNewCase;
    profiles::applyReadProfile(opened, read.profile);
    return 0;
}
