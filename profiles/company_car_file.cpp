/*
 * Describes the ten-field car record and converts between CompanyCar and the generic record values
 * that the record-file functions read and write. The array kFields fixes each field's position,
 * kind and Boolean spelling. toValues and fromRead use the same positions, so a field added or
 * moved must change all three together. Parsing and reading return through fromRead, formatting
 * and writing start from toValues, and all of them use the one kLayout.
 */
#include "profiles/company_car_file.h"

#include <array>
#include <utility>
#include <vector>

namespace profiles {

namespace {

using Kind = RecordFieldKind;

// The two driver flags use the integer Boolean form and the three rule boxes the literal one. The
// Number fields keep the box texts as strings, as CompanyCar stores them.
constexpr std::array<RecordField, kCompanyCarFieldCount> kFields = {{
    {"Auto-Kennzeichen", Kind::Text, BooleanForm::Literal},
    {"Bruttolistenpreis", Kind::Number, BooleanForm::Literal},
    {"täglich zur Arbeitsstelle (0,03%)", Kind::Boolean, BooleanForm::Literal},
    {"Familienheimfahrten (0,002%)", Kind::Boolean, BooleanForm::Literal},
    {"alle privaten Fahrten (1%)", Kind::Boolean, BooleanForm::Literal},
    {"Entfernung zur Arbeitsstelle", Kind::Number, BooleanForm::Literal},
    {"Entfernung der Familienheimfahrten", Kind::Number, BooleanForm::Literal},
    {"Heimfahrten pro Monat", Kind::Number, BooleanForm::Literal},
    {"Fahrer zur Arbeitsstelle", Kind::Boolean, BooleanForm::Integer},
    {"Fahrer bei Familienheimfahrten", Kind::Boolean, BooleanForm::Integer},
}};

constexpr RecordLayout kLayout{"Auto-Datei", kFields};

std::vector<RecordValue> toValues(const CompanyCar& car) {
    return {car.registration, car.listPrice,        car.tripsToWork,        car.familyHomeTrips,
            car.privateUse,   car.distanceToWork,   car.familyTripDistance, car.familyTripsPerMonth,
            car.driverToWork, car.driverFamilyTrips};
}

// On a failed status the car stays default-constructed. On success each value is taken by its
// index, using the variant alternative that its kind in kFields gives, and strings are moved out
// of the read result.
CompanyCarRead fromRead(RecordReadResult read) {
    CompanyCarRead result;
    result.status = std::move(read.status);
    if (!result.status) {
        return result;
    }
    auto& v = read.values;
    CompanyCar& car = result.car;
    car.registration = std::get<std::string>(std::move(v[0]));
    car.listPrice = std::get<std::string>(std::move(v[1]));
    car.tripsToWork = std::get<bool>(v[2]);
    car.familyHomeTrips = std::get<bool>(v[3]);
    car.privateUse = std::get<bool>(v[4]);
    car.distanceToWork = std::get<std::string>(std::move(v[5]));
    car.familyTripDistance = std::get<std::string>(std::move(v[6]));
    car.familyTripsPerMonth = std::get<std::string>(std::move(v[7]));
    car.driverToWork = std::get<bool>(v[8]);
    car.driverFamilyTrips = std::get<bool>(v[9]);
    return result;
}

} // namespace

const RecordLayout& companyCarLayout() {
    return kLayout;
}

CompanyCarRead parseCompanyCarFile(std::string_view bytes) {
    return fromRead(parseRecord(bytes, kLayout));
}

CompanyCarRead readCompanyCarFile(const std::filesystem::path& path) {
    return fromRead(readRecordFile(path, kLayout));
}

RecordBytes formatCompanyCarFile(const CompanyCar& car) {
    return formatRecord(toValues(car), kLayout);
}

common::Status writeCompanyCarFile(const std::filesystem::path& path, const CompanyCar& car) {
    return writeRecordFile(path, toValues(car), kLayout);
}

} // namespace profiles
