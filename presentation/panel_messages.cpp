/*
 * Builds the texts of the main window's click-through dialogs from the current case: two message
 * boxes listing what makes up Personalkosten and Sonstiges, and two input requests. The default
 * text of each input request is the current value in the form an input box proposes. Amounts in
 * the messages carry the year's currency suffix through AmountText, while the defaults go through
 * plainNumber, which keeps up to four decimals. Each function only reads the case's profile and
 * result.
 */
#include "presentation/panel_messages.h"

#include "presentation/amount_text.h"

#include <cmath>

namespace presentation {

namespace {

using engine::Money;

// Float profile fields are cut to four decimals with fourDecimals before they become Money.
Money money(float value) {
    return Money::fromDouble(engine::fourDecimals(value));
}

// A number as the input boxes propose it: up to four decimals, trailing zeros dropped.
std::string plainNumber(double value, const common::NumberFormat& format) {
    std::string text = presentation::fixedText(Money::fromDouble(value), format);
    const Money exact = Money::fromDouble(value);
    // Money keeps four decimals in units. A nonzero remainder modulo 100 means the third or fourth
    // decimal is set, which the two decimals of fixedText would round away. Example: 12.3456 gives
    // units 123456 and rest 56.
    const std::int64_t rest = std::llabs(exact.units()) % 100;
    if (rest != 0) {
        // More than two decimals: show the four-decimal value without trailing zeros.
        const std::int64_t units = exact.units();
        // Built by hand from the units: the integer part, the separator, then the four decimals
        // left-padded with zeros and stripped of trailing zeros. Example: units 10050 give "1" and
        // "0050", shown as "1,005". No thousands grouping is added.
        text = (units < 0 ? "-" : "") + std::to_string(std::llabs(units) / Money::kScale) +
               format.decimal;
        std::string decimals = std::to_string(std::llabs(units) % Money::kScale);
        decimals.insert(0, 4 - decimals.size(), '0');
        while (!decimals.empty() && decimals.back() == '0') {
            decimals.pop_back();
        }
        text += decimals;
        return text;
    }
    // With two or fewer decimals, the fixedText result is used with a trailing separator plus "00"
    // removed, so 100 becomes "100" while 2.5 stays "2,50". The size check keeps the integer part.
    const std::string zeros = format.decimal + "00";
    if (text.size() > zeros.size() && text.ends_with(zeros)) {
        text.resize(text.size() - zeros.size());
    }
    return text;
}

} // namespace

std::string inputCurrency(engine::CalcYear year, bool eurInsteadOfSymbol) {
    // DM years give "DM" whatever eurInsteadOfSymbol says.
    if (year.isDm()) {
        return "DM";
    }
    return eurInsteadOfSymbol ? "EUR" : "€";
}

common::Message personnelCostMessage(const engine::Case& currentCase, bool eurInsteadOfSymbol,
                                     const common::NumberFormat& format) {
    const engine::CalcResult& r = currentCase.result();
    const std::string_view suffix =
        presentation::CurrencySuffix(currentCase.profile().Year, eurInsteadOfSymbol);
    const auto amount = [&](Money m) { return presentation::AmountText(m, suffix, format); };
    // Each line adds the monthly levy and its one-off share.
    return common::Message{
        common::MessageIcon::Information,
        "Personalkosten",
        {"Weitere Personalkosten neben SV-Beiträgen", "und ggf. Pauschalsteuern betragen:",
         "(%-Werte in INI-Datei voreinstellen, oder", "in Einstellungen Sonst2 - Strg+I anpassen)",
         "Umlage 1:     " + amount(r.Levy1 + r.Levy1OneOff),
         "Umlage 2:     " + amount(r.Levy2 + r.Levy2OneOff),
         "Berufsgen.:   " + amount(r.BgContribution + r.BgOneOff)}};
}

common::Message otherAdjustmentsMessage(const engine::Case& currentCase, bool eurInsteadOfSymbol,
                                        const common::NumberFormat& format) {
    const engine::IncomeProfile& p = currentCase.profile();
    const engine::CalcResult& r = currentCase.result();
    const std::string_view suffix = presentation::CurrencySuffix(p.Year, eurInsteadOfSymbol);
    const auto amount = [&](Money m) { return presentation::AmountText(m, suffix, format); };
    // The first three items are deductions shown with a leading minus. The three net adjustments
    // carry labels from the profile and keep their own signs.
    return common::Message{common::MessageIcon::Exclamation,
                           "Sonstiges",
                           {"Sonstige Be-/Abzüge enthalten:",
                            "Abzug wg. geldw. Vorteil: -" + amount(money(p.BenefitInKind)),
                            "Direktversicherung: -" + amount(money(p.DirectInsurance)),
                            "Kammerbeitrag: -" + amount(r.ChamberContribution),
                            p.NetAdjustmentLabel1 + " " + amount(money(p.NetAdjustment1)),
                            p.NetAdjustmentLabel2 + " " + amount(money(p.NetAdjustment2)),
                            p.NetAdjustmentLabel3 + " " + amount(money(p.NetAdjustment3))}};
}

InputRequest taxCardAllowanceRequest(const engine::Case& currentCase, bool eurInsteadOfSymbol,
                                     const common::NumberFormat& format) {
    const engine::IncomeProfile& p = currentCase.profile();
    InputRequest request;
    // TaxCardAllowance is held per year and the box asks for the monthly figure, so 1200 proposes
    // "100".
    request.defaultText = plainNumber(static_cast<double>(p.TaxCardAllowance) / 12.0, format);
    // From 2000 the prompt allows a (-) Hinzurechnung and takes its unit from the year. Before
    // 2000 it asks for a Freibetrag in DM.
    if (p.Year.year() >= 2000) {
        request.prompt = "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte "
                         "eingetragenen und auf den Monat bezogenen (+)Frei/(-)Hinzurechnungs- "
                         "Betrag in " +
                         inputCurrency(p.Year, eurInsteadOfSymbol) + " ein.";
        request.title = "Monats-Frei/Hinzurechnungsbetrag";
    } else {
        request.prompt = "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte "
                         "eingetragenen und auf den Monat bezogenen Freibetrag in DM ein.";
        request.title = "Eingabe Monats-Freibetrag";
    }
    return request;
}

InputRequest constantRateRequest(const engine::Case& currentCase,
                                 const common::NumberFormat& format) {
    InputRequest request;
    request.prompt = "Bitte geben Sie einen vom Anfangssteuersatz abweichenden konstanten "
                     "Steuersatz in % ein!\n\n(Zurück zum Anfangssteuersatz durch Wechsel des "
                     "Berechnungsjahres)";
    request.title = "Konstanter Steuersatz";
    // ConstantRate is a fraction: 0.25 proposes "25".
    request.defaultText =
        plainNumber(100.0 * engine::fourDecimals(currentCase.profile().ConstantRate), format);
    return request;
}

std::string constantRateText(float constantRate, const common::NumberFormat& format) {
    // Uses the same conversion as the input box default, so the label and the proposed value
    // agree. With the German format, 0.1234 gives "12,34 %".
    return plainNumber(100.0 * engine::fourDecimals(constantRate), format) + " %";
}

} // namespace presentation
