#pragma once
// The car file "*.ato" of the company-car calculator: one record of ten fields. Entries are kept
// as the texts their boxes show; the three rule boxes are Booleans written as #TRUE#/#FALSE#,
// the two driver flags integers written as -1 (driver) and 0.

#include "common/status.h"
#include "profiles/record_file.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace profiles {

// The "1,5%" box and the further benefit are not part of a car and so not stored.
struct CompanyCar {
    std::string registration;
    std::string listPrice;
    bool tripsToWork = false;     // 0,03 % per km for trips between home and work
    bool familyHomeTrips = false; // 0,002 % per km and trip under a double household
    bool privateUse = false;      // 1 % rule
    std::string distanceToWork;
    std::string familyTripDistance;
    std::string familyTripsPerMonth;
    bool driverToWork = false; // a driver raises the distance's factor to 1.5
    bool driverFamilyTrips = false;

    bool operator==(const CompanyCar&) const = default;
};

inline constexpr std::size_t kCompanyCarFieldCount = 10;

const RecordLayout& companyCarLayout();

struct CompanyCarRead {
    common::Status status = common::Status::success(); // failure: nothing was taken over
    CompanyCar car;                                    // empty on failure
};

CompanyCarRead parseCompanyCarFile(std::string_view bytes);
CompanyCarRead readCompanyCarFile(const std::filesystem::path& path);

RecordBytes formatCompanyCarFile(const CompanyCar& car);
// Creates or replaces path atomically; on failure the old file is as it was.
common::Status writeCompanyCarFile(const std::filesystem::path& path, const CompanyCar& car);

} // namespace profiles
