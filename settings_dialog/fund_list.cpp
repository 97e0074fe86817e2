/*
 * Reads the eight health-insurance funds from the Krankenkassenbeiträge section of an INI file and
 * decides whether a fund's stored rate may be adopted.
 */
#include "settings_dialog/fund_list.h"

#include "common/setting_key.h"
#include "common/setting_number.h"

namespace settings_dialog {

namespace {

std::string readKey(const common::IniFile& file, const std::string& key, std::string_view decimal) {
    const common::SettingKey* setting =
        common::findSettingKey(common::kSectionKrankenkassenbeitraege, key);
    if (setting == nullptr) {
        return {};
    }
    const common::SettingReading& reading = setting->calculator;
    const std::string value =
        file.readString(setting->section, setting->key, reading.defaultValue, reading.bufferSize);
    // The raw value passes through repairDecimal with the key's repair rule and the system decimal
    // separator before it is stored as text.
    return common::repairDecimal(value, decimal, reading.repair);
}

} // namespace

std::array<Fund, kFundCount> readFunds(const common::IniFile& file, std::string_view decimal) {
    std::array<Fund, kFundCount> funds;
    for (int i = 0; i < kFundCount; ++i) {
        // Keys are numbered from 1, so index 0 reads Kasse1 and Beitrag1 and index 7 reads Kasse8
        // and Beitrag8.
        const std::string n = std::to_string(i + 1);
        Fund& fund = funds[static_cast<std::size_t>(i)];
        fund.name = readKey(file, "Kasse" + n, decimal);
        fund.rateText = readKey(file, "Beitrag" + n, decimal);
    }
    return funds;
}

std::optional<float> adoptedRate(const Fund& fund, std::string_view decimal) {
    const std::optional<float> rate = common::parseSettingSingle(fund.rateText, decimal);
    // The negated comparison rejects zero, negative rates and NaN alike, since NaN > 0 is false.
    if (!rate || !(*rate > 0)) {
        return std::nullopt;
    }
    return rate;
}

} // namespace settings_dialog
