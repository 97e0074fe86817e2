/*
 * Builds the text of one CSV line from a case: csvFields collects the 29 values with their quoting
 * flags, csvFieldText quotes and cleans each one, and csvRecord joins them with the separator
 * character. csvHeader builds the matching line of names, and the separator is stored in the
 * settings as the enum's number.
 */
#include "output/csv_record.h"

#include "common/setting_number.h"
#include "presentation/amount_text.h"
#include "presentation/panel_texts.h"

namespace output {

namespace {

using engine::Money;
using presentation::AmountPanel;

constexpr std::size_t kSuffixLength = 3;

} // namespace

// Semicolon and any value outside the enum both reach the final return of ';'.
char separatorChar(CsvSeparator separator) {
    switch (separator) {
    case CsvSeparator::Tab:
        return '\t';
    case CsvSeparator::Comma:
        return ',';
    case CsvSeparator::Semicolon:
        break;
    }
    return ';';
}

CsvSeparator separatorFromSetting(std::string_view stored) {
    if (stored == "1") {
        return CsvSeparator::Tab;
    }
    if (stored == "2") {
        return CsvSeparator::Comma;
    }
    return CsvSeparator::Semicolon;
}

std::string separatorSetting(CsvSeparator separator) {
    // The stored text is the enum's number: Semicolon "0", Tab "1", Comma "2", the values
    // separatorFromSetting reads back.
    return std::to_string(static_cast<int>(separator));
}

std::array<CsvField, kCsvFieldCount> csvFields(const engine::Case& c, const CsvInput& input) {
    const engine::IncomeProfile& p = c.profile();
    const engine::CalcResult& r = c.result();
    const presentation::MainPanelTexts panels =
        presentation::mainPanelTexts(c, input.eurInsteadOfSymbol, input.format);
    const auto amountOf = [](const std::string& text) {
        // Every panel text used here loses its last kSuffixLength, that is three, characters
        // before it becomes a field.
        return std::string(presentation::withoutLastCharacters(text, kSuffixLength));
    };
    const auto panel = [&](AmountPanel which) {
        return amountOf(panels.amounts[static_cast<std::size_t>(which)]);
    };
    const auto number = [&](auto value) {
        return common::settingNumberText(value, input.format.decimal);
    };
    // When KV is voluntary, either above the ceiling or always voluntary, fields 25 to 28 take the
    // profile's voluntary contributions and subsidies; otherwise the KV and PV panel amounts fill
    // 25 and 27, and 26 and 28 are an unquoted "0".
    const bool voluntary = r.KvAboveCeiling || p.KvAlwaysVoluntary;

    std::array<CsvField, kCsvFieldCount> f;
    f[0] = {p.CaseId, false};
    f[1] = {p.MonthCaption, true};
    f[2] = {input.date, false};
    f[3] = {std::to_string(p.TaxClass), false};
    f[4] = {number(p.ChildAllowances), true};
    f[5] = {amountOf(panels.cardAllowance), true};
    f[6] = {amountOf(panels.pensionRelief), true};
    // BRUTTO adds the one-off payment, first passed through fourDecimals, to the monthly gross
    // before it is formatted.
    f[7] = {presentation::fixedText(p.GrossMonthly +
                                        Money::fromDouble(engine::fourDecimals(p.OneOffPayment)),
                                    input.format),
            true};
    f[8] = {panel(AmountPanel::VorteilsGeld), true};
    f[9] = {number(p.TaxFreeMonthly), true};
    f[10] = {number(p.DirectInsurance), true};
    f[11] = {number(p.VlEmployerShare), true};
    f[12] = {panel(AmountPanel::Steuern), true};
    f[13] = {panel(AmountPanel::SoliBei), true};
    f[14] = {panel(AmountPanel::KirchSteuer), true};
    f[15] = {panel(AmountPanel::PauschAnz), true};
    f[16] = {number(p.SvGrossOverride), true};
    f[17] = {panel(AmountPanel::RentBei), true};
    f[18] = {panel(AmountPanel::ArbeitslosBei), true};
    f[19] = {number(r.ChamberContribution.toDouble()), true};
    f[20] = {panel(AmountPanel::VermLeistu), true};
    f[21] = {number(p.NetAdjustment1), true};
    f[22] = {number(p.NetAdjustment2), true};
    f[23] = {number(p.NetAdjustment3), true};
    f[24] = {panel(AmountPanel::NettoE), true};
    if (voluntary) {
        f[25] = {number(p.KvVoluntaryContribution), true};
        f[26] = {number(p.KvEmployerSubsidy), true};
        f[27] = {number(p.PvVoluntaryContribution), true};
        f[28] = {number(p.PvEmployerSubsidy), true};
    } else {
        f[25] = {panel(AmountPanel::KrankBei), true};
        f[26] = {"0", false};
        f[27] = {panel(AmountPanel::PflegeBei), true};
        f[28] = {"0", false};
    }
    return f;
}

std::string csvFieldText(const CsvField& field, char separator) {
    // Quoting is forced by the flag or by the content: with ';' as the separator, a bare ID "12;3"
    // is still written inside quotes.
    const bool quote = field.quoted || field.value.find_first_of(std::string("\"\r\n") +
                                                                 separator) != std::string::npos;
    if (!quote) {
        return field.value;
    }
    std::string text = "\"";
    for (std::size_t i = 0; i < field.value.size(); ++i) {
        const char ch = field.value[i];
        if (ch == '"') {
            text += '\'';
        } else if (ch == '\r' && i + 1 < field.value.size() && field.value[i + 1] == '\n') {
            continue; // CR LF is one break, one blank
        } else if (ch == '\r' || ch == '\n') {
            text += ' ';
        } else {
            text += ch;
        }
    }
    return text + "\"";
}

std::string csvRecord(const engine::Case& currentCase, const CsvInput& input,
                      CsvSeparator separator) {
    const char sep = separatorChar(separator);
    std::string line;
    const auto fields = csvFields(currentCase, input);
    // The 29 fields give 28 separators, and the CR LF end matches the one csvHeader adds.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += sep;
        }
        line += csvFieldText(fields[i], sep);
    }
    return line + "\r\n";
}

std::string csvHeader(CsvSeparator separator) {
    const char sep = separatorChar(separator);
    std::string line;
    for (std::size_t i = 0; i < kCsvFieldNames.size(); ++i) {
        if (i > 0) {
            line += sep;
        }
        // Header names are always quoted, whatever the separator.
        line += '"' + std::string(kCsvFieldNames[i]) + '"';
    }
    return line + "\r\n";
}

} // namespace output
