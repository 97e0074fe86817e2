/*
 * Derives the one-off tab's visible fields and labels from the income profile and the last
 * calculation, and turns a typed month into a month number. oneOffView reads only the method, the
 * March clause, the month and the year from the profile, plus the three one-off SV shares from the
 * result. The opening flag changes only the labels of the "auto" method.
 */
#include "settings_dialog/one_off_view.h"

#include "presentation/amount_text.h"

#include <cmath>

namespace settings_dialog {

OneOffView oneOffView(const engine::IncomeProfile& p, const engine::CalcResult& r, bool opening,
                      const common::NumberFormat& format) {
    OneOffView v;
    const bool exact = p.OneOffMethod == 1;
    // The March clause applies only to "genau" in months 1 to 3: month 5 with the clause ticked
    // gives false, so the previous-year labels and the KV December field stay hidden.
    const bool march = exact && p.MarchClause && p.Month <= 3;
    const std::string previousYear = std::to_string(p.Year.year() - 1);
    v.exactFieldsShown = exact;
    v.marchClauseShown = exact && p.Month >= 1 && p.Month <= 3;
    v.kvDecemberShown = march;
    v.autoWarningShown = !exact;
    // Under the March clause the payment of 2002 is settled in the DM of 2001.
    v.dmNoteShown = march && p.Year.year() == 2002;
    if (march) {
        v.svSoFarLabel = "SV-pflichtig " + previousYear;
        v.svDaysLabel = "SV-Tage " + previousYear;
    } else if (opening && !exact) {
        v.svSoFarLabel = "SV-pflichtig bisher";
        v.svDaysLabel = "SV-Tage gesamt:";
    } else {
        v.svSoFarLabel = "SV-pflichtig bisher (INCL. alter EZ)";
        v.svDaysLabel = "SV-Tage gesamt:";
    }
    v.kvDecemberLabel = "KV% Dez " + previousYear;
    v.liableParts = {presentation::fixedText(r.OneOffSvShareKv, format),
                     presentation::fixedText(r.OneOffSvShareAv, format),
                     presentation::fixedText(r.OneOffSvShareRv, format)};
    return v;
}

namespace {

// Out-of-range values give nothing; inside, the fraction is dropped, so 3.7 gives 3 and 12.5 gives
// nothing.
std::optional<int> validMonth(double value) {
    if (value < 1 || value > 12) {
        return std::nullopt;
    }
    return static_cast<int>(std::floor(value));
}

} // namespace

std::optional<int> monthOf(bool empty, std::optional<double> typed, int currentMonth) {
    if (empty) {
        return currentMonth;
    }
    return typed ? validMonth(*typed) : std::nullopt;
}

} // namespace settings_dialog
