/*
 * Converts the texts of the 23 amount panels from DM to EUR for the information display. Each DM
 * number is parsed back from its panel text, passed through dmToEurForDisplay and formatted again.
 * The parsing depends on the decorations that mainPanelTexts and showNetOneOffDifferences put on
 * the texts, so the unit, " +", "+" and parentheses are cut off by position before parsing and
 * restored afterwards. A text that does not parse keeps its DM form, except VL in brackets, which
 * is always rebuilt from vlEmployerShare.
 */
#include "presentation/euro_display.h"

#include "presentation/amount_text.h"

#include <optional>

namespace presentation {

namespace {

constexpr std::size_t kFirstEinmal = static_cast<std::size_t>(AmountPanel::Einmal0);
constexpr std::size_t kVl = static_cast<std::size_t>(AmountPanel::VL);

// Yields nullopt for a text that is no number, such as an empty panel or one still in parentheses,
// so the caller leaves that panel as it was.
std::optional<std::string> convertedStandard(std::string_view dmNumber,
                                             const common::NumberFormat& format) {
    const std::optional<engine::Money> dm = parseAmountText(dmNumber, format);
    if (!dm) {
        return std::nullopt;
    }
    return standardText(dmToEurForDisplay(*dm), format);
}

} // namespace

engine::Money dmToEurForDisplay(engine::Money dm) {
    return engine::roundTwoDecimals(dm.toDouble() / static_cast<double>(EurFactor));
}

AmountPanelTexts euroDisplayTexts(const AmountPanelTexts& dmTexts, engine::Money vlEmployerShare,
                                  bool eurInsteadOfSymbol, const common::NumberFormat& format) {
    AmountPanelTexts texts = dmTexts;
    const std::string_view unit = eurSuffix(eurInsteadOfSymbol);

    // Panels 0–13 end in the three-character unit, which is cut off before parsing and replaced by
    // the EUR unit.
    for (std::size_t i = 0; i < kFirstEinmal; ++i) {
        if (auto eur = convertedStandard(withoutLastCharacters(dmTexts[i], 3), format)) {
            texts[i] = *eur + std::string(unit);
        }
    }
    // Einmal 0 carries the " +" that mainPanelTexts appends. A bracketed Einmal 0 fails to parse
    // here and is converted in the loop below.
    if (auto eur = convertedStandard(withoutLastCharacters(dmTexts[kFirstEinmal], 2), format)) {
        texts[kFirstEinmal] = *eur + " +";
    }
    for (std::size_t i = kFirstEinmal + 1; i < kVl; ++i) {
        if (auto eur = convertedStandard(dmTexts[i], format)) {
            texts[i] = *eur;
        }
    }
    // The differences of a small net one-off payment stand in parentheses, in "Fixed".
    for (std::size_t i = kFirstEinmal; i < kVl; ++i) {
        const std::string& dm = dmTexts[i];
        // Only texts of the form "(number)" are redone here. The earlier loops could not parse
        // them and left them unchanged, so this pass is the one that converts them.
        if (dm.size() > 2 && dm.front() == '(' && dm.back() == ')') {
            if (auto amount =
                    parseAmountText(std::string_view(dm).substr(1, dm.size() - 2), format)) {
                texts[i] = "(" + fixedText(dmToEurForDisplay(*amount), format) + ")";
            }
        }
    }
    const std::string& vl = dmTexts[kVl];
    if (!vl.empty() && vl.back() == '+') {
        if (auto eur = convertedStandard(withoutLastCharacters(vl, 1), format)) {
            texts[kVl] = *eur + "+";
        }
    } else {
        // A bracketed VL is not parsed: its EUR value comes straight from vlEmployerShare, in
        // Standard format.
        texts[kVl] = "(" + standardText(dmToEurForDisplay(vlEmployerShare), format) + ")";
    }
    return texts;
}

} // namespace presentation
