/*
 * Checks the profile field table: the position and member order of each entry, lookup by exact
 * name, reads and writes through the typed accessors, refusals with their SetStatus, and the
 * stored form a number takes. Each test starts from a fresh IncomeProfile and changes fields only
 * through the table. It then compares fields as text through describe, so a setter that also
 * writes a neighbouring member shows up as a difference.
 */
#include "profiles/profile_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

using engine::IncomeProfile;
using profiles::FieldKind;
using profiles::ProfileField;
using profiles::SetStatus;

// A value of the field's kind that differs from what the field holds now.
double otherNumber(const ProfileField& f, const IncomeProfile& p) {
    // Each kind has two candidate values and takes whichever one the field does not already hold.
    // For example, a Money field that holds 1234.5678 gets -17.0001, so the later set always
    // changes the field.
    const double now = f.number(p);
    switch (f.kind()) {
    case FieldKind::Money:
        return now == 1234.5678 ? -17.0001 : 1234.5678;
    case FieldKind::Float:
        return now == 12.25 ? -3.5 : 12.25;
    case FieldKind::Double:
        return now == 0.123 ? 7.75 : 0.123;
    case FieldKind::Bool:
        return now == 1 ? 0 : 1;
    default:
        // The remaining kinds swing between the field's own bounds, so the new value stays in
        // range: a field at max gets min, and any other value gets max.
        return now == f.max ? f.min : f.max;
    }
}

// Every field, read through the table, as text.
std::string describe(const ProfileField& f, const IncomeProfile& p) {
    // std::to_string prints a double with six decimals, so numeric comparisons through describe
    // see differences only down to that precision.
    return f.isText() ? std::string(f.text(p)) : std::to_string(f.number(p));
}

void expectOthersUnchanged(const ProfileField& changed, const IncomeProfile& before,
                           const IncomeProfile& after) {
    for (const ProfileField& other : profiles::profileFields()) {
        // Entries are told apart by address, the same identity findProfileField returns.
        if (&other != &changed) {
            EXPECT_EQ(describe(other, before), describe(other, after)) << other.name;
        }
    }
}

TEST(ProfileFields, StoredFieldsComeFirstInFileOrderThenTheCaseOnlyFields) {
    const auto fields = profiles::profileFields();
    // The eleven entries past kStoredFieldCount are expected to have position 0, meaning not
    // stored.
    ASSERT_EQ(fields.size(), profiles::kStoredFieldCount + 11);
    const IncomeProfile p;
    const char* previous = nullptr;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(fields[i].name);
        // Stored fields are numbered from 1 in table order. Index 0 must have position 1, and
        // every index from kStoredFieldCount on must have position 0.
        const int expected = i < profiles::kStoredFieldCount ? static_cast<int>(i) + 1 : 0;
        EXPECT_EQ(fields[i].position, expected);
        EXPECT_EQ(fields[i].isStored(), expected != 0);
        // IncomeProfile declares its members in file order, so the table must walk it upwards.
        const char* address =
            std::visit([&](auto member) { return reinterpret_cast<const char*>(&(p.*member)); },
                       fields[i].member);
        // The first field has nothing before it; every later member must sit strictly higher in
        // memory than the one before it.
        if (previous != nullptr) {
            EXPECT_LT(previous, address);
        }
        previous = address;
    }
}

TEST(ProfileFields, EveryFieldIsFoundByItsExactNameOnly) {
    std::set<std::string_view> names;
    for (const ProfileField& f : profiles::profileFields()) {
        EXPECT_TRUE(names.insert(f.name).second) << "twice: " << f.name;
        EXPECT_EQ(profiles::findProfileField(f.name), &f) << f.name;
    }
    // Lookup misses on a lowercase name, on a trailing space, on the empty name and on a
    // one-letter name, so it neither folds case, trims nor matches prefixes.
    for (std::string_view unknown : {"", "taxclass", "TaxClass ", "Deduction2Type", "Zzz", "A"}) {
        EXPECT_EQ(profiles::findProfileField(unknown), nullptr) << unknown;
    }
}

TEST(ProfileFields, EveryFieldRoundTripsThroughTheTableAndTouchesOnlyItself) {
    for (const ProfileField& f : profiles::profileFields()) {
        SCOPED_TRACE(f.name);
        const IncomeProfile before;
        IncomeProfile p = before;
        if (f.isText()) {
            // The text mixes an umlaut, a tab and quotation marks, so any escaping or re-encoding
            // in the setter would show.
            const std::string value = "Prüfung " + std::string(f.name) + " \t\"ü\"";
            ASSERT_EQ(f.setText(p, value), SetStatus::Ok);
            EXPECT_EQ(f.text(p), value);
            // Writing through the accessor of the other kind is refused as WrongKind.
            EXPECT_EQ(f.setNumber(p, 1), SetStatus::WrongKind);
        } else {
            const double value = otherNumber(f, before);
            ASSERT_EQ(f.setNumber(p, value), SetStatus::Ok) << value;
            EXPECT_EQ(f.number(p), value);
            EXPECT_EQ(f.setText(p, "1"), SetStatus::WrongKind);
            // A numeric field read through the text accessor gives an empty string, not a
            // formatted number.
            EXPECT_EQ(f.text(p), "");
        }
        expectOthersUnchanged(f, before, p);

        // And back: the pristine value read through the table restores the pristine profile.
        if (f.isText()) {
            // Writing back the value read from the untouched profile must restore that profile
            // exactly, so reading and writing invert each other for the defaults too.
            ASSERT_EQ(f.setText(p, f.text(before)), SetStatus::Ok);
        } else {
            ASSERT_EQ(f.setNumber(p, f.number(before)), SetStatus::Ok);
        }
        EXPECT_EQ(describe(f, p), describe(f, before));
    }
}

TEST(ProfileFields, ValuesOutsideAFieldAreRefusedAndLeaveItAsItWas) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::string_view field;
        double value;
        SetStatus status;
    } cases[] = {
        {"TaxClass", 0, SetStatus::OutOfRange},
        {"TaxClass", 7, SetStatus::OutOfRange},
        {"TaxClass", 2.5, SetStatus::NotWhole},
        {"Month", 13, SetStatus::OutOfRange},
        {"Year", 91, SetStatus::OutOfRange},
        {"Year", 106, SetStatus::OutOfRange},
        {"Year", 2004, SetStatus::OutOfRange}, // the file holds the code, not the year
        {"StateIndex", 11, SetStatus::OutOfRange},
        {"Deduction2", 5, SetStatus::OutOfRange},
        {"MarginalSvVariant", 6, SetStatus::OutOfRange},
        {"SvDaysTotal", 40000, SetStatus::OutOfRange}, // an Int16 in the file
        {"EastStates", 2, SetStatus::OutOfRange},
        {"EastStates", 0.5, SetStatus::NotWhole},
        {"KvRate", nan, SetStatus::NotFinite},
        {"KvRate", -inf, SetStatus::NotFinite},
        {"KvRate", 1e39, SetStatus::OutOfRange}, // beyond a float
        {"BgRate", inf, SetStatus::NotFinite},
        {"DirectGrossInput", 1e14, SetStatus::OutOfRange},
        {"Comment", 1, SetStatus::WrongKind},
    };
    // Each case starts from a fresh profile, so a write accepted in one case cannot leak into the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
        const ProfileField* f = profiles::findProfileField(c.field);
        ASSERT_NE(f, nullptr);
        const IncomeProfile before;
        IncomeProfile p = before;
        EXPECT_EQ(f->setNumber(p, c.value), c.status);
        // A refused set must leave the field at its default, compared as text.
        EXPECT_EQ(describe(*f, p), describe(*f, before));
    }
}

TEST(ProfileFields, NumbersTakeTheStoredFormsOfTheirKinds) {
    IncomeProfile p;
    const auto set = [&](std::string_view name, double v) {
        ASSERT_EQ(profiles::findProfileField(name)->setNumber(p, v), SetStatus::Ok) << name;
    };
    set("DirectGrossInput", 31000.12345); // four decimals, the fifth rounded
    set("EastStates", -1);                // the file's True
    set("Year", 99);
    set("Deduction2", 2);
    set("ChurchTaxRate", 8.5);
    // Money keeps ten-thousandths as units: 31000.12345 is 310001234.5 units, rounded to
    // 310001235.
    EXPECT_EQ(p.DirectGrossInput.units(), 310001235);
    EXPECT_TRUE(p.EastStates);
    // Year takes a two-digit code, and 99 reads back as 1999. The year 2004 itself was refused
    // above as out of range.
    EXPECT_EQ(p.Year.year(), 1999);
    EXPECT_EQ(p.Deduction2, engine::Deduction2Type::LazKonto);
    // 8.5 is exact as a float, so plain equality holds.
    EXPECT_EQ(p.ChurchTaxRate, 8.5f);
    // The -1 accepted for the Boolean reads back through the table as 1.
    EXPECT_EQ(profiles::findProfileField("EastStates")->number(p), 1);
}

} // namespace
