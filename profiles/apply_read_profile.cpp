#include "profiles/apply_read_profile.h"

#include "engine/contributions.h"
#include "engine/surcharges.h"
#include "profiles/profile_fields.h"

#include <string_view>
#include <variant>

namespace profiles {

namespace {

using engine::Branch;
using engine::IncomeProfile;

// Set by the operations below rather than copied: the gross goes onto the scroll bars or into
// the direct input, the year through the year selection, and the two ceilings are only a record
// of what was in force when the file was saved — the year selection derives them.
bool setByOperation(std::string_view name) {
    return name == "GrossMonthly" || name == "Year" || name == "RvCeiling" || name == "KvCeiling";
}

// Taken at the end, after the operations: the voluntary KV/PV values and the scheme that derives
// them, and the capital-forming amounts. Nothing in between reads them, and whatever the
// operations' runs would make of them is replaced, so the operations need not run for them.
bool takenLast(std::string_view name) {
    return name == "KvRoundingScheme" || name == "KvVoluntaryContribution" ||
           name == "KvEmployerSubsidy" || name == "PvVoluntaryContribution" ||
           name == "PvEmployerSubsidy" || name == "VwlTransfer" || name == "VlEmployerShare";
}

float rateOf(const IncomeProfile& p, Branch branch) {
    switch (branch) {
    case Branch::Kv:
        return p.KvRate;
    case Branch::Pv:
        return p.PvRate;
    case Branch::Rv:
        return p.RvRate;
    case Branch::Av:
        return p.AvRate;
    }
    return p.KvRate;
}

} // namespace

engine::Notice applyReadProfile(engine::Case& c, const IncomeProfile& read) {
    IncomeProfile& p = c.profile();
    for (const ProfileField& f : profileFields()) {
        if (f.isStored() && !setByOperation(f.name) && !takenLast(f.name)) {
            std::visit([&](auto member) { p.*member = read.*member; }, f.member);
        }
    }
    // Until they are taken, no scheme derives the voluntary values.
    p.KvRoundingScheme = 0;

    // The rates and the voluntary values are taken from `read` below, after the gross, the
    // children and the year have reset them.
    c.setGross(read.GrossMonthly);
    c.setChildAllowances(read.ChildAllowances);
    // The year is the read one already, so nothing is converted between DM and EUR.
    const engine::Notice notice = c.selectYear(read.Year, false);
    // The year selection brings the state's church values of the year; the file's are the case's.
    p.ChurchTaxCapRate = read.ChurchTaxCapRate;
    p.FlatChurchTaxRate = read.FlatChurchTaxRate;

    // A rate of 0 in the file where the year has one is a branch the user switched off: it stays
    // off, also across later changes of year and month. Without social insurance or in a
    // short-term job the year selection has zeroed all rates already.
    for (const Branch branch : {Branch::Kv, Branch::Rv, Branch::Av, Branch::Pv}) {
        if (rateOf(read, branch) == 0 && rateOf(p, branch) != 0) {
            c.switchRate(branch, false);
        }
    }
    if (read.KvRate != 0) {
        c.setHealthRate(read.KvRate);
    }
    c.setTaxClass(read.TaxClass);

    // The settings dialog, loaded to take the profile over, ticks short-term employment for a
    // flat rate of 25 %, which switches every branch off until it is unticked.
    if (read.employment() == engine::Employment::ShortTerm) {
        c.setShortTermEmployment(true);
    }
    // The operations may have run the case: the profile is fetched anew for the writes below.
    IncomeProfile& q = c.profile();
    q.KvRoundingScheme = read.KvRoundingScheme;
    q.KvVoluntaryContribution = read.KvVoluntaryContribution;
    q.KvEmployerSubsidy = read.KvEmployerSubsidy;
    q.PvVoluntaryContribution = read.PvVoluntaryContribution;
    q.PvEmployerSubsidy = read.PvEmployerSubsidy;
    q.VwlTransfer = read.VwlTransfer;
    q.VlEmployerShare = read.VlEmployerShare;
    q.KvAlwaysVoluntary = read.KvAlwaysVoluntary;
    q.NetAdjustment3 = read.NetAdjustment3;
    engine::VoluntaryKv(q, q.KvRoundingScheme);
    q.ConstantRateMode = read.ConstantRateMode;
    q.ConstantRate = read.ConstantRate;
    q.NoSoliInConstantMode = read.NoSoliInConstantMode;
    q.MarginalLimit = read.MarginalLimit;
    q.FlatTaxRate = read.FlatTaxRate;
    // The pension rate comes back as saved; unemployment and care keep the rate of the read
    // year and month unless switched off.
    q.RvRate = read.RvRate;

    // The month and its caption are the file's already; the year selection derived the month's
    // values from them. The minimum church tax and the chamber values are not stored; they follow
    // the state.
    c.applyUnstoredStateValues();
    c.recalculate();
    return notice;
}

} // namespace profiles
