#pragma once
// The list of statutory health-insurance funds: eight names and rates from section
// "Krankenkassenbeiträge" of GEHALTOR.INI, and the rate a double click adopts.

#include "common/ini_file.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace settings_dialog {

inline constexpr int kFundCount = 8;

struct Fund {
    std::string name;     // Kasse1 … Kasse8
    std::string rateText; // Beitrag1 … Beitrag8, the other decimal separator replaced
};

// Keys missing, or a file that cannot be read, give empty entries.
std::array<Fund, kFundCount> readFunds(const common::IniFile& file,
                                       std::string_view systemDecimalSeparator);

// The health rate a double click on the fund's rate takes: only a number above 0.
std::optional<float> adoptedRate(const Fund& fund, std::string_view systemDecimalSeparator);

} // namespace settings_dialog
