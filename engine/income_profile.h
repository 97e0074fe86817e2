#pragma once
// IncomeProfile: every input of one calculation case. The first 89 fields stand in the order
// in which a profile file stores them; the rest is held with the case but never stored.

#include "engine/calc_year.h"
#include "engine/money.h"

#include <string>

namespace engine {

// Kind of net adjustment 2 (Entgeltumwandlung and the like).
enum class Deduction2Type : int {
    Normal = 0,
    UKasse = 1,
    LazKonto = 2,
    Pensionskasse = 3,
    Pensionsfonds = 4
};

// Short-term employment ("kurzfristige Beschäftigung") has no field of its own: the profile keeps
// it as the flat tax rate of 25 %.
// The contribution rule of a marginal job (stored 0–5): employer flat RV and KV, flat RV only,
// regular contributions without AV, the employer paying all (Geringverdiener), none, and the
// private household's flat 5 %.
enum class MarginalSvVariant {
    FlatRvKv = 0,
    FlatRvOnly = 1,
    RegularWithoutAv = 2,
    EmployerPaysAll = 3,
    Free = 4,
    PrivateHousehold = 5,
};

// The tax rule of a marginal job (stored 0–2): tax-free, from April 2003 the 2 % flat tax; the
// tax card; the 20 % flat tax.
enum class MarginalTaxOption {
    FreeOrTwoPercent = 0,
    TaxCard = 1,
    FlatTwentyPercent = 2,
};

enum class Employment { Regular, ShortTerm };
inline constexpr int kShortTermFlatTaxRate = 25;

struct IncomeProfile {
    friend bool operator==(const IncomeProfile&, const IncomeProfile&) = default;

    Money GrossMonthly;                                 //  1
    float ChildAllowances = 0;                          //  2  0, 0.5, 1, …
    int TaxClass = 1;                                   //  3  1–6
    float ChurchTaxRate = 0;                            //  4  0 = not liable, 8, 9
    float ChurchTaxCapRate = 0;                         //  5  % of the zvE, 0 = no cap
    float StoredSlot1 = 1;                              //  6
    int CareSaxonyFactor = 1;                           //  7  1, or 2 in Sachsen
    int StoredSlot2 = 0;                                //  8
    bool EastStates = false;                            //  9
    float RvCeiling = 0;                                // 10
    bool VlAddedToGross = false;                        // 11
    int StoredSlot3 = 0;                                // 12
    float KvCeiling = 0;                                // 13
    float RvRate = 0;                                   // 14
    float AvRate = 0;                                   // 15
    float PvRate = 0;                                   // 16
    float KvRate = 0;                                   // 17
    int StoredSlot4 = 0;                                // 18
    float MarginalLimit = 0;                            // 19
    float TaxCardAllowance = 0;                         // 20  annual
    float VwlTransfer = 0;                              // 21
    float VlEmployerShare = 0;                          // 22
    bool SpecialTable = false;                          // 23
    std::string StoredText1;                            // 24
    float KvEmployerSubsidy = 0;                        // 25
    float KvVoluntaryContribution = 0;                  // 26
    int StoredSlot5 = 2;                                // 27
    std::string Comment;                                // 28
    int PrintOption = 0;                                // 29
    bool Age64 = false;                                 // 30
    float PensionIncome = 0;                            // 31
    bool SvLiable = true;                               // 32
    std::string PrintText1;                             // 33
    std::string PrintText2;                             // 34
    int PrintStyle = 0;                                 // 35
    float PvVoluntaryContribution = 0;                  // 36
    float PvEmployerSubsidy = 0;                        // 37
    std::string CaseId = "1";                           // 38
    float TaxFreeMonthly = 0;                           // 39
    float SvGrossOverride = 0;                          // 40
    float DirectInsurance = 0;                          // 41
    float BenefitInKind = 0;                            // 42
    bool DirectInsuranceFromWage = true;                // 43
    float FlatChurchTaxRate = 0;                        // 44
    float NetAdjustment1 = 0;                           // 45
    float NetAdjustment2 = 0;                           // 46
    bool FlatChurchTaxApplies = true;                   // 47
    bool FlatTaxEmployeeBorne = true;                   // 48
    std::string TaxFreeLabel;                           // 49
    std::string NetAdjustmentLabel1;                    // 50
    std::string NetAdjustmentLabel2;                    // 51
    int StateIndex = 0;                                 // 52
    bool KvAlwaysVoluntary = false;                     // 53
    std::string MonthCaption;                           // 54
    std::string PrintLastLine;                          // 55
    bool SvGrossOverrideOn = false;                     // 56
    std::string NetAdjustmentLabel3;                    // 57
    float NetAdjustment3 = 0;                           // 58
    float OneOffPayment = 0;                            // 59
    CalcYear Year{104};                                 // 60
    float SoliRate = 0;                                 // 61
    int KvRoundingScheme = 0;                           // 62  0 manual, 1–3 automatic
    bool ConstantRateMode = false;                      // 63
    double BgRate = 0;                                  // 64
    double Levy1Rate = 0;                               // 65
    double Levy2Rate = 0;                               // 66
    int SvDaysTotal = 0;                                // 67
    float SvBaseSoFarKvPv = 0;                          // 68
    float SvBaseSoFarAv = 0;                            // 69
    float SvBaseSoFarRv = 0;                            // 70
    float KvRatePrevDecember = 0;                       // 71
    float TaxableSoFar = 0;                             // 72
    float OneOffSoFar = 0;                              // 73
    int Month = 1;                                      // 74
    bool MarchClause = false;                           // 75
    int OneOffMethod = 0;                               // 76  0 simple, 1 exact
    int FlatTaxRate = 20;                               // 77  %; 25 = short-term employment
    float ConstantRate = 0;                             // 78  fraction
    bool NoSoliInConstantMode = false;                  // 79
    bool Knappschaft = false;                           // 80
    int MarginalTaxOption = 0;                          // 81
    int MarginalSvVariant = 0;                          // 82
    bool MarginalRvTopUp = false;                       // 83
    bool MarginalRulesApply = false;                    // 84
    int KvArea = 0;                                     // 85  0 West, 1 East
    int RvArea = 0;                                     // 86
    Deduction2Type Deduction2 = Deduction2Type::Normal; // 87
    bool DirectInsuranceCapOn = true;                   // 88
    bool SlidingZoneOn = false;                         // 89

    // Held with the case, never stored.
    Money DirectGrossInput; // a gross typed directly, used above 30000.99
    float VlOtherAmount = 0;
    float DirectInsuranceExtra = 0; // additional flat-taxed amount (retirement comparisons)
    bool LowIncomeReliefOff = true;
    bool ChildAllowanceInWageTax = true;
    float MinChurchTax = 0;
    float MinChurchTax2 = 0;
    float ChamberRate = 0;
    float ChamberFrom = 0;
    float ChamberMax = 0;
    bool AutoChildBenefit = false;

    Employment employment() const {
        return FlatTaxRate == kShortTermFlatTaxRate ? Employment::ShortTerm : Employment::Regular;
    }
    engine::MarginalSvVariant marginalSvVariant() const {
        return static_cast<engine::MarginalSvVariant>(MarginalSvVariant);
    }
    void setMarginalSvVariant(engine::MarginalSvVariant variant) {
        MarginalSvVariant = static_cast<int>(variant);
    }
    engine::MarginalTaxOption marginalTaxOption() const {
        return static_cast<engine::MarginalTaxOption>(MarginalTaxOption);
    }
    void setMarginalTaxOption(engine::MarginalTaxOption option) {
        MarginalTaxOption = static_cast<int>(option);
    }
};

} // namespace engine
