#pragma once
// Helpers of the profile tests: fixture files, a profile whose every stored field differs from a
// new one, and field-by-field comparisons through the field table.

#include "common/tests/test_home.h"
#include "engine/case.h"
#include "engine/income_profile.h"
#include "profiles/profile_fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace engine {
inline void PrintTo(Money m, std::ostream* os) {
    *os << m.toDouble();
}
} // namespace engine

namespace profiles::test {

using common::test::readBytes;
using common::test::TempHome;
using common::test::testData;
using common::test::writeBytes;

inline std::string fixture(std::string_view name) {
    return readBytes(testData(name));
}

// The value of a field as the table shows it; a Single as the float it is.
inline std::string describe(const ProfileField& f, const engine::IncomeProfile& p) {
    if (f.isText()) {
        return "\"" + std::string(f.text(p)) + "\"";
    }
    if (f.kind() == FieldKind::Float) {
        return std::to_string(static_cast<float>(f.number(p)));
    }
    return std::to_string(f.number(p));
}

inline void expectSameStoredFields(const engine::IncomeProfile& expected,
                                   const engine::IncomeProfile& actual) {
    for (const ProfileField& f : profileFields()) {
        if (f.isStored()) {
            EXPECT_EQ(describe(f, expected), describe(f, actual)) << f.name;
        }
    }
}

inline void expectSameFields(const engine::IncomeProfile& expected,
                             const engine::IncomeProfile& actual) {
    for (const ProfileField& f : profileFields()) {
        EXPECT_EQ(describe(f, expected), describe(f, actual)) << f.name;
    }
}

inline void expectField(const engine::IncomeProfile& p, std::string_view name, double expected) {
    const ProfileField* f = findProfileField(name);
    ASSERT_NE(f, nullptr) << name;
    if (f->kind() == FieldKind::Float) {
        EXPECT_EQ(static_cast<float>(f->number(p)), static_cast<float>(expected)) << name;
    } else {
        EXPECT_EQ(f->number(p), expected) << name;
    }
}

inline void expectText(const engine::IncomeProfile& p, std::string_view name,
                       std::string_view expected) {
    const ProfileField* f = findProfileField(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->text(p), expected) << name;
}

// Every stored field set to a value a new profile does not have, each within its range; the
// texts carry umlauts, the euro sign, a comma and a line break.
inline engine::IncomeProfile richProfile() {
    engine::IncomeProfile p;
    int n = 0;
    for (const ProfileField& f : profileFields()) {
        if (!f.isStored()) {
            continue;
        }
        ++n;
        const double now = f.number(p);
        switch (f.kind()) {
        case FieldKind::Text:
            f.setText(p, "Feld " + std::to_string(n) + ": Müller, Straße\n2. Zeile 50 €");
            break;
        case FieldKind::Money:
            f.setNumber(p, 45000.1234);
            break;
        case FieldKind::Float:
            f.setNumber(p, 0.1 * n + 1e-3);
            break;
        case FieldKind::Double:
            f.setNumber(p, 1.0 / (n + 2));
            break;
        case FieldKind::Bool:
            f.setNumber(p, now != 0 ? 0 : 1);
            break;
        default:
            f.setNumber(p, now == f.max ? f.min : f.max);
            break;
        }
    }
    // The East list has six states.
    p.EastStates = true;
    p.StateIndex = 3;
    return p;
}

} // namespace profiles::test
