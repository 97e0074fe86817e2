// Any bytes as a car file: the reader never crashes, takes all ten fields or none, and what it
// accepts is written and read back unchanged.

#include "profiles/company_car_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const profiles::CompanyCarRead read = profiles::parseCompanyCarFile(bytes);
    if (!read.status.ok()) {
        if (!(read.car == profiles::CompanyCar{}) || read.status.message().empty()) {
            std::abort(); // a refusal takes nothing over and says why
        }
        return 0;
    }
    const profiles::RecordBytes record = profiles::formatCompanyCarFile(read.car);
    if (!record.status.ok()) {
        std::abort(); // an accepted car must be writable
    }
    const profiles::CompanyCarRead again = profiles::parseCompanyCarFile(record.bytes);
    if (!again.status.ok() || !(again.car == read.car)) {
        std::abort();
    }
    return 0;
}
