/*
 * Holds the table of CalcResult members in output order, each with its member name as text and a
 * pointer to the member, and looks up comma-separated name lists in it. The position of a field in
 * kResultFields is what selections, OutputWriter's field list and its JSON keys store. Inserting
 * or reordering entries therefore changes the meaning of every stored position and the column
 * order of all outputs.
 */
#include "cli/result_fields.h"

#include <array>

namespace cli {

namespace {

using engine::CalcResult;

// Stringizes the member for the name and takes its address for the variant, so the name always
// matches the member exactly; the member's type picks the Money, double or bool alternative.
#define GEHALTOR_RESULT(member)                                                                    \
    ResultField {                                                                                  \
#member, ResultMember {                                                                    \
            &CalcResult::member                                                                    \
        }                                                                                          \
    }

constexpr std::array kResultFields{
    GEHALTOR_RESULT(TaxableBeforeAllowances),
    GEHALTOR_RESULT(PensionAllowance),
    GEHALTOR_RESULT(TaxableMonthly),
    GEHALTOR_RESULT(ChamberContribution),
    GEHALTOR_RESULT(Vorsorgepauschale),
    GEHALTOR_RESULT(AllowanceSum),
    GEHALTOR_RESULT(ChildAllowanceSum),
    GEHALTOR_RESULT(ZvEBase),
    GEHALTOR_RESULT(WageTaxAnnual),
    GEHALTOR_RESULT(BaseTaxAnnual),
    GEHALTOR_RESULT(WageTaxMonthly),
    GEHALTOR_RESULT(SoliMonthly),
    GEHALTOR_RESULT(ChurchTaxMonthly),
    GEHALTOR_RESULT(OneOffTax),
    GEHALTOR_RESULT(OneOffSoli),
    GEHALTOR_RESULT(OneOffChurch),
    GEHALTOR_RESULT(SvBaseMonthly),
    GEHALTOR_RESULT(SlidingZoneBase),
    GEHALTOR_RESULT(KvEmployee),
    GEHALTOR_RESULT(RvEmployee),
    GEHALTOR_RESULT(AvEmployee),
    GEHALTOR_RESULT(PvEmployee),
    GEHALTOR_RESULT(KvOneOff),
    GEHALTOR_RESULT(RvOneOff),
    GEHALTOR_RESULT(AvOneOff),
    GEHALTOR_RESULT(PvOneOff),
    GEHALTOR_RESULT(OneOffSvShareKv),
    GEHALTOR_RESULT(OneOffSvShareRv),
    GEHALTOR_RESULT(OneOffSvShareAv),
    GEHALTOR_RESULT(KvEmployer),
    GEHALTOR_RESULT(RvEmployer),
    GEHALTOR_RESULT(AvEmployer),
    GEHALTOR_RESULT(PvEmployer),
    GEHALTOR_RESULT(SvEmployeeTotal),
    GEHALTOR_RESULT(SvEmployerTotal),
    GEHALTOR_RESULT(SvTotal),
    GEHALTOR_RESULT(FlatTaxShown),
    GEHALTOR_RESULT(FlatTaxEmployerMonthly),
    GEHALTOR_RESULT(FlatTaxEmployerOneOff),
    GEHALTOR_RESULT(Levy1),
    GEHALTOR_RESULT(Levy2),
    GEHALTOR_RESULT(BgContribution),
    GEHALTOR_RESULT(Levy1OneOff),
    GEHALTOR_RESULT(Levy2OneOff),
    GEHALTOR_RESULT(BgOneOff),
    GEHALTOR_RESULT(LazSvSaving),
    GEHALTOR_RESULT(OtherAdjustmentsShown),
    GEHALTOR_RESULT(Payout),
    GEHALTOR_RESULT(NetForGarnishment),
    GEHALTOR_RESULT(TotalGross),
    GEHALTOR_RESULT(EmployerCost),
    GEHALTOR_RESULT(MarginalTaxRate),
    GEHALTOR_RESULT(TaxRatio),
    GEHALTOR_RESULT(NetRatio),

    GEHALTOR_RESULT(SlidingZoneApplies),
    GEHALTOR_RESULT(MarginalRegime),
    GEHALTOR_RESULT(KvAboveCeiling),
    GEHALTOR_RESULT(RvAboveCeiling),
    GEHALTOR_RESULT(AvAboveCeiling),
    GEHALTOR_RESULT(PvAboveCeiling),
    GEHALTOR_RESULT(RvEmployerRate),
    GEHALTOR_RESULT(AvEmployerRate),
    GEHALTOR_RESULT(DirectInsuranceTaxed),
    GEHALTOR_RESULT(VwlTransferShown),
    GEHALTOR_RESULT(VlEmployerShareShown),
};

#undef GEHALTOR_RESULT

} // namespace

std::span<const ResultField> resultFields() {
    return kResultFields;
}

FieldSelection selectResultFields(std::string_view list) {
    FieldSelection selection;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = list.find(',', from);
        // For the last word comma is npos, and substr clamps the length to the rest of the list.
        const std::string_view name = list.substr(from, comma - from);
        std::size_t i = 0;
        while (i < kResultFields.size() && kResultFields[i].name != name) {
            ++i;
        }
        // An empty word, as in an empty list, "A,,B" or a trailing comma, matches no name and is
        // an error. The positions found so far are dropped, so the caller gets either an error or
        // a full list.
        if (i == kResultFields.size()) {
            selection.error = "--fields: kein Ergebnisfeld: " + std::string(name);
            selection.positions.clear();
            return selection;
        }
        // A name given twice is kept twice, so its column appears twice. For "Payout,TaxRatio" the
        // positions are 47 and 52.
        selection.positions.push_back(i);
        if (comma == std::string_view::npos) {
            return selection;
        }
        from = comma + 1;
    }
}

} // namespace cli
