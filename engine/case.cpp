/*
 * Keeps one salary case: an IncomeProfile of inputs, the YearParameters taken from the law, a run
 * cache and the last result. Each setter clamps its input, adjusts the inputs that depend on it
 * and ends in changed(). changed() derives the gross from the scroll-bar position and either runs
 * Recalculate at once, when a run would write back into the inputs, or only marks the case as
 * changed for a later recalculate(). syncLaw loads the law of the current year and month lazily
 * unless chooseLaw pinned one. yearRoutine and applyMonthValues then copy rates, ceilings and
 * limits out of it. Parked values hold the KV rate and the tax-card allowance while a switch hides
 * them, so switching back restores them.
 */
#include "engine/case.h"

#include "engine/params/ceilings.h"

#include "engine/contributions.h"
#include "engine/recalculate.h"
#include "engine/surcharges.h"
#include "engine/year_tables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

namespace {

// A double copy of EurFactor, so the conversions below divide and multiply in double.
constexpr double kEurFactor = static_cast<double>(EurFactor);

// Before 1999 a run caps the capital-forming amounts at 78 DM (§ 2 5. VermBG).
constexpr float kCapitalFormingCapDm = 78.0f;

// Joins year and month without padding: 2004 and month 3 give "2004-3".
std::string monthCaption(CalcYear year, int month) {
    return std::to_string(year.year()) + "-" + std::to_string(month);
}

// A money input converted between DM and EUR and rounded to two decimals, as the amount text
// would show it.
float converted(float value, bool towardsEur) {
    // Towards EUR divides by the factor, towards DM multiplies; rounding happens in double before
    // narrowing to float.
    const double v = towardsEur ? value / kEurFactor : value * kEurFactor;
    return static_cast<float>(roundTwoDecimalsValue(v));
}

} // namespace

// Clamps every start value into range, for example tax class 9 to 6 and month 0 to 1. The year is
// always 2004, whatever the start values hold.
Case::Case(const StartValues& start, int month) : m_start(start) {
    const NewCaseValues& s = start.newCase;
    // The year2005 start flag picks the standard tables, and syncLaw later loads the law with the
    // same flag.
    m_params.tables = YearTables::standard(start.year2005);
    m_params.bgWageLimitSetting = s.bgWageLimit;

    IncomeProfile& p = m_profile;
    p.Year = CalcYear::fromYear(2004);
    p.Month = std::clamp(month, 1, 12);
    p.MonthCaption = monthCaption(p.Year, p.Month);
    p.TaxClass = std::clamp(s.taxClass, 1, 6);
    p.ChildAllowances = std::max(0.0f, s.childAllowances);
    p.EastStates = s.eastStates;
    // The state index is clamped to the list of the chosen part of the country, which differs in
    // length for East and West.
    const int states = p.EastStates ? kEastStateCount : kWestStateCount;
    p.StateIndex = std::clamp(s.stateIndex, 0, states - 1);
    // Both areas follow the part of the country here; toggleKvArea and toggleRvArea can later
    // split them, which isCommuter detects.
    p.KvArea = p.RvArea = p.EastStates ? 1 : 0;
    // A liable start gets 9 %, but applyStateDefaults then replaces any nonzero rate with the
    // state's default.
    p.ChurchTaxRate = s.churchLiable ? 9.0f : 0.0f;
    p.SvLiable = !s.withoutSocialInsurance;
    // The rate is 0 when not liable, but the start rate is still parked so that chooseTable or
    // switchRate can restore it.
    p.KvRate = p.SvLiable ? s.kvRate : 0.0f;
    m_parkedKvRate = s.kvRate;
    p.KvVoluntaryContribution = s.kvVoluntaryContribution;
    p.KvEmployerSubsidy = s.kvEmployerSubsidy;
    p.PvVoluntaryContribution = s.pvVoluntaryContribution;
    p.PvEmployerSubsidy = s.pvEmployerSubsidy;
    p.KvRatePrevDecember = p.KvRate;
    p.BgRate = s.bgRate;
    p.Levy1Rate = s.levy1Rate;
    p.Levy2Rate = s.levy2Rate;
    p.Knappschaft = s.knappschaft;
    p.KvRoundingScheme = std::clamp(s.kvRoundingScheme, 0, 3);
    p.setMarginalTaxOption(MarginalTaxOption::FreeOrTwoPercent);
    // law() syncs first, so the flat tax rate comes from the 2004 law of the clamped month.
    p.FlatTaxRate = static_cast<int>(law()[params::P::FlatTaxRate]);

    // The state defaults must come before yearRoutine, because the KV ceiling for East Berlin
    // depends on the state index.
    applyStateDefaults();
    yearRoutine();
    // As the health-rate slider does when the start values are put on it.
    VoluntaryKv(p, p.KvRoundingScheme, &m_cache.voluntaryKv);
    changed();
}

// Is const, yet refreshes the law, the derived inputs, the result and the cache, then clears both
// change flags and counts the run.
void Case::recalculate() const {
    syncLaw();
    setDerivedInputs();
    m_result = Recalculate(m_profile, m_params, nullptr, &m_cache);
    m_changed = false;
    m_operationSinceRun = false;
    ++m_recalculations;
}

// A direct input above kMaxBarGross wins; otherwise the bars give the gross, for example 2500 and
// 37 give 250037 cents.
void Case::setDerivedInputs() const {
    IncomeProfile& p = m_profile;
    p.GrossMonthly =
        p.DirectGrossInput > kMaxBarGross
            ? p.DirectGrossInput
            : Money::fromCents(static_cast<std::int64_t>(m_barWhole) * 100 + m_barCents);
    const int y = p.Year.year();
    // Child allowances count in the wage tax up to 1995, with no allowances, or when the box is
    // unticked.
    p.ChildAllowanceInWageTax = y <= 1995 || p.ChildAllowances == 0 || m_childBoxUnticked;
    // The low-income relief exists only for 1993–1995 in classes I–IV outside constant-rate mode;
    // elsewhere it is always off.
    const bool reliefShown = y >= 1993 && y <= 1995 && p.TaxClass <= 4 && !p.ConstantRateMode;
    p.LowIncomeReliefOff = !reliefShown || m_reliefUnticked;
}

// Deferring is the normal path; only a run that would alter inputs is done at once, so the shown
// inputs never differ from what the run produces.
void Case::changed() {
    setDerivedInputs();
    if (runWritesBack()) {
        recalculate();
    } else {
        m_changed = true;
        m_operationSinceRun = true;
    }
}

// Answers whether a run would change any input: before 1999 either capital-forming amount above 78
// DM, or voluntary KV values that differ from what the rounding scheme would set.
bool Case::runWritesBack() const {
    IncomeProfile& p = m_profile;
    if (p.Year.year() < 1999 &&
        (p.VwlTransfer > kCapitalFormingCapDm || p.VlEmployerShare > kCapitalFormingCapDm)) {
        return true;
    }
    // Scheme 0, or any out-of-range scheme, leaves the voluntary values as typed, so they never
    // count as written back.
    if (p.KvRoundingScheme < 1 || p.KvRoundingScheme > 3) {
        return false;
    }
    // A run above the KV ceiling sets the voluntary values of the scheme; whether it is above
    // only the run knows, so any difference from what the scheme gives counts.
    float* const fields[] = {&p.KvVoluntaryContribution, &p.KvEmployerSubsidy,
                             &p.PvVoluntaryContribution, &p.PvEmployerSubsidy};
    // VoluntaryKv writes the four fields, so their bit patterns are saved and restored, and this
    // check leaves them as they were. Comparing bits also tells 0.0 from -0.0.
    std::uint32_t kept[4];
    for (std::size_t i = 0; i < 4; ++i) {
        kept[i] = std::bit_cast<std::uint32_t>(*fields[i]);
    }
    VoluntaryKv(p, p.KvRoundingScheme, &m_cache.voluntaryKv);
    bool differs = false;
    for (std::size_t i = 0; i < 4; ++i) {
        // The restore runs on every pass even after a difference is found, because it is not
        // inside the short-circuited expression.
        differs = differs || std::bit_cast<std::uint32_t>(*fields[i]) != kept[i];
        *fields[i] = std::bit_cast<float>(kept[i]);
    }
    return differs;
}

void Case::setGrossFromBars(int whole, int cents) {
    placeOnBars(whole, cents);
    changed();
}

void Case::placeOnBars(int whole, int cents) {
    // Whole units are clamped to 0–30000 and cents to 0–100. The same position is mirrored into
    // DirectGrossInput, for example 1234 and 56 give 123456 cents.
    m_barWhole = std::clamp(whole, 0, 30000);
    m_barCents = std::clamp(cents, 0, 100);
    m_profile.DirectGrossInput =
        Money::fromCents(static_cast<std::int64_t>(m_barWhole) * 100 + m_barCents);
}

void Case::setGross(Money gross) {
    placeGross(gross);
    changed();
}

// Negative gross becomes 0. Above kMaxBarGross only the direct input is set and the bars keep
// their old position. Otherwise 3000.45 is split into 3000 and 45.
void Case::placeGross(Money gross) {
    gross = max(gross, Money());
    if (gross > kMaxBarGross) {
        m_profile.DirectGrossInput = gross;
        return;
    }
    const std::int64_t cents = gross.cents();
    placeOnBars(static_cast<int>(cents / 100), static_cast<int>(cents % 100));
}

// Converts 21 money inputs first. If the DM gross is refused afterwards, those fields stay
// converted while the gross keeps its old value.
void Case::convertCurrency(bool towardsEur, Notice& notice) {
    IncomeProfile& p = m_profile;
    for (float* field : {&p.NetAdjustment1,
                         &p.NetAdjustment2,
                         &p.NetAdjustment3,
                         &p.OneOffPayment,
                         &p.TaxFreeMonthly,
                         &p.SvGrossOverride,
                         &p.DirectInsurance,
                         &p.BenefitInKind,
                         &p.PensionIncome,
                         &p.VwlTransfer,
                         &p.VlEmployerShare,
                         &p.SvBaseSoFarKvPv,
                         &p.SvBaseSoFarAv,
                         &p.SvBaseSoFarRv,
                         &p.TaxableSoFar,
                         &p.OneOffSoFar,
                         &p.KvVoluntaryContribution,
                         &p.KvEmployerSubsidy,
                         &p.PvVoluntaryContribution,
                         &p.PvEmployerSubsidy,
                         &p.TaxCardAllowance}) {
        *field = converted(*field, towardsEur);
    }
    // The gross is converted in double and rounded to cents, so 2500.00 in one currency lands on
    // an exact cent amount in the other.
    const Money gross = p.GrossMonthly;
    const double v = towardsEur ? gross.toDouble() / kEurFactor : gross.toDouble() * kEurFactor;
    const Money newGross = roundTwoDecimals(v);
    if (!towardsEur && newGross > kMaxBarGross) {
        // The DM gross would not fit the scroll bars: it keeps its old value.
        notice = Notice::ConversionRefused;
        return;
    }
    p.DirectGrossInput = Money();
    placeGross(newGross);
}

// An unselectable year returns None and changes nothing. Any chosen law is dropped, so the
// statutory law of the new year applies.
Notice Case::selectYear(CalcYear year, bool convertCurrencyOnChange) {
    IncomeProfile& p = m_profile;
    if (!year.isSelectable()) {
        return Notice::None;
    }
    Notice notice = Notice::None;
    if (m_lawChosen) {
        // Back to the statutory law: the next sync reads it afresh.
        m_lawChosen = false;
        m_params.law.period = {};
    }
    // Crossing means one side is DM and the other EUR: from 2001 (code 101) to 2002 (code 102)
    // converts towards EUR.
    const bool crossing = p.Year.isDm() != year.isDm();
    p.Year = year;
    if (crossing && convertCurrencyOnChange) {
        convertCurrency(!year.isDm(), notice);
    }
    // The 2005 preview notice is given only when no conversion refusal is already reported.
    if (year.year() == 2005 && notice == Notice::None) {
        notice = Notice::Preview2005;
    }
    yearRoutine();
    // yearRoutine zeroes RV, AV and PV for a non-liable case, but not KV, so KV is zeroed here.
    if (!p.SvLiable) {
        p.KvRate = 0;
    }
    // The automatic voluntary contributions follow the ceiling of the year.
    VoluntaryKv(p, p.KvRoundingScheme, &m_cache.voluntaryKv);
    applyYearChurchValues();
    makeMarginalOptionsValid();
    // Constant-rate mode restarts at the new year's entry tax rate.
    if (p.ConstantRateMode) {
        p.ConstantRate = static_cast<float>(YearAllowances::of(year).entryTaxRate);
    }
    p.MonthCaption = monthCaption(p.Year, p.Month);
    deriveDirectInsuranceExtra();
    changed();
    return notice;
}

float Case::rvTableRate() const {
    return lawValue(params::P::RvRate);
}

float Case::pvDefaultRate() const {
    return lawValue(params::P::PvRate);
}

// Copies the law of the current period into the profile and parameters. Rates of switched-off
// branches stay 0, and short-term employment has no RV, AV or PV at all.
void Case::yearRoutine() {
    IncomeProfile& p = m_profile;
    YearParameters& yp = m_params;
    const CalcYear y = p.Year;
    // Read before any rate is set, since employment() may depend on the profile's rates or flags.
    const bool shortTerm = p.employment() == Employment::ShortTerm;

    using params::P;
    syncLaw();
    const params::Law& l = m_params.law;
    yp.PersonalAllowance = lawValue(P::PersonalAllowance);
    yp.ChildAllowanceUnit = lawValue(P::ChildAllowanceUnit);
    yp.ChurchChildDeduction = l[P::ChurchChildDeduction] != 0;
    p.SoliRate = lawValue(P::SoliRate);
    yp.FlatTaxReducesTaxable = l[P::FlatTaxReducesTaxable] != 0;
    // The statutory wage limit in DM years; in EUR years the start settings name it.
    yp.BgWageLimit = l.isDm() ? l[P::BgWageLimit] : yp.bgWageLimitSetting;

    // Short-term employment keeps its 25 % across the change of year.
    p.FlatTaxRate = shortTerm ? kShortTermFlatTaxRate : static_cast<int>(l[P::FlatTaxRate]);
    if (shortTerm) {
        p.RvRate = p.AvRate = p.PvRate = 0;
    } else {
        p.RvRate = isSwitchedOff(Branch::Rv) ? 0.0f : lawValue(P::RvRate);
        p.AvRate = isSwitchedOff(Branch::Av) ? 0.0f : lawValue(P::AvRate);
        p.PvRate = isSwitchedOff(Branch::Pv) ? 0.0f : lawValue(P::PvRate);
    }

    // The RV area chooses East or West ceilings, and Knappschaft uses its own pair. AV always
    // takes the plain RV ceiling of that area.
    const bool rvEast = p.RvArea != 0;
    p.RvCeiling =
        lawValue(p.Knappschaft ? (rvEast ? P::KnappschaftCeilingEast : P::KnappschaftCeilingWest)
                               : (rvEast ? P::RvCeilingEast : P::RvCeilingWest));
    yp.AvCeiling = lawValue(rvEast ? P::RvCeilingEast : P::RvCeilingWest);
    // From 1995 (code 95 and up) a case in the East KV area whose state is Berlin uses the West KV
    // ceiling, and with it the West PV ceiling.
    int k = p.KvArea;
    if (k == 1 && y.code > 94 && p.EastStates) {
        // East Berlin uses the West KV and PV ceilings from 1995.
        k = p.StateIndex == east::Berlin ? 0 : 1;
    }
    p.KvCeiling = lawValue(k != 0 ? P::KvCeilingEast : P::KvCeilingWest);
    // The PV ceiling equals the KV ceiling only where the law has one, otherwise 0.
    yp.PvCeiling = l[P::PvCeilingExists] != 0 ? p.KvCeiling : 0.0f;
    p.MarginalLimit = marginalLimit();

    if (!p.SvLiable) {
        p.RvRate = p.AvRate = p.PvRate = 0;
    }
    applyKnappschaftExtra();
}

// The Knappschaft extra is off when RV was switched off, when not liable, or for short-term
// employment.
bool Case::knappschaftExtraOff() const {
    return m_knappschaftExtraOff || !m_profile.SvLiable ||
           m_profile.employment() == Employment::ShortTerm;
}

void Case::applyKnappschaftExtra() {
    m_params.KnappschaftExtraRate =
        knappschaftExtraOff() ? 0.0f : lawValue(params::P::KnappschaftExtraRate);
}

// Moves the marginal options to variants the period offers. From April 2003, Free and the 20 % tax
// are replaced. Before that, Free and PrivateHousehold become FlatRvKv. Before 1999 the tax option
// becomes the 20 % flat tax and every variant other than EmployerPaysAll becomes Free, so a 1998
// FlatRvKv ends as Free.
void Case::makeMarginalOptionsValid() {
    IncomeProfile& p = m_profile;
    if (fromApril2003(p.Year, p.Month)) {
        if (p.marginalSvVariant() == MarginalSvVariant::Free) {
            p.setMarginalSvVariant(MarginalSvVariant::FlatRvKv);
        }
        if (p.marginalTaxOption() == MarginalTaxOption::FlatTwentyPercent) {
            p.setMarginalTaxOption(MarginalTaxOption::FreeOrTwoPercent);
        }
        return;
    }
    if (p.marginalSvVariant() == MarginalSvVariant::Free ||
        p.marginalSvVariant() == MarginalSvVariant::PrivateHousehold) {
        p.setMarginalSvVariant(MarginalSvVariant::FlatRvKv);
    }
    if (p.marginalTaxOption() == MarginalTaxOption::FlatTwentyPercent) {
        p.setMarginalTaxOption(MarginalTaxOption::FreeOrTwoPercent);
    }
    if (p.Year.year() < 1999) {
        if (p.marginalTaxOption() == MarginalTaxOption::FreeOrTwoPercent) {
            p.setMarginalTaxOption(MarginalTaxOption::FlatTwentyPercent);
        }
        if (p.marginalSvVariant() != MarginalSvVariant::EmployerPaysAll) {
            p.setMarginalSvVariant(MarginalSvVariant::Free);
        }
    }
}

// Applies only what can change within a year; rates of years without a change inside the year keep
// their values.
void Case::applyMonthValues() {
    using params::P;
    IncomeProfile& p = m_profile;
    syncLaw();
    const params::Law& l = m_params.law;
    const CalcYear y = p.Year;
    m_params.FlatTaxReducesTaxable = l[P::FlatTaxReducesTaxable] != 0;
    p.SoliRate = lawValue(P::SoliRate);
    // A rate that changes within the year follows the month; the others stay as they are.
    const bool insured = p.SvLiable && p.employment() == Employment::Regular;
    if (YearTables::changesWithin(YearTables::ChangingRate::Pv, y) && insured &&
        !isSwitchedOff(Branch::Pv)) {
        p.PvRate = lawValue(P::PvRate);
    }
    if (YearTables::changesWithin(YearTables::ChangingRate::Rv, y) && insured &&
        !isSwitchedOff(Branch::Rv)) {
        p.RvRate = lawValue(P::RvRate);
    }
    if (YearTables::changesWithin(YearTables::ChangingRate::KnappschaftExtra, y)) {
        applyKnappschaftExtra();
    }
    p.MarginalLimit = marginalLimit();
    // PrivateHousehold is offered only from April 2003, so an earlier month falls back to
    // FlatRvKv.
    if (!fromApril2003(y, p.Month) &&
        p.marginalSvVariant() == MarginalSvVariant::PrivateHousehold) {
        p.setMarginalSvVariant(MarginalSvVariant::FlatRvKv);
    }
}

// Chooses among four limits: Knappschaft or not, East or West part of the country.
float Case::marginalLimit() const {
    using params::P;
    const IncomeProfile& p = m_profile;
    if (p.Knappschaft) {
        return lawValue(p.EastStates ? P::MarginalLimitKnappschaftEast
                                     : P::MarginalLimitKnappschaftWest);
    }
    return lawValue(p.EastStates ? P::MarginalLimitEast : P::MarginalLimitWest);
}

// Syncs first, so callers always read the law of the current year and month unless one was chosen.
const params::Law& Case::law() const {
    syncLaw();
    return m_params.law;
}

// Reloads only when the period differs, so repeated calls within one month keep the loaded law. A
// chosen law stays across month changes until selectYear drops it.
void Case::syncLaw() const {
    const params::YearMonth now{m_profile.Year.year(), m_profile.Month};
    if (!m_lawChosen && m_params.law.period != now) {
        m_params.setLaw(lawOf(m_profile.Year, m_profile.Month, m_start.year2005));
    }
}

// Pins the law so syncLaw no longer replaces it, then recomputes everything that yearRoutine
// derives from it.
void Case::chooseLaw(const params::Law& law) {
    m_lawChosen = true;
    m_params.setLaw(law);
    yearRoutine();
    changed();
}

void Case::setMonth(int month) {
    m_profile.Month = std::clamp(month, 1, 12);
    m_profile.MonthCaption = monthCaption(m_profile.Year, m_profile.Month);
    applyMonthValues();
    changed();
}

void Case::setTaxClass(int taxClass) {
    m_profile.TaxClass = std::clamp(taxClass, 1, 6);
    changed();
}

// Allowances are clamped to 0–99.5. The automatic child benefit follows them in every class but V.
void Case::setChildAllowances(float allowances) {
    IncomeProfile& p = m_profile;
    p.ChildAllowances = std::clamp(allowances, 0.0f, 99.5f);
    if (p.AutoChildBenefit && p.TaxClass != 5) {
        p.NetAdjustment3 = static_cast<float>(ChildBenefit(p.ChildAllowances, true, p.Year));
    }
    changed();
}

// Going free of social insurance parks the KV rate (a current 0 keeps the earlier parked rate) and
// the previous December rate, then zeroes every branch. Going back restores them, and Age64 keeps
// RV and AV at 0.
void Case::chooseTable(bool special, bool freeOfSocialInsurance) {
    IncomeProfile& p = m_profile;
    p.SpecialTable = special;
    if (freeOfSocialInsurance) {
        if (p.SvLiable || p.KvRate != 0) {
            m_parkedKvRate = p.KvRate != 0 ? p.KvRate : m_parkedKvRate;
            m_parkedKvDecember = p.KvRatePrevDecember;
        }
        p.SvLiable = false;
        p.KvRate = p.RvRate = p.AvRate = p.PvRate = 0;
        p.KvRatePrevDecember = 0;
        applyKnappschaftExtra();
    } else if (!p.SvLiable) {
        p.SvLiable = true;
        yearRoutine();
        p.PvRate = isSwitchedOff(Branch::Pv) ? 0.0f : pvDefaultRate();
        p.KvRate = m_parkedKvRate;
        // Without a parked December rate, the parked KV rate serves for it too.
        p.KvRatePrevDecember = m_parkedKvDecember != 0 ? m_parkedKvDecember : m_parkedKvRate;
        if (p.Age64) {
            p.RvRate = p.AvRate = 0;
        }
    }
    changed();
}

void Case::setLowIncomeRelief(bool on) {
    m_reliefUnticked = !on;
    changed();
}

// Unticking removes the automatic child benefit and its label. Classes I–IV from 1996 with
// allowances get a notice.
Notice Case::setChildAllowanceBox(bool ticked) {
    IncomeProfile& p = m_profile;
    m_childBoxUnticked = !ticked;
    Notice notice = Notice::None;
    if (!ticked) {
        p.AutoChildBenefit = false;
        p.NetAdjustment3 = 0;
        p.NetAdjustmentLabel3 = "Netto-Be-/Abzug 3:";
        if (p.TaxClass <= 4 && p.Year.year() >= 1996 && p.ChildAllowances > 0) {
            notice = Notice::ChildAllowanceTaxNote;
        }
    }
    changed();
    return notice;
}

// Setting the same mode does nothing. Entering parks the tax-card allowance and clears the
// children. Leaving restores only a positive parked allowance and ticks the no-soli box.
void Case::setConstantRateMode(bool on) {
    IncomeProfile& p = m_profile;
    if (on == p.ConstantRateMode) {
        return;
    }
    p.ConstantRateMode = on;
    if (on) {
        p.ConstantRate = static_cast<float>(YearAllowances::of(p.Year).entryTaxRate);
        p.ChildAllowances = 0;
        p.NoSoliInConstantMode = false;
        m_parkedCardAllowance = p.TaxCardAllowance;
        p.TaxCardAllowance = 0;
    } else {
        if (m_parkedCardAllowance > 0) {
            p.TaxCardAllowance = m_parkedCardAllowance;
        }
        p.NoSoliInConstantMode = true;
    }
    changed();
}

// Percent to fraction: 15 gives 0.15.
void Case::setConstantRatePercent(double percent) {
    m_profile.ConstantRate = static_cast<float>(percent / 100);
    changed();
}

void Case::setNoSoli(bool ticked) {
    m_profile.NoSoliInConstantMode = ticked;
    changed();
}

// Stored annually: 100 per month gives 1200.
void Case::setTaxCardAllowanceMonthly(double monthly) {
    m_profile.TaxCardAllowance = static_cast<float>(12 * monthly);
    changed();
}

// The rate is clamped to 0–30, and the voluntary values are recomputed for it.
void Case::setHealthRate(float rate) {
    IncomeProfile& p = m_profile;
    p.KvRate = std::clamp(rate, 0.0f, 30.0f);
    VoluntaryKv(p, p.KvRoundingScheme, &m_cache.voluntaryKv);
    changed();
}

void Case::setKnappschaft(bool on) {
    m_profile.Knappschaft = on;
    yearRoutine();
    changed();
}

void Case::setHolidayCompensation(bool ticked) {
    IncomeProfile& p = m_profile;
    // Ticked gives factor 1, unticked 2, in every state; VoluntaryKv then uses it.
    p.CareSaxonyFactor = ticked ? 1 : 2;
    VoluntaryKv(p, p.KvRoundingScheme, &m_cache.voluntaryKv);
    changed();
}

// A switch preselects index 4 of the East list or 6 of the West list, then runs the full state
// change.
void Case::setEastStates(bool east) {
    IncomeProfile& p = m_profile;
    p.EastStates = east;
    p.StateIndex = east ? 4 : 6;
    p.KvArea = p.RvArea = east ? 1 : 0;
    chooseState(p.StateIndex);
}

// The state's church rate replaces the current one only when church tax applies (nonzero rate), so
// a non-liable case stays at 0.
void Case::applyStateDefaults() {
    IncomeProfile& p = m_profile;
    const ChurchDefaults d = churchDefaults(p.EastStates, p.StateIndex, p.Year);
    if (p.ChurchTaxRate != 0) {
        p.ChurchTaxRate = d.rate;
    }
    p.ChurchTaxCapRate = d.capRate;
    p.FlatChurchTaxRate = d.flatRate;
    applyUnstoredStateValues();
    p.CareSaxonyFactor = (p.EastStates && p.StateIndex == east::Sachsen) ? 2 : 1;
}

// A change of year keeps the church rate, except West Bremen and Hamburg with church tax: 9 % from
// 2001, 8 % before.
void Case::applyYearChurchValues() {
    IncomeProfile& p = m_profile;
    const ChurchDefaults d = churchDefaults(p.EastStates, p.StateIndex, p.Year);
    p.ChurchTaxCapRate = d.capRate;
    p.FlatChurchTaxRate = d.flatRate;
    applyUnstoredStateValues();
    if (!p.EastStates && p.ChurchTaxRate != 0 &&
        (p.StateIndex == west::Bremen || p.StateIndex == west::Hamburg)) {
        p.ChurchTaxRate = p.Year.year() >= 2001 ? 9.0f : 8.0f;
    }
}

// Marks the case as changed even when no later changed() follows.
void Case::applyUnstoredStateValues() {
    m_changed = true;
    IncomeProfile& p = m_profile;
    const ChurchDefaults d = churchDefaults(p.EastStates, p.StateIndex, p.Year);
    p.MinChurchTax = d.minChurchTax;
    p.MinChurchTax2 = d.minChurchTax2;
    // The chamber contribution is charged in Bremen and Saarland only, and only in the West.
    const bool chamber =
        !p.EastStates && (p.StateIndex == west::Bremen || p.StateIndex == west::Saarland);
    // The chamber rate and limits come from the start settings, or 0 outside those two states.
    p.ChamberRate = chamber ? m_start.newCase.chamberRate : 0.0f;
    p.ChamberFrom = chamber ? m_start.newCase.chamberFrom : 0.0f;
    p.ChamberMax = chamber ? m_start.newCase.chamberMax : 0.0f;
}

// The order matters: state defaults, then voluntary KV, then yearRoutine, whose Berlin KV ceiling
// reads the new index.
void Case::chooseState(int stateIndex) {
    IncomeProfile& p = m_profile;
    const int states = p.EastStates ? kEastStateCount : kWestStateCount;
    p.StateIndex = std::clamp(stateIndex, 0, states - 1);
    applyStateDefaults();
    VoluntaryKv(p, p.KvRoundingScheme, &m_cache.voluntaryKv);
    yearRoutine();
    changed();
}

// Flips 0 and 1, then rereads the ceilings for the new area.
void Case::toggleKvArea() {
    m_profile.KvArea = 1 - m_profile.KvArea;
    yearRoutine();
    changed();
}

void Case::toggleRvArea() {
    m_profile.RvArea = 1 - m_profile.RvArea;
    yearRoutine();
    changed();
}

// A commuter is a case in which either area differs from the part of the country, for example West
// states with the East RV area.
bool Case::isCommuter() const {
    const int area = m_profile.EastStates ? 1 : 0;
    return m_profile.KvArea != area || m_profile.RvArea != area;
}

// The off flag is what yearRoutine and applyMonthValues check, so a switched-off branch stays at 0
// across year and month changes.
void Case::switchRate(Branch branch, bool on) {
    IncomeProfile& p = m_profile;
    m_off[static_cast<int>(branch)] = !on;
    switch (branch) {
    case Branch::Kv:
        if (on) {
            p.KvRate = m_parkedKvRate;
        } else {
            if (p.KvRate != 0) {
                m_parkedKvRate = p.KvRate;
            }
            p.KvRate = 0;
        }
        break;
    case Branch::Pv:
        p.PvRate = on ? pvDefaultRate() : 0.0f;
        break;
    case Branch::Rv:
        // Switching RV also switches the Knappschaft extra.
        m_knappschaftExtraOff = !on;
        p.RvRate = on ? rvTableRate() : 0.0f;
        applyKnappschaftExtra();
        break;
    case Branch::Av:
        p.AvRate = on ? lawValue(params::P::AvRate) : 0.0f;
        break;
    }
    changed();
}

// Turning 64 on switches RV and AV off. Turning it off clears all four off flags, KV and PV too,
// and restores RV and AV only for regular, liable employment.
void Case::setAge64(bool on) {
    IncomeProfile& p = m_profile;
    p.Age64 = on;
    if (on) {
        m_off[static_cast<int>(Branch::Rv)] = m_off[static_cast<int>(Branch::Av)] = true;
        m_knappschaftExtraOff = true;
        p.RvRate = p.AvRate = 0;
    } else {
        std::fill(std::begin(m_off), std::end(m_off), false);
        m_knappschaftExtraOff = false;
        if (p.SvLiable && p.employment() == Employment::Regular) {
            p.RvRate = rvTableRate();
            p.AvRate = lawValue(params::P::AvRate);
        }
    }
    applyKnappschaftExtra();
    changed();
}

// Short-term employment parks the KV rate, switches every branch off and sets the short-term flat
// tax rate. Ending it restores the law's rates and the parked KV rate.
void Case::setShortTermEmployment(bool on) {
    IncomeProfile& p = m_profile;
    if (on) {
        if (p.KvRate != 0) {
            m_parkedKvRate = p.KvRate;
        }
        p.SvLiable = false;
        p.FlatTaxRate = kShortTermFlatTaxRate;
        std::fill(std::begin(m_off), std::end(m_off), true);
        p.KvRate = p.PvRate = p.RvRate = p.AvRate = 0;
    } else {
        p.SvLiable = true;
        p.FlatTaxRate = static_cast<int>(law()[params::P::FlatTaxRate]);
        std::fill(std::begin(m_off), std::end(m_off), false);
        m_knappschaftExtraOff = false;
        p.RvRate = rvTableRate();
        p.AvRate = lawValue(params::P::AvRate);
        p.KvRate = m_parkedKvRate;
        p.PvRate = pvDefaultRate();
    }
    // Short-term employment is insured in no branch, so the Knappschaft extra goes with them.
    applyKnappschaftExtra();
    changed();
}

void Case::setChurchLiable(bool liable, float rate) {
    m_profile.ChurchTaxRate = liable ? rate : 0.0f;
    changed();
}

// A nonzero scheme clears KvAlwaysVoluntary and recomputes. Scheme 0 restores the start values
// only if either KV start value is nonzero.
void Case::setKvRoundingScheme(int scheme) {
    IncomeProfile& p = m_profile;
    p.KvRoundingScheme = std::clamp(scheme, 0, 3);
    if (p.KvRoundingScheme != 0) {
        p.KvAlwaysVoluntary = false;
        VoluntaryKv(p, p.KvRoundingScheme, &m_cache.voluntaryKv);
    } else {
        const NewCaseValues& s = m_start.newCase;
        if (s.kvVoluntaryContribution != 0 || s.kvEmployerSubsidy != 0) {
            p.KvVoluntaryContribution = s.kvVoluntaryContribution;
            p.KvEmployerSubsidy = s.kvEmployerSubsidy;
            p.PvVoluntaryContribution = s.pvVoluntaryContribution;
            p.PvEmployerSubsidy = s.pvEmployerSubsidy;
        }
    }
    changed();
}

void Case::setAutoChildBenefit(bool on) {
    IncomeProfile& p = m_profile;
    p.AutoChildBenefit = on;
    p.NetAdjustmentLabel3 = on ? "Kindergeld:" : "Netto-Be-/Abzug 3:";
    p.NetAdjustment3 =
        on ? static_cast<float>(ChildBenefit(p.ChildAllowances, true, p.Year)) : 0.0f;
    changed();
}

// Tax option 0 is refused with SV variant 3 or 4 before anything is stored. The RV top-up is kept
// only for variants 0, 1 and 5 from 1999.
MarginalOptionsError Case::setMarginalOptions(const MarginalOptions& o) {
    if (o.taxOption == 0 && o.svVariant == 3) {
        return MarginalOptionsError::LowEarnerWithTaxOption0;
    }
    if (o.taxOption == 0 && o.svVariant == 4) {
        return MarginalOptionsError::ExemptWithTaxOption0;
    }
    IncomeProfile& p = m_profile;
    p.MarginalRulesApply = o.rulesApply;
    p.SlidingZoneOn = o.slidingZoneOn;
    const bool topUpOffered = o.svVariant == 0 || o.svVariant == 1 || o.svVariant == 5;
    p.MarginalRvTopUp = o.rvTopUp && topUpOffered && p.Year.year() >= 1999;
    p.MarginalSvVariant = std::clamp(o.svVariant, 0, 5);
    p.MarginalTaxOption = std::clamp(o.taxOption, 0, 2);
    changed();
    return MarginalOptionsError::None;
}

// A one-off payment is refused below the marginal limit when the marginal rules apply, or from
// April 2003 below 800 with the sliding zone on.
bool Case::refusesOneOff() const {
    const IncomeProfile& p = m_profile;
    const double gross = p.GrossMonthly.toDouble();
    const bool marginal = gross < p.MarginalLimit && p.MarginalRulesApply;
    const bool slidingZone = fromApril2003(p.Year, p.Month) && gross < 800 && p.SlidingZoneOn;
    return marginal || slidingZone;
}

Notice Case::setOneOffPayment(double amount) {
    IncomeProfile& p = m_profile;
    // A refused nonzero amount is reset to 0, and changed() still runs, so the shown result
    // reflects the reset. Negative amounts become 0.
    if (amount != 0 && refusesOneOff()) {
        p.OneOffPayment = 0;
        changed();
        return Notice::OneOffRefused;
    }
    p.OneOffPayment = static_cast<float>(std::max(0.0, amount));
    changed();
    return Notice::None;
}

// Returns the year's minimum when a positive payment does not exceed it; a year with no minimum
// (0) never reports.
std::optional<double> Case::oneOffBelowMinimum() const {
    const double minimum = YearAllowances::of(m_profile.Year).minSeparateOneOff;
    if (minimum > 0 && m_profile.OneOffPayment > 0 && m_profile.OneOffPayment <= minimum) {
        return minimum;
    }
    return std::nullopt;
}

// Any method other than 1 becomes 0. The March clause survives only with method 1 in January to
// March.
void Case::setOneOffMethod(int method) {
    m_profile.OneOffMethod = method == 1 ? 1 : 0;
    if (m_profile.OneOffMethod == 0 || m_profile.Month > 3) {
        m_profile.MarchClause = false;
    }
    changed();
}

void Case::setMarchClause(bool on) {
    m_profile.MarchClause = on && m_profile.OneOffMethod == 1 && m_profile.Month <= 3;
    changed();
}

// Fills the figures so far from the shown result: month 6 with 2000 taxable gives 10000 and 180
// days. Under the March clause the SV bases take twelve months and 360 days.
void Case::fillExactMethodDefaults() {
    const CalcResult& r = shownResult();
    IncomeProfile& p = m_profile;
    const double taxable = r.TaxableMonthly.toDouble();
    const double base = r.TaxableBeforeAllowances.toDouble();
    p.TaxableSoFar = static_cast<float>((p.Month - 1) * taxable);
    if (p.MarchClause && p.Month < 4) {
        p.SvBaseSoFarKvPv = p.SvBaseSoFarAv = p.SvBaseSoFarRv = static_cast<float>(12 * base);
        p.SvDaysTotal = 360;
        p.KvRatePrevDecember = p.KvRate;
    } else {
        p.SvBaseSoFarKvPv = p.SvBaseSoFarAv = p.SvBaseSoFarRv =
            static_cast<float>((p.Month - 1) * base);
        p.SvDaysTotal = 30 * p.Month;
    }
    changed();
}

// Only with a Pensionskasse: the smaller of the tax-free amount and the size of net adjustment 2,
// minus the room, never below 0. Tax-free 200, adjustment -150 and room 100 give 50.
Money derivedDirectInsuranceExtra(const IncomeProfile& p, Money room) {
    if (p.Deduction2 != Deduction2Type::Pensionskasse) {
        return Money();
    }
    const Money taxFree = Money::fromDouble(fourDecimals(p.TaxFreeMonthly));
    const Money deduction = Money::fromDouble(std::fabs(fourDecimals(p.NetAdjustment2)));
    return max(Money(), min(taxFree, deduction) - room);
}

void Case::deriveDirectInsuranceExtra() {
    m_changed = true;
    m_profile.DirectInsuranceExtra = static_cast<float>(
        derivedDirectInsuranceExtra(m_profile, deferredCompensationRoom()).toDouble());
}

// The room follows the West RV ceiling of the current law; multiplying by 4 before the integer
// division by 100 keeps the units that a division first would cut off.
Money Case::deferredCompensationRoom() const {
    const float ceiling = lawValue(params::P::RvCeilingWest);
    // 4 % is 4/100 of the ceiling's four-decimal value, taken in whole units.
    return wholeUnits(Money::fromUnits(Money::fromDouble(fourDecimals(ceiling)).units() * 4 / 100));
}

} // namespace engine
