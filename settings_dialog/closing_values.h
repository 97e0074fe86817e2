#pragma once
// Closing the settings dialog with "&Schließen": the values its boxes and options hold, the two
// refusals that keep it open, and the storing of those values into the case.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/case.h"
#include "settings_dialog/church_choice.h"

#include <array>
#include <optional>
#include <string>

namespace settings_dialog {

struct ClosingValues {
    // "Sonst2"
    std::array<double, 3> netAdjustments{};
    std::array<std::string, 3> netAdjustmentNames;
    std::string taxFreeName;
    double taxFreeMonthly = 0;
    double bgRate = 0;
    double levy1Rate = 0;
    double levy2Rate = 0;
    bool shortTerm = false;
    // "Einmal"
    int month = 1;
    int svDaysTotal = 0;
    double svBaseSoFarKvPv = 0;
    double svBaseSoFarAv = 0;
    double svBaseSoFarRv = 0;
    double taxableSoFar = 0;
    double oneOffSoFar = 0;
    double kvRatePrevDecember = 0; // 0 takes the current health rate
    // "Kirche"
    ChurchChoice church;
    double minChurchTax = 0;
    double minChurchTax2 = 0;
    // "Sonst1"
    double chamberRate = 0;
    double chamberFrom = 0;
    double chamberMax = 0;
    double svGrossOverride = 0;
    double directInsurance = 0;
    double benefitInKind = 0;
    // "Vermögen"
    int vlShareOption = 0;
    double vlShareTyped = 0;
    // "Sozialvers."
    double kvVoluntaryContribution = 0;
    double pvVoluntaryContribution = 0;
    double kvEmployerSubsidy = 0;
    double pvEmployerSubsidy = 0;
};

// The message that keeps the dialog open, in the order of the checks: a one-off payment small
// enough to belong into the gross, then direct insurance in short-term employment.
std::optional<common::Message> closingRefusal(const engine::Case& c, const ClosingValues& values,
                                              const common::NumberFormat& format,
                                              bool eurInsteadOfSymbol);

// Stores the values into the case in the order the dialog always did, ending with the month and
// the health rate as the main window's scroll bars take them.
void storeClosingValues(engine::Case& c, const ClosingValues& values);

} // namespace settings_dialog
