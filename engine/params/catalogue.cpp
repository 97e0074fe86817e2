/*
 * Gives read access to the parameter catalogue: the whole list, a lookup of one series by its key,
 * and the German display name of each group.
 */
#include "engine/params/catalogue.h"

#include "engine/params/law.h"

namespace engine::params {

std::span<const Series> catalogue() {
    return kCatalogue;
}

// Scans the catalogue from front to back and returns the address of the first series whose key
// matches the text, so keys are expected to be distinct. The pointer stays valid because the
// catalogue is a static array.
const Series* findSeries(std::string_view key) {
    for (const Series& s : kCatalogue) {
        if (s.key == key) {
            return &s;
        }
    }
    return nullptr;
}

std::string_view groupName(Group g) {
    switch (g) {
    case Group::Tariff:
        return "Tarif";
    case Group::Allowances:
        return "Freibeträge";
    case Group::Vorsorgepauschale:
        return "Vorsorgepauschale";
    case Group::Soli:
        return "Solidaritätszuschlag";
    case Group::Church:
        return "Kirchensteuer";
    case Group::Rv:
        return "Rentenversicherung";
    case Group::Av:
        return "Arbeitslosenversicherung";
    case Group::Kv:
        return "Krankenversicherung";
    case Group::Pv:
        return "Pflegeversicherung";
    case Group::Ceilings:
        return "Beitragsbemessungsgrenzen";
    case Group::Marginal:
        return "Geringfügige Beschäftigung und Gleitzone";
    case Group::ChildBenefit:
        return "Kindergeld";
    case Group::FlatTaxes:
        return "Pauschale Steuern";
    }
    return "";
}

} // namespace engine::params
