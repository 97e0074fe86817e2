/*
 * Collects every parameter series into one compile-time table, in which each entry pairs a machine
 * key with a German label, a group, a unit and its dated rows. The header also checks at compile
 * time that every row list can be used. Other code walks this table by position, so its order is
 * tied to the parameter enum; it also looks up a series by its key or picks series by group.
 */
#pragma once
// Every parameter series of the engine, named and grouped: what the documentation lists, what a
// view of a period's parameters shows and what an attribution compares group by group.

#include "engine/params/benefits.h"
#include "engine/params/ceilings.h"
#include "engine/params/income_tax.h"
#include "engine/params/marginal.h"
#include "engine/params/rows.h"
#include "engine/params/social_insurance.h"
#include "engine/params/surcharges.h"
#include "engine/params/vorsorge.h"

#include <span>

namespace engine::params {

namespace catalogue_detail {
using G = Group;
using U = Unit;

inline constexpr Series kCatalogue[] = {
    {"personal_allowance", "Grundfreibetrag", G::Tariff, U::Currency, kPersonalAllowance},
    {"entry_tax_rate", "Eingangssteuersatz", G::Tariff, U::Share, kEntryTaxRate},
    {"table_step", "Tabellenstufe", G::Tariff, U::Currency, kTableStep},
    {"table_step_offset", "Beginn der Tabellenstufe", G::Tariff, U::Currency, kTableStepOffset},
    {"child_allowance_unit", "Kinderfreibetrag je Zähler", G::Allowances, U::Currency,
     kChildAllowanceUnit},
    {"employee_allowance", "Arbeitnehmer-Pauschbetrag", G::Allowances, U::Currency,
     kEmployeeAllowance},
    {"special_expense_allowance", "Sonderausgaben-Pauschbetrag", G::Allowances, U::Currency,
     kSpecialExpenseAllowance},
    {"household_allowance", "Haushaltsfreibetrag", G::Allowances, U::Currency, kHouseholdAllowance},
    {"pension_allowance_cap", "Versorgungsfreibetrag höchstens je Monat", G::Allowances,
     U::Currency, kPensionAllowanceCap},
    {"age_relief_cap", "Altersentlastungsbetrag höchstens je Monat", G::Allowances, U::Currency,
     kAgeReliefCap},
    {"min_separate_one_off", "Einmalzahlung als laufender Bezug bis", G::Allowances, U::Currency,
     kMinSeparateOneOff},
    {"vl_step", "Schritt der VL-Leistung", G::Allowances, U::Currency, kVlStep},
    {"vorsorge_share", "Vorsorgepauschale: Anteil am Arbeitslohn", G::Vorsorgepauschale, U::Share,
     kVorsorgeShare},
    {"vorsorge_advance", "Vorwegabzug", G::Vorsorgepauschale, U::Currency, kVorsorgeAdvance},
    {"vorsorge_advance_share", "Kürzung des Vorwegabzugs: Anteil am Arbeitslohn",
     G::Vorsorgepauschale, U::Share, kVorsorgeAdvanceShare},
    {"vorsorge_main_maximum", "Grundhöchstbetrag", G::Vorsorgepauschale, U::Currency,
     kVorsorgeMainMaximum},
    {"vorsorge_half_maximum", "hälftiger Höchstbetrag", G::Vorsorgepauschale, U::Currency,
     kVorsorgeHalfMaximum},
    {"vorsorge_special_maximum", "gekürzte Vorsorgepauschale höchstens", G::Vorsorgepauschale,
     U::Currency, kVorsorgeSpecialMaximum},
    {"vorsorge_round_to", "Rundung der Vorsorgepauschale", G::Vorsorgepauschale, U::Currency,
     kVorsorgeRoundTo},
    {"soli_rate", "Solidaritätszuschlag", G::Soli, U::Percent, kSoliRate},
    {"soli_exemption_limit", "Freigrenze des Solidaritätszuschlags (Jahreslohnsteuer)", G::Soli,
     U::Currency, kSoliExemptionLimit},
    {"church_child_deduction", "Kinderabzug bei der Kirchensteuer", G::Church, U::Flag,
     kChurchChildDeduction},
    {"rv_rate", "RV-Beitragssatz", G::Rv, U::Percent, kRvRate},
    {"knappschaft_extra_rate", "Zuschlag der knappschaftlichen RV", G::Rv, U::Percent,
     kKnappschaftExtraRate},
    {"av_rate", "AV-Beitragssatz", G::Av, U::Percent, kAvRate},
    {"pv_rate", "PV-Beitragssatz", G::Pv, U::Percent, kPvRate},
    {"rv_ceiling_west", "RV-Beitragsbemessungsgrenze West", G::Ceilings, U::Currency,
     kRvCeilingWest},
    {"rv_ceiling_east", "RV-Beitragsbemessungsgrenze Ost", G::Ceilings, U::Currency,
     kRvCeilingEast},
    {"knappschaft_ceiling_west", "KnRV-Beitragsbemessungsgrenze West", G::Ceilings, U::Currency,
     kKnappschaftCeilingWest},
    {"knappschaft_ceiling_east", "KnRV-Beitragsbemessungsgrenze Ost", G::Ceilings, U::Currency,
     kKnappschaftCeilingEast},
    {"kv_ceiling_west", "KV-Beitragsbemessungsgrenze West", G::Ceilings, U::Currency,
     kKvCeilingWest},
    {"kv_ceiling_east", "KV-Beitragsbemessungsgrenze Ost", G::Ceilings, U::Currency,
     kKvCeilingEast},
    {"pv_ceiling_exists", "PV-Beitragsbemessungsgrenze (gleich KV)", G::Ceilings, U::Flag,
     kPvCeilingExists},
    {"bg_wage_limit", "Höchstjahresarbeitsverdienst der BG", G::Ceilings, U::Currency,
     kBgWageLimit},
    {"marginal_limit_west", "Geringfügigkeitsgrenze West", G::Marginal, U::Currency,
     kMarginalLimitWest},
    {"marginal_limit_east", "Geringfügigkeitsgrenze Ost", G::Marginal, U::Currency,
     kMarginalLimitEast},
    {"marginal_limit_knappschaft_west", "Geringfügigkeitsgrenze knappschaftlich West", G::Marginal,
     U::Currency, kMarginalLimitKnappschaftWest},
    {"marginal_limit_knappschaft_east", "Geringfügigkeitsgrenze knappschaftlich Ost", G::Marginal,
     U::Currency, kMarginalLimitKnappschaftEast},
    {"top_up_minimum_base", "Mindestbemessungsgrundlage bei RV-Aufstockung", G::Marginal,
     U::Currency, kTopUpMinimumBase},
    {"mini_job_rules", "Mini-Job-Regeln", G::Marginal, U::Flag, kMiniJobRules},
    {"sliding_zone_lower", "Untergrenze der Gleitzone", G::Marginal, U::Currency,
     kSlidingZoneLower},
    {"sliding_zone_upper", "Obergrenze der Gleitzone", G::Marginal, U::Currency, kSlidingZoneUpper},
    {"sliding_zone_factor", "Faktor F der Gleitzone", G::Marginal, U::Count, kSlidingZoneFactor},
    {"child_benefit_first", "Kindergeld 1. Kind", G::ChildBenefit, U::Currency, kChildBenefitFirst},
    {"child_benefit_second", "Kindergeld 2. Kind", G::ChildBenefit, U::Currency,
     kChildBenefitSecond},
    {"child_benefit_third", "Kindergeld 3. Kind", G::ChildBenefit, U::Currency, kChildBenefitThird},
    {"child_benefit_further", "Kindergeld ab dem 4. Kind", G::ChildBenefit, U::Currency,
     kChildBenefitFurther},
    {"flat_tax_rate", "Pauschsteuersatz Direktversicherung", G::FlatTaxes, U::Percent,
     kFlatTaxRate},
    {"direct_insurance_limit", "pauschal versteuerbare Direktversicherung je Monat", G::FlatTaxes,
     U::Currency, kDirectInsuranceLimit},
    {"flat_tax_reduces_taxable", "Pauschal versteuerte Bezüge mindern den Arbeitslohn",
     G::FlatTaxes, U::Flag, kFlatTaxReducesTaxable},
};

// The rows of every series start on or before January 1991 and are sorted by date.
constexpr bool wellFormed() {
    // This runs in constant evaluation through the static_assert below, so every series is checked
    // each time this header is compiled.
    for (const Series& s : kCatalogue) {
        // A series with no rows would leave a lookup nothing to return. The first row must be
        // dated exactly January 1991, not earlier, so every period from that month on has a row
        // dated on or before it.
        if (s.rows.empty() || s.rows.front().from != YearMonth{1991, 1}) {
            return false;
        }
        // Neighbouring rows need strictly rising dates, so two rows for the same month fail, as do
        // rows out of order. Values may repeat, as kMarginalLimitWest does with 630 in January and
        // April 1999, because only the dates are compared.
        for (std::size_t i = 1; i < s.rows.size(); ++i) {
            if (!(s.rows[i - 1].from < s.rows[i].from)) {
                return false;
            }
        }
    }
    return true;
}
// Turns a malformed table into a compile error rather than a wrong value at run time.
static_assert(wellFormed());

} // namespace catalogue_detail

// In the order of the parameters (P in law.h).
inline constexpr std::span<const Series> kCatalogue = catalogue_detail::kCatalogue;

// Returns the same static span as kCatalogue, for callers that use a function rather than the
// inline constant.
std::span<const Series> catalogue();

// The series of a key ("kv_ceiling_east"), or nullptr.
const Series* findSeries(std::string_view key);

} // namespace engine::params
