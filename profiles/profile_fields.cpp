/*
 * Builds at compile time a table of every IncomeProfile field as a ProfileField, plus an index of
 * that table sorted by name. Each entry holds a pointer to its member inside a variant, and the
 * variant's alternative gives the field's kind. Each entry takes its default accepted range from
 * DefaultRange of its member type; a few entries narrow that range with within() or change the
 * number a set flag is written as with storedTrueAs(). number() and text() read a member through
 * its pointer. setNumber() checks kind, finiteness, wholeness and range before it writes anything,
 * so a refused value leaves the profile untouched; findProfileField() binary-searches the name
 * index.
 */
#include "profiles/profile_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace profiles {

namespace {

using engine::IncomeProfile;

// Default accepted [min, max] for each member type, held as doubles so that setNumber can test any
// input against one pair; field() copies them into each entry.
template <typename T> struct DefaultRange;
template <> struct DefaultRange<engine::Money> {
    // Beyond this an amount could not be held in ten-thousandths.
    static constexpr double max =
        static_cast<double>(engine::Money::kMaxUnits / engine::Money::kScale);
    // Symmetric, so a negative amount is accepted down to the same magnitude as the largest
    // positive one.
    static constexpr double min = -max;
};
template <> struct DefaultRange<float> {
    // Keeps every accepted value within what a float can hold before the narrowing cast in
    // setNumber.
    static constexpr double max = std::numeric_limits<float>::max();
    static constexpr double min = -max;
};
template <> struct DefaultRange<double> {
    // Every finite double passes; NaN and infinity are refused earlier, by the isfinite check.
    static constexpr double max = std::numeric_limits<double>::max();
    static constexpr double min = -max;
};
template <> struct DefaultRange<int> {
    // Whole-number fields keep to the 16-bit range, -32768 to 32767, even though the member is an
    // int.
    static constexpr double min = std::numeric_limits<std::int16_t>::min();
    static constexpr double max = std::numeric_limits<std::int16_t>::max();
};
// Accepts 0, 1 and -1; setNumber turns any nonzero value into true, so both written forms of True
// read back as set.
template <> struct DefaultRange<bool> {
    static constexpr double min = -1; // the file's True
    static constexpr double max = 1;
};
// Text fields never reach the range check because setNumber refuses them first; the zeros only
// fill the pair.
template <> struct DefaultRange<std::string> {
    static constexpr double min = 0;
    static constexpr double max = 0;
};
// Year codes from 92 up to the engine's last code; setNumber hands the code itself to CalcYear.
template <> struct DefaultRange<engine::CalcYear> {
    static constexpr double min = 92;
    static constexpr double max = engine::CalcYear::kLastCode;
};
// Numbers from 0 up to that of Pensionsfonds, so the cast in setNumber only ever yields an
// enumerator in that span.
template <> struct DefaultRange<engine::Deduction2Type> {
    static constexpr double min = 0;
    static constexpr double max = static_cast<int>(engine::Deduction2Type::Pensionsfonds);
};

// The member pointer's type picks the FieldMember alternative, and kind() later reads the kind
// back from the variant index. The trailing 1 is storedTrue, the default written form of a set
// flag.
template <typename T>
constexpr ProfileField field(std::string_view name, int position, T IncomeProfile::*member) {
    return ProfileField{
        name, position, FieldMember{member}, DefaultRange<T>::min, DefaultRange<T>::max, 1};
}

// The name is spelled once, as the member, so the two can never drift apart.
#define GEHALTOR_FIELD(member, position) field(#member, position, &IncomeProfile::member)

// Positions 1 to 89 come first in file order, followed by the entries of position 0;
// profileFields() hands out exactly this order. within() and storedTrueAs() return modified
// copies, which keeps every entry a constant expression.
constexpr std::array kFields{
    GEHALTOR_FIELD(GrossMonthly, 1),
    GEHALTOR_FIELD(ChildAllowances, 2),
    GEHALTOR_FIELD(TaxClass, 3).within(1, 6),
    GEHALTOR_FIELD(ChurchTaxRate, 4),
    GEHALTOR_FIELD(ChurchTaxCapRate, 5),
    GEHALTOR_FIELD(StoredSlot1, 6),
    GEHALTOR_FIELD(CareSaxonyFactor, 7).within(1, 2),
    GEHALTOR_FIELD(StoredSlot2, 8),
    GEHALTOR_FIELD(EastStates, 9),
    GEHALTOR_FIELD(RvCeiling, 10),
    GEHALTOR_FIELD(VlAddedToGross, 11),
    GEHALTOR_FIELD(StoredSlot3, 12),
    GEHALTOR_FIELD(KvCeiling, 13),
    GEHALTOR_FIELD(RvRate, 14),
    GEHALTOR_FIELD(AvRate, 15),
    GEHALTOR_FIELD(PvRate, 16),
    GEHALTOR_FIELD(KvRate, 17),
    GEHALTOR_FIELD(StoredSlot4, 18),
    GEHALTOR_FIELD(MarginalLimit, 19),
    GEHALTOR_FIELD(TaxCardAllowance, 20),
    GEHALTOR_FIELD(VwlTransfer, 21),
    GEHALTOR_FIELD(VlEmployerShare, 22),
    GEHALTOR_FIELD(SpecialTable, 23),
    GEHALTOR_FIELD(StoredText1, 24),
    GEHALTOR_FIELD(KvEmployerSubsidy, 25),
    GEHALTOR_FIELD(KvVoluntaryContribution, 26),
    GEHALTOR_FIELD(StoredSlot5, 27),
    GEHALTOR_FIELD(Comment, 28),
    GEHALTOR_FIELD(PrintOption, 29),
    GEHALTOR_FIELD(Age64, 30),
    GEHALTOR_FIELD(PensionIncome, 31),
    GEHALTOR_FIELD(SvLiable, 32),
    GEHALTOR_FIELD(PrintText1, 33),
    GEHALTOR_FIELD(PrintText2, 34),
    GEHALTOR_FIELD(PrintStyle, 35),
    GEHALTOR_FIELD(PvVoluntaryContribution, 36),
    GEHALTOR_FIELD(PvEmployerSubsidy, 37),
    GEHALTOR_FIELD(CaseId, 38),
    GEHALTOR_FIELD(TaxFreeMonthly, 39),
    GEHALTOR_FIELD(SvGrossOverride, 40),
    GEHALTOR_FIELD(DirectInsurance, 41),
    GEHALTOR_FIELD(BenefitInKind, 42),
    GEHALTOR_FIELD(DirectInsuranceFromWage, 43),
    GEHALTOR_FIELD(FlatChurchTaxRate, 44),
    GEHALTOR_FIELD(NetAdjustment1, 45),
    GEHALTOR_FIELD(NetAdjustment2, 46),
    GEHALTOR_FIELD(FlatChurchTaxApplies, 47),
    GEHALTOR_FIELD(FlatTaxEmployeeBorne, 48),
    GEHALTOR_FIELD(TaxFreeLabel, 49),
    GEHALTOR_FIELD(NetAdjustmentLabel1, 50),
    GEHALTOR_FIELD(NetAdjustmentLabel2, 51),
    // Both lists fit 0–10; the East list has six entries, which the state choice keeps to.
    GEHALTOR_FIELD(StateIndex, 52).within(0, 10),
    GEHALTOR_FIELD(KvAlwaysVoluntary, 53),
    GEHALTOR_FIELD(MonthCaption, 54),
    GEHALTOR_FIELD(PrintLastLine, 55),
    GEHALTOR_FIELD(SvGrossOverrideOn, 56),
    GEHALTOR_FIELD(NetAdjustmentLabel3, 57),
    GEHALTOR_FIELD(NetAdjustment3, 58),
    GEHALTOR_FIELD(OneOffPayment, 59),
    GEHALTOR_FIELD(Year, 60),
    GEHALTOR_FIELD(SoliRate, 61),
    GEHALTOR_FIELD(KvRoundingScheme, 62).within(0, 3),
    // The constant-rate toggle, the no-Soli box and the three checks of the marginal-job options
    // are stored as the controls report them (True); every other flag as 1.
    GEHALTOR_FIELD(ConstantRateMode, 63).storedTrueAs(-1),
    GEHALTOR_FIELD(BgRate, 64),
    GEHALTOR_FIELD(Levy1Rate, 65),
    GEHALTOR_FIELD(Levy2Rate, 66),
    GEHALTOR_FIELD(SvDaysTotal, 67),
    GEHALTOR_FIELD(SvBaseSoFarKvPv, 68),
    GEHALTOR_FIELD(SvBaseSoFarAv, 69),
    GEHALTOR_FIELD(SvBaseSoFarRv, 70),
    GEHALTOR_FIELD(KvRatePrevDecember, 71),
    GEHALTOR_FIELD(TaxableSoFar, 72),
    GEHALTOR_FIELD(OneOffSoFar, 73),
    GEHALTOR_FIELD(Month, 74).within(1, 12),
    GEHALTOR_FIELD(MarchClause, 75),
    GEHALTOR_FIELD(OneOffMethod, 76).within(0, 1),
    GEHALTOR_FIELD(FlatTaxRate, 77),
    GEHALTOR_FIELD(ConstantRate, 78),
    GEHALTOR_FIELD(NoSoliInConstantMode, 79).storedTrueAs(-1),
    GEHALTOR_FIELD(Knappschaft, 80),
    GEHALTOR_FIELD(MarginalTaxOption, 81).within(0, 2),
    GEHALTOR_FIELD(MarginalSvVariant, 82).within(0, 5),
    GEHALTOR_FIELD(MarginalRvTopUp, 83).storedTrueAs(-1),
    GEHALTOR_FIELD(MarginalRulesApply, 84).storedTrueAs(-1),
    GEHALTOR_FIELD(KvArea, 85).within(0, 1),
    GEHALTOR_FIELD(RvArea, 86).within(0, 1),
    GEHALTOR_FIELD(Deduction2, 87),
    GEHALTOR_FIELD(DirectInsuranceCapOn, 88),
    GEHALTOR_FIELD(SlidingZoneOn, 89).storedTrueAs(-1),

    GEHALTOR_FIELD(DirectGrossInput, 0),
    GEHALTOR_FIELD(VlOtherAmount, 0),
    GEHALTOR_FIELD(DirectInsuranceExtra, 0),
    GEHALTOR_FIELD(LowIncomeReliefOff, 0),
    GEHALTOR_FIELD(ChildAllowanceInWageTax, 0),
    GEHALTOR_FIELD(MinChurchTax, 0),
    GEHALTOR_FIELD(MinChurchTax2, 0),
    GEHALTOR_FIELD(ChamberRate, 0),
    GEHALTOR_FIELD(ChamberFrom, 0),
    GEHALTOR_FIELD(ChamberMax, 0),
    GEHALTOR_FIELD(AutoChildBenefit, 0),
};

#undef GEHALTOR_FIELD

// Field indices sorted by name, for the lookup by name.
constexpr auto kByName = [] {
    // uint8_t indices are enough because the table holds 100 entries, well below 256.
    std::array<std::uint8_t, kFields.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<std::uint8_t>(i);
    }
    // std::sort is constexpr from C++20 on, so the order is fixed at compile time. string_view
    // comparison is byte-wise and therefore case-sensitive, matching the comparison in
    // findProfileField.
    std::sort(order.begin(), order.end(),
              [](std::uint8_t a, std::uint8_t b) { return kFields[a].name < kFields[b].name; });
    return order;
}();

// For example, 3.0 counts as whole and 2.5 does not; setNumber only calls this after the
// finiteness check.
bool isWhole(double v) {
    return std::floor(v) == v;
}

} // namespace

// Dispatches on kind() and takes the matching alternative with std::get, which cannot throw here
// because kind() is the variant's own index.
double ProfileField::number(const engine::IncomeProfile& p) const {
    switch (kind()) {
    case FieldKind::Money:
        return (p.*std::get<engine::Money IncomeProfile::*>(member)).toDouble();
    case FieldKind::Float:
        return p.*std::get<float IncomeProfile::*>(member);
    case FieldKind::Double:
        return p.*std::get<double IncomeProfile::*>(member);
    case FieldKind::Int:
        return p.*std::get<int IncomeProfile::*>(member);
    case FieldKind::Bool:
        return p.*std::get<bool IncomeProfile::*>(member) ? 1 : 0;
    case FieldKind::Text:
        // A text field has no numeric value; text() gives its content.
        return 0;
    case FieldKind::CalcYear:
        return (p.*std::get<engine::CalcYear IncomeProfile::*>(member)).code;
    case FieldKind::Deduction2Type:
        return static_cast<int>(p.*std::get<engine::Deduction2Type IncomeProfile::*>(member));
    }
    // Reached only by an enum value outside the listed cases.
    return 0;
}

// get_if yields null for every number alternative, so those fields fall through to an empty view.
// The view points into the profile's string and stays valid only while that string is left
// unchanged.
std::string_view ProfileField::text(const engine::IncomeProfile& p) const {
    if (const auto* m = std::get_if<std::string IncomeProfile::*>(&member)) {
        return p.**m;
    }
    return {};
}

// The checks run in a fixed order and each one returns before any write. Example: 2.5 for TaxClass
// gives NotWhole before the range [1, 6] is looked at, while 7 gives OutOfRange.
SetStatus ProfileField::setNumber(engine::IncomeProfile& p, double value) const {
    const FieldKind k = kind();
    if (k == FieldKind::Text) {
        return SetStatus::WrongKind;
    }
    // Must come before the range test: NaN fails every comparison, so it would pass value < min ||
    // value > max.
    if (!std::isfinite(value)) {
        return SetStatus::NotFinite;
    }
    const bool whole = k == FieldKind::Int || k == FieldKind::Bool || k == FieldKind::CalcYear ||
                       k == FieldKind::Deduction2Type;
    if (whole && !isWhole(value)) {
        return SetStatus::NotWhole;
    }
    // Both bounds are inclusive. A flag stored as -1 still passes, because the Bool range starts
    // at -1.
    if (value < min || value > max) {
        return SetStatus::OutOfRange;
    }
    switch (k) {
    case FieldKind::Money:
        p.*std::get<engine::Money IncomeProfile::*>(member) = engine::Money::fromDouble(value);
        break;
    case FieldKind::Float:
        p.*std::get<float IncomeProfile::*>(member) = static_cast<float>(value);
        break;
    case FieldKind::Double:
        p.*std::get<double IncomeProfile::*>(member) = value;
        break;
    case FieldKind::Int:
        p.*std::get<int IncomeProfile::*>(member) = static_cast<int>(value);
        break;
    case FieldKind::Bool:
        // Any accepted nonzero value, 1 or -1, becomes true.
        p.*std::get<bool IncomeProfile::*>(member) = value != 0;
        break;
    // Not reached, because text fields have already returned WrongKind.
    case FieldKind::Text:
        break;
    case FieldKind::CalcYear:
        p.*std::get<engine::CalcYear IncomeProfile::*>(member) =
            engine::CalcYear{static_cast<int>(value)};
        break;
    case FieldKind::Deduction2Type:
        p.*std::get<engine::Deduction2Type IncomeProfile::*>(member) =
            static_cast<engine::Deduction2Type>(static_cast<int>(value));
        break;
    }
    return SetStatus::Ok;
}

// Copies the characters into the member string; a number field is refused rather than parsed.
SetStatus ProfileField::setText(engine::IncomeProfile& p, std::string_view value) const {
    if (const auto* m = std::get_if<std::string IncomeProfile::*>(&member)) {
        (p.**m).assign(value);
        return SetStatus::Ok;
    }
    return SetStatus::WrongKind;
}

// The span views the static table, so it stays valid for the whole run.
std::span<const ProfileField> profileFields() {
    return kFields;
}

// lower_bound over kByName uses the same less-than as the sort and gives the first name not below
// the one asked for; the equality test turns a near miss into nullptr. Example: "Month" finds its
// entry, but "month" does not.
const ProfileField* findProfileField(std::string_view name) {
    const auto it = std::lower_bound(
        kByName.begin(), kByName.end(), name,
        [](std::uint8_t index, std::string_view n) { return kFields[index].name < n; });
    if (it == kByName.end() || kFields[*it].name != name) {
        return nullptr;
    }
    return &kFields[*it];
}

} // namespace profiles
