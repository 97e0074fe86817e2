#pragma once
// CalcResult: every output of one recalculation; only Recalculate writes it.

#include "engine/money.h"

namespace engine {

struct CalcResult {
    Money TaxableBeforeAllowances;
    Money PensionAllowance;
    Money TaxableMonthly;
    Money ChamberContribution;
    double Vorsorgepauschale = 0; // annual, shown
    double AllowanceSum = 0;      // annual, shown
    double ChildAllowanceSum = 0; // annual, shown
    double ZvEBase = 0;           // annual
    double WageTaxAnnual = 0;
    double BaseTaxAnnual = 0;
    Money WageTaxMonthly;
    Money SoliMonthly;
    Money ChurchTaxMonthly;
    Money OneOffTax;
    Money OneOffSoli;
    Money OneOffChurch;
    Money SvBaseMonthly;
    Money SlidingZoneBase;
    Money KvEmployee;
    Money RvEmployee;
    Money AvEmployee;
    Money PvEmployee;
    Money KvOneOff;
    Money RvOneOff;
    Money AvOneOff;
    Money PvOneOff;
    Money OneOffSvShareKv;
    Money OneOffSvShareRv;
    Money OneOffSvShareAv;
    Money KvEmployer;
    Money RvEmployer;
    Money AvEmployer;
    Money PvEmployer;
    Money SvEmployeeTotal;
    Money SvEmployerTotal;
    Money SvTotal;
    Money FlatTaxShown;
    Money FlatTaxEmployerMonthly;
    Money FlatTaxEmployerOneOff;
    // The one-off payment's parts of the employer contributions (contained in KvEmployer …),
    // of the chamber contribution and of the employee's flat taxes (contained in FlatTaxShown:
    // the flat taxes on direct insurance paid out of the one-off payment).
    Money KvEmployerOneOff;
    Money RvEmployerOneOff;
    Money AvEmployerOneOff;
    Money PvEmployerOneOff;
    Money ChamberOneOff;
    Money FlatTaxOneOff;
    Money Levy1;
    Money Levy2;
    Money BgContribution;
    Money Levy1OneOff;
    Money Levy2OneOff;
    Money BgOneOff;
    Money LazSvSaving;
    Money OtherAdjustmentsShown;
    Money Payout;
    Money NetForGarnishment;
    Money TotalGross;
    Money EmployerCost;
    double MarginalTaxRate = 0; // %
    double TaxRatio = 0;        // fraction, four decimals
    double NetRatio = 0;        // %

    // Display state that the recalculation decides for the main window.
    bool SlidingZoneApplies = false;
    bool MarginalRegime = false; // the marker "Mini-Job" / "geringfügige Beschäftigung"
    bool KvAboveCeiling = false; // light-red labels
    bool RvAboveCeiling = false;
    bool AvAboveCeiling = false;
    bool PvAboveCeiling = false;
    double RvEmployerRate = 0;
    double AvEmployerRate = 0;
    Money DirectInsuranceTaxed;
    Money VwlTransferShown;
    Money VlEmployerShareShown;

    friend bool operator==(const CalcResult&, const CalcResult&) = default;
};

} // namespace engine
