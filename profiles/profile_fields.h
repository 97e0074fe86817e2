#pragma once
// The field table of IncomeProfile: every field by its name and kind, with the means to read it
// as a number or a text and to set it from one. The stored fields stand first, in the order of
// the profile file; the fields held only with the case follow.

#include "engine/income_profile.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

namespace profiles {

// The kinds in the order of the alternatives of FieldMember.
enum class FieldKind { Money, Float, Double, Int, Bool, Text, CalcYear, Deduction2Type };

using FieldMember =
    std::variant<engine::Money engine::IncomeProfile::*, float engine::IncomeProfile::*,
                 double engine::IncomeProfile::*, int engine::IncomeProfile::*,
                 bool engine::IncomeProfile::*, std::string engine::IncomeProfile::*,
                 engine::CalcYear engine::IncomeProfile::*,
                 engine::Deduction2Type engine::IncomeProfile::*>;

enum class SetStatus {
    Ok,
    WrongKind,  // a number for a text field or a text for a number field
    NotFinite,  // NaN or infinity never becomes a profile value
    NotWhole,   // a fraction for a whole-number field
    OutOfRange, // outside [min, max]; flags take 0, 1 and the file's −1
};

struct ProfileField {
    std::string_view name; // exactly the member name
    int position;          // place in the profile file, 1–89; 0 = held with the case only
    FieldMember member;
    // Accepted numbers: whole-number fields keep to the Int16 of the file unless the field is
    // an index or a choice with fewer values, where a value beyond them would reach past the
    // engine's tables. CalcYear takes the year code (92–105) as the file stores it.
    double min;
    double max;
    // The number a set flag is written as: 1, or −1 (True) where the file keeps the state of a
    // check box as the control reports it. Readers take any value but 0 as set.
    int storedTrue = 1;

    FieldKind kind() const { return static_cast<FieldKind>(member.index()); }
    bool isStored() const { return position > 0; }
    bool isText() const { return kind() == FieldKind::Text; }

    // The value as a number: amounts and rates as they are, flags 1 or 0, the year as its code,
    // the kind of adjustment 2 as its number. A text field yields 0.
    double number(const engine::IncomeProfile& profile) const;
    // The value of a text field; a number field yields "".
    std::string_view text(const engine::IncomeProfile& profile) const;

    SetStatus setNumber(engine::IncomeProfile& profile, double value) const;
    SetStatus setText(engine::IncomeProfile& profile, std::string_view value) const;

    constexpr ProfileField within(double lowest, double highest) const {
        ProfileField f = *this;
        f.min = lowest;
        f.max = highest;
        return f;
    }
    constexpr ProfileField storedTrueAs(int value) const {
        ProfileField f = *this;
        f.storedTrue = value;
        return f;
    }
};

inline constexpr std::size_t kStoredFieldCount = 89;

// Every field: the stored ones in file order, then those held with the case only.
std::span<const ProfileField> profileFields();

// The field of that exact (case-sensitive) name, or nullptr.
const ProfileField* findProfileField(std::string_view name);

} // namespace profiles
