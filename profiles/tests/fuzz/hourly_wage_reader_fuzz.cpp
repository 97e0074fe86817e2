// Any bytes as an hourly-wage table file: the reader never crashes, takes all 73 fields or none,
// and what it accepts is written and read back unchanged.

#include "profiles/hourly_wage_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const profiles::HourlyWageRead read = profiles::parseHourlyWageFile(bytes);
    if (!read.status.ok()) {
        if (!(read.table == profiles::HourlyWageTable{}) || read.status.message().empty()) {
            std::abort(); // a refusal takes nothing over and says why
        }
        return 0;
    }
    const profiles::RecordBytes record = profiles::formatHourlyWageFile(read.table);
    if (!record.status.ok()) {
        std::abort(); // an accepted table must be writable
    }
    const profiles::HourlyWageRead again = profiles::parseHourlyWageFile(record.bytes);
    if (!again.status.ok() || !(again.table == read.table)) {
        std::abort();
    }
    return 0;
}
