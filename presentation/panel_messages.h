#pragma once
// What the panel clicks of the main window say and ask: the overviews "Personalkosten" and
// "Sonstiges", and the input boxes of the tax-card allowance and the constant tax rate.

#include "common/message.h"
#include "common/number_format.h"
#include "engine/case.h"
#include "presentation/case_notices.h"

#include <string>

namespace presentation {

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

// Unit of amounts typed into input boxes: "DM" up to 2001, from 2002 "EUR" or "€".
std::string inputCurrency(engine::CalcYear year, bool eurInsteadOfSymbol);

common::Message personnelCostMessage(const engine::Case& currentCase, bool eurInsteadOfSymbol,
                                     const common::NumberFormat& format);
common::Message otherAdjustmentsMessage(const engine::Case& currentCase, bool eurInsteadOfSymbol,
                                        const common::NumberFormat& format);

InputRequest taxCardAllowanceRequest(const engine::Case& currentCase, bool eurInsteadOfSymbol,
                                     const common::NumberFormat& format);
InputRequest constantRateRequest(const engine::Case& currentCase,
                                 const common::NumberFormat& format);

// The constant-rate label: 100·ConstantRate followed by " %".
std::string constantRateText(float constantRate, const common::NumberFormat& format);

} // namespace presentation
