/*
 * Checks that a case survives a round trip: it is saved with formatEinFile, the bytes are parsed
 * into a fresh Case of the same start values, and the result is applied with applyReadProfile. The
 * opened case must give back the same stored fields and the same calculated amounts. reopened()
 * runs that round trip, and expectSameResult compares the amounts one by one. Single tests then
 * cover a gross above 30000, a short-term job with Knappschaft, a switched-off branch across a
 * change of year, the 2005 notice, the old program's fixture, and the number of recalculations on
 * opening.
 */
#include "profiles/apply_read_profile.h"

#include "profile_test_support.h"

#include "common/number_format.h"
#include "engine/surcharges.h"
#include "profiles/ein_file.h"

#include <functional>
#include <utility>

namespace {

using engine::Branch;
using engine::CalcYear;
using engine::Case;
using engine::Money;
using engine::StartValues;
using namespace profiles::test;

// Knappschaft is a start value of a new case, so it is set here rather than by editing a case.
StartValues knappschaftStart() {
    StartValues s;
    s.newCase.knappschaft = true;
    return s;
}

// Bremen with a chamber rate, so that the chamber contribution is part of the compared result.
StartValues bremenStart() {
    StartValues s;
    s.newCase.stateIndex = engine::west::Bremen;
    s.newCase.chamberRate = 0.15f;
    s.newCase.kvRate = 14.2f;
    return s;
}

// Saves the case, reads the file into a new case of the same start values and applies it: what
// the user sees after "Speichern" and "Öffnen".
Case reopened(const Case& saved, int startMonth = 1) {
    const auto record = profiles::formatEinFile(saved.profile(), common::NumberFormat::german());
    EXPECT_TRUE(record.status.ok()) << record.status.message();
    Case opened(saved.startValues(), startMonth);
    const auto read = profiles::parseEinFile(record.bytes, opened.profile());
    // A record just written must read as the current layout; problem explains any other outcome.
    EXPECT_EQ(read.generation, profiles::FileGeneration::Current) << read.problem;
    profiles::applyReadProfile(opened, read.profile);
    return opened;
}

void expectSameResult(const engine::CalcResult& expected, const engine::CalcResult& actual) {
    using R = engine::CalcResult;
    // Pointers to members let one loop compare every amount and name the one that differs.
    const std::pair<const char*, Money R::*> amounts[] = {
        {"WageTaxMonthly", &R::WageTaxMonthly},
        {"SoliMonthly", &R::SoliMonthly},
        {"ChurchTaxMonthly", &R::ChurchTaxMonthly},
        {"OneOffTax", &R::OneOffTax},
        {"KvEmployee", &R::KvEmployee},
        {"RvEmployee", &R::RvEmployee},
        {"AvEmployee", &R::AvEmployee},
        {"PvEmployee", &R::PvEmployee},
        {"KvEmployer", &R::KvEmployer},
        {"RvEmployer", &R::RvEmployer},
        {"PvEmployer", &R::PvEmployer},
        {"ChamberContribution", &R::ChamberContribution},
        {"FlatTaxShown", &R::FlatTaxShown},
        {"Levy1", &R::Levy1},
        {"BgContribution", &R::BgContribution},
        {"Payout", &R::Payout},
        {"TotalGross", &R::TotalGross},
        {"EmployerCost", &R::EmployerCost},
    };
    for (const auto& [name, member] : amounts) {
        EXPECT_EQ(expected.*member, actual.*member) << name;
    }
}

// Cases as users leave them before saving; each must open as it was saved.
TEST(ApplyReadProfile, ASavedCaseOpensWithTheSameInputsAndTheSameResult) {
    // start defaults to plain start values; rows that need Knappschaft or Bremen pass theirs last.
    struct Row {
        const char* what;
        int year;
        int month;
        double gross;
        std::function<void(Case&)> edit;
        StartValues start = StartValues{};
    };
    const Row rows[] = {
        {"2004, Klasse III, ein Kind", 2004, 5, 3200, [](Case& c) { c.setChildAllowances(1); }},
        {"1998 in DM, ohne Umrechnung", 1998, 3, 4500, [](Case&) {}},
        {"Brutto über 30000,99 als direkte Eingabe", 2004, 6, 45000,
         [](Case& c) { c.setTaxClass(1); }},
        {"Sachsen", 2003, 9, 2800,
         [](Case& c) {
             c.setEastStates(true);
             c.chooseState(engine::east::Sachsen);
         }},
        {"Bremen mit Kammerbeitrag", 2002, 2, 3000, [](Case&) {}, bremenStart()},
        {"Pflegeversicherung abgeschaltet", 2004, 4, 2600,
         [](Case& c) { c.switchRate(Branch::Pv, false); }},
        {"64. Lebensjahr vollendet", 2004, 8, 2600, [](Case& c) { c.setAge64(true); }},
        {"ohne Sozialversicherung", 2001, 12, 5000, [](Case& c) { c.chooseTable(true, true); }},
        {"kurzfristige Beschäftigung", 2004, 7, 900,
         [](Case& c) { c.setShortTermEmployment(true); }},
        {"kurzfristige Beschäftigung, Knappschaft", 2004, 6, 1000,
         [](Case& c) { c.setShortTermEmployment(true); }, knappschaftStart()},
        {"eigene Kappung und pauschale Kirchensteuer", 1997, 4, 4000,
         [](Case& c) {
             // The cap and the flat church tax rate of 4.5 are set directly on the profile, and
             // recalculate() then brings the saved result in line with them.
             c.profile().ChurchTaxCapRate = 0;
             c.profile().FlatChurchTaxRate = 4.5f;
             c.recalculate();
         }},
        {"konstanter Steuersatz ohne Soli", 2004, 3, 2400,
         [](Case& c) {
             c.setConstantRateMode(true);
             c.setConstantRatePercent(22);
             c.setNoSoli(true);
         }},
        {"freiwillig versichert, eigene Werte", 2004, 10, 4200,
         [](Case& c) {
             c.setKvRoundingScheme(0);
             c.profile().KvAlwaysVoluntary = true;
             c.profile().KvVoluntaryContribution = 512.34f;
             c.profile().KvEmployerSubsidy = 256.17f;
             c.recalculate();
         }},
        {"Einmalzahlung, genaue Methode", 2004, 11, 3500,
         [](Case& c) {
             c.setOneOffMethod(1);
             c.fillExactMethodDefaults();
             c.setOneOffPayment(2000);
         }},
        {"Vorschau 2005", 2005, 1, 3000, [](Case&) {}},
        {"1996 über der Bemessungsgrenze, mit VL", 1996, 9, 9000,
         [](Case& c) {
             c.profile().VwlTransfer = 78;
             c.profile().VlEmployerShare = 26;
             c.recalculate();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Case saved(row.start, row.month);
        saved.selectYear(CalcYear::fromYear(row.year), false);
        saved.setGross(Money::fromDouble(row.gross));
        row.edit(saved);
        // Opening recomputes the automatic voluntary contributions as the health-rate slider
        // does; a case saved after the slider moved last has them the same.
        saved.setHealthRate(saved.profile().KvRate);
        // The start month differs from the saved one (month 1 opens from 6, every other month from
        // 1), so a month that agrees must have come from the file.
        const Case opened = reopened(saved, row.month == 1 ? 6 : 1);
        expectSameStoredFields(saved.profile(), opened.profile());
        expectSameResult(saved.result(), opened.result());
        // DirectGrossInput and ChamberRate are compared on their own, in addition to the stored
        // fields.
        EXPECT_EQ(opened.profile().DirectGrossInput, saved.profile().DirectGrossInput);
        EXPECT_EQ(opened.profile().ChamberRate, saved.profile().ChamberRate);
        // Not stored: the state's minimum for the read year.
        const engine::IncomeProfile& o = opened.profile();
        // The minimum church tax is not in the file, so it must come back as churchDefaults gives
        // it for the state and year that were read.
        EXPECT_EQ(o.MinChurchTax,
                  engine::churchDefaults(o.EastStates, o.StateIndex, o.Year).minChurchTax);
        // Each of the four branches must be switched off in the opened case exactly when it was in
        // the saved one.
        for (const Branch b : {Branch::Kv, Branch::Rv, Branch::Av, Branch::Pv}) {
            EXPECT_EQ(opened.isSwitchedOff(b), saved.isSwitchedOff(b)) << static_cast<int>(b);
        }
    }
}

TEST(ApplyReadProfile, AGrossAbove30000IsTheDirectInputAndTheBarsStayUntouched) {
    Case saved(StartValues{}, 5);
    // 45000 is above 30000,99, so the opened case holds it as the direct input and leaves both
    // bars at 0.
    saved.setGross(Money::whole(45000));
    const Case opened = reopened(saved);
    EXPECT_EQ(opened.profile().GrossMonthly, Money::whole(45000));
    EXPECT_EQ(opened.profile().DirectGrossInput, Money::whole(45000));
    EXPECT_EQ(opened.grossBarWhole(), 0);
    EXPECT_EQ(opened.grossBarCents(), 0);

    // 3000099 cents is 30000,99, which still goes to the bars: 30000 whole and 99 cents.
    Case small(StartValues{}, 5);
    small.setGross(Money::fromCents(3000099));
    const Case openedSmall = reopened(small);
    EXPECT_EQ(openedSmall.grossBarWhole(), 30000);
    EXPECT_EQ(openedSmall.grossBarCents(), 99);
}

TEST(ApplyReadProfile, AShortTermJobWithKnappschaftOpensWithoutTheExtra) {
    Case saved(knappschaftStart(), 6);
    saved.setGross(Money::whole(1000));
    saved.setShortTermEmployment(true);
    const Case opened = reopened(saved);
    // A flat rate of 25 and an employer pension rate of 0 show that the job opened as short-term
    // without the employer pension share.
    EXPECT_EQ(opened.profile().FlatTaxRate, 25);
    EXPECT_EQ(opened.result().RvEmployerRate, 0);
    EXPECT_EQ(opened.result().RvEmployer, Money());
}

TEST(ApplyReadProfile, ASwitchedOffBranchStaysOffAcrossALaterChangeOfYear) {
    Case saved(StartValues{}, 4);
    saved.switchRate(Branch::Av, false);
    Case opened = reopened(saved);
    // Both cases move to 2002. The branch switched off before saving must stay at 0 in the opened
    // case, while the others take the year's rates as in the saved case.
    opened.selectYear(CalcYear::fromYear(2002), true);
    saved.selectYear(CalcYear::fromYear(2002), true);
    EXPECT_EQ(opened.profile().AvRate, 0.0f);
    EXPECT_EQ(opened.profile().RvRate, saved.profile().RvRate);
    EXPECT_NE(opened.profile().RvRate, 0.0f);
}

TEST(ApplyReadProfile, The2005NoticeComesBack) {
    Case saved(StartValues{}, 3);
    saved.selectYear(CalcYear::fromYear(2005), false);
    const auto record = profiles::formatEinFile(saved.profile(), common::NumberFormat::german());
    Case opened(StartValues{}, 3);
    const auto read = profiles::parseEinFile(record.bytes, opened.profile());
    // The notice is the return value of applyReadProfile, so a case of 2005 reports Preview2005 on
    // opening.
    EXPECT_EQ(profiles::applyReadProfile(opened, read.profile), engine::Notice::Preview2005);
}

TEST(ApplyReadProfile, TheFixtureOfTheOldProgramOpensWithItsRatesAndMonth) {
    Case opened(StartValues{}, 1);
    const auto read = profiles::readEinFile(testData("current_89.ein"), opened.profile());
    ASSERT_TRUE(read.accepted()) << read.problem;
    profiles::applyReadProfile(opened, read.profile);
    const engine::IncomeProfile& p = opened.profile();
    // Year 2004 and month 5 come from the fixture, not from the start month 1 the case was built
    // with.
    EXPECT_EQ(p.Year, CalcYear::fromYear(2004));
    EXPECT_EQ(p.Month, 5);
    EXPECT_EQ(p.MonthCaption, "2004-5");
    EXPECT_EQ(p.KvRate, 14.3f);
    EXPECT_EQ(p.GrossMonthly, Money::whole(2500));
    EXPECT_EQ(opened.grossBarWhole(), 2500);
    EXPECT_EQ(p.TaxClass, 3);
    EXPECT_EQ(p.ChildAllowances, 1.0f);
    EXPECT_EQ(p.Comment, "Herr Meier, Abteilung 3");
    EXPECT_GT(opened.result().Payout, Money());
}

TEST(ApplyReadProfile, OpeningRunsTheCalculationOnce) {
    // A 1996 East case above the ceilings with VL, written once and used as the third row, where
    // opening recomputes the automatic voluntary values.
    Case above(StartValues{}, 9);
    above.selectYear(CalcYear::fromYear(1996), false);
    above.setGross(Money::whole(9000));
    above.setEastStates(true);
    above.profile().VwlTransfer = 78;
    const auto record = profiles::formatEinFile(above.profile(), common::NumberFormat::german());
    ASSERT_TRUE(record.status.ok());

    // Each row reads into the new case's profile in its own way: two fixtures from disk, and the
    // record written above.
    struct Row {
        const char* file;
        std::function<profiles::EinReadResult(engine::IncomeProfile&)> read;
    };
    const Row rows[] = {
        {"current_89.ein",
         [](engine::IncomeProfile& p) {
             return profiles::readEinFile(testData("current_89.ein"), p);
         }},
        {"oldest_59.ein",
         [](engine::IncomeProfile& p) {
             return profiles::readEinFile(testData("oldest_59.ein"), p);
         }},
        {"1996 East above the ceilings, automatic voluntary values",
         [&](engine::IncomeProfile& p) { return profiles::parseEinFile(record.bytes, p); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        Case opened(StartValues{}, 1);
        const auto read = row.read(opened.profile());
        ASSERT_TRUE(read.accepted()) << read.problem;
        profiles::applyReadProfile(opened, read.profile);
        // Reading the result and the const profile afterwards must not add a run to the one that
        // opening did.
        opened.result();
        std::as_const(opened).profile();
        EXPECT_EQ(opened.recalculations(), 1);
    }
}

} // namespace
