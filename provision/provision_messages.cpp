/*
 * Turns message ids into messages through one static table, and implements the entry checks and
 * warning tests that the provision operations run. provisionMessage copies a row's icon, title and
 * lines into an owned common::Message, and isSwitchable reads the row's flag. TextStyle hands
 * amount formatting to the presentation helpers, with the year's currency suffix and the number
 * format. The checks read the income profile. Its float fields pass through amountOf into Money
 * first, and most comparisons use whole parts via engine::intOf.
 */
#include "provision/provision_messages.h"

#include "presentation/amount_text.h"
#include "presentation/panel_messages.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace provision {

using common::MessageIcon;
using engine::Money;

namespace {

// One row per MessageId. switchable is set only on the three ten-percent rows.
struct MessageRow {
    MessageId id;
    MessageIcon icon;
    std::string_view title;
    std::initializer_list<std::string_view> lines;
    bool switchable = false;
};

constexpr std::string_view kNotice = "Bitte beachten!";
constexpr std::string_view kRefused = "Abbruch";

// The three-line W1 rows share these lines; kKvOneLine is the same text joined into one line for
// the one-line variant.
constexpr std::string_view kKvLine1 = "Bitte beachten Sie einen möglichen Übergang in die";
constexpr std::string_view kKvLine2 = "Krankenversicherungspflicht bei Unterschreitung der";
constexpr std::string_view kKvLine3 =
    "Beitragsbemessungsgrenze der gesetzlichen Krankenversicherung!";
constexpr std::string_view kKvOneLine =
    "Bitte beachten Sie einen möglichen Übergang in die Krankenversicherungspflicht bei "
    "Unterschreitung der Beitragsbemessungsgrenze der gesetzlichen Krankenversicherung!";
constexpr std::string_view kTenPercentUKasse =
    "Anlage in U-Kasse mehr als 10% des Bruttoeinkommens!";
constexpr std::string_view kTenPercentPlain = "Anlage mehr als 10% des Bruttoeinkommens!";
constexpr std::string_view kTenPercentNote =
    "(Nur ein Hinweis, weil ggf. Gestaltungsmißbrauch ausgeschlossen werden muß!)";
constexpr std::string_view kNoSensible = "Keine sinnvolle Berechnung möglich!";
constexpr std::string_view kNoPayout1 = "Sie müssen ein Bruttoeinkommen angeben,";
constexpr std::string_view kNoPayout2 =
    "auf dessen Basis Sie die Hochrechnung durchführen möchten!";

// Built on first call and kept for the program's lifetime. It has 22 rows, one for each MessageId.
// The rows are found by searching for the id, not by index, so their order does not matter.
const std::array<MessageRow, 22>& messageTable() {
    static const std::array<MessageRow, 22> table = {{
        {MessageId::NoGross,
         MessageIcon::Stop,
         "Eingabe erforderlich!",
         {"Bitte geben Sie zunächst einen Bruttobetrag und andere",
          "Eckwerte ein, auf denen der Vergleich basieren soll",
          "(keine Einmalzahlungen möglich)!"}},
        {MessageId::OneOffRefused,
         MessageIcon::Stop,
         kRefused,
         {"Vergleich nur ohne Einmalzahlungen möglich!"}},
        {MessageId::DeductionSet,
         MessageIcon::Stop,
         kRefused,
         {"Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!",
          "Ausgangswerte nur ohne BAV möglich!"}},
        {MessageId::DeductionSetProjection,
         MessageIcon::Stop,
         kRefused,
         {"Bitte vor der Hochrechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!",
          "Ausgangswerte nur ohne BAV möglich!"}},
        {MessageId::NoSensibleResult, MessageIcon::Stop, kRefused, {kNoSensible}},
        {MessageId::NoSensibleResultNotice, MessageIcon::Exclamation, kNotice, {kNoSensible}},
        {MessageId::NoSensibleResultPlain,
         MessageIcon::None,
         "",
         {"Keine sinnvolle Berechnung möglich"}},
        {MessageId::NoSensibleResultLaz,
         MessageIcon::Stop,
         kRefused,
         {"Keine sinnvolle Berechnung möglich"}},
        {MessageId::KvCeilingNotice,
         MessageIcon::Information,
         "Hinweis",
         {kKvLine1, kKvLine2, kKvLine3}},
        {MessageId::KvCeilingWarning,
         MessageIcon::Exclamation,
         kNotice,
         {kKvLine1, kKvLine2, kKvLine3}},
        {MessageId::KvCeilingOneLine, MessageIcon::Exclamation, kNotice, {kKvOneLine}},
        {MessageId::TenPercentNotice,
         MessageIcon::Information,
         kNotice,
         {kTenPercentUKasse, kTenPercentNote},
         true},
        {MessageId::TenPercentWarning,
         MessageIcon::Exclamation,
         kNotice,
         {kTenPercentUKasse, kTenPercentNote},
         true},
        {MessageId::TenPercentPlain,
         MessageIcon::Exclamation,
         kNotice,
         {kTenPercentPlain, kTenPercentNote},
         true},
        {MessageId::ProjectionOneOff,
         MessageIcon::Stop,
         kRefused,
         {"Bitte für die Hochrechnung eines monatlichen Beitrages die Einmalzahlung auf Null "
          "setzen!"}},
        {MessageId::LazTotalOneOff,
         MessageIcon::Stop,
         kRefused,
         {"Bitte für die Hochrechnung die Einmalzahlung auf Null setzen!"}},
        {MessageId::NoPayout, MessageIcon::Stop, kRefused, {kNoPayout1, kNoPayout2}},
        {MessageId::ToolbarLimit,
         MessageIcon::Exclamation,
         kRefused,
         {"Diese Hochrechnung ist leider nur bis zu einem Monatsbrutto von 30.000 möglich!"}},
        {MessageId::AnotherProjection,
         MessageIcon::Question,
         "Noch einmal?",
         {"Wünschen Sie eine weitere Hochrechnung?"}},
        {MessageId::NoVwlEntered,
         MessageIcon::Stop,
         "Abbruch!",
         {"Keine VWL zum Umwandeln eingegeben!"}},
        {MessageId::PrintQuestion,
         MessageIcon::Question,
         "Drucken?",
         {"Möchten Sie den Vergleich wirklich drucken?"}},
        {MessageId::PictureFailed,
         MessageIcon::Stop,
         "Fehler",
         {"Grafik kann nicht erstellt werden!"}},
    }};
    return table;
}

const MessageRow& rowOf(MessageId id) {
    const auto& table = messageTable();
    // The found iterator is dereferenced unchecked, so every MessageId must have a row in the
    // table.
    return *std::find_if(table.begin(), table.end(),
                         [id](const MessageRow& row) { return row.id == id; });
}

// Profile fields such as OneOffPayment are floats. They go through engine::fourDecimals before
// becoming Money, so the checks compare Money values rather than raw floats.
Money amountOf(float v) {
    return Money::fromDouble(engine::fourDecimals(v));
}

} // namespace

common::Message provisionMessage(MessageId id) {
    const MessageRow& row = rowOf(id);
    // Title and lines are copied into owned strings, so the returned message does not point into
    // the table.
    common::Message message{row.icon, std::string(row.title), {}};
    for (const std::string_view line : row.lines) {
        message.lines.emplace_back(line);
    }
    return message;
}

bool isSwitchable(MessageId id) {
    return rowOf(id).switchable;
}

std::string TextStyle::amount(Money m) const {
    return presentation::AmountText(m, suffix(), format);
}

std::string TextStyle::wholeAmount(Money m) const {
    return presentation::WholeAmountText(m, suffix());
}

std::string_view TextStyle::suffix() const {
    return presentation::CurrencySuffix(year, eurInsteadOfSymbol);
}

std::string TextStyle::currency() const {
    return presentation::inputCurrency(year, eurInsteadOfSymbol);
}

std::string TextStyle::defaultAmount() const {
    // Written through fixed: the number format without a currency suffix, e.g. 200 in DM years and
    // 100 otherwise.
    return fixed(Money::whole(year.isDm() ? 200 : 100));
}

std::string TextStyle::fixed(Money m) const {
    return presentation::fixedText(m, format);
}

std::string TextStyle::signedAmount(Money m) const {
    // Only a value above zero gets "+"; zero gets no sign, and a negative value keeps whatever
    // sign amount writes.
    return (m > Money() ? "+" : "") + amount(m);
}

common::Message grossAboveLimitMessage(const TextStyle& style, bool exclamation) {
    return {exclamation ? MessageIcon::Exclamation : MessageIcon::Stop,
            "Berechnung nicht möglich",
            {"Brutto-Einkommen liegt über " + style.wholeAmount(kGrossLimit) + "!"}};
}

common::Message wageIncreaseLimitMessage(const TextStyle& style) {
    return {MessageIcon::Exclamation,
            std::string(kRefused),
            {"Überschreitung des Maximalwertes von " + style.wholeAmount(kGrossLimit) + "!"}};
}

std::optional<common::Message> entryRefusal(const engine::Case& c, EntryCheck check,
                                            const TextStyle& style, bool limitExclamation) {
    const engine::IncomeProfile& p = c.profile();
    switch (check) {
    case EntryCheck::NoGross:
        // Only an exactly zero gross is refused here; a negative gross passes this check.
        if (p.GrossMonthly == Money()) {
            return provisionMessage(MessageId::NoGross);
        }
        break;
    case EntryCheck::OneOff:
        if (amountOf(p.OneOffPayment) > Money()) {
            return provisionMessage(MessageId::OneOffRefused);
        }
        break;
    case EntryCheck::Deduction:
    case EntryCheck::DeductionProjection:
        // Either field above zero refuses. Negative values pass, and replacedByVariants reports a
        // negative net deduction 2 instead.
        if (amountOf(p.TaxFreeMonthly) > Money() || amountOf(p.NetAdjustment2) > Money()) {
            return provisionMessage(check == EntryCheck::Deduction
                                        ? MessageId::DeductionSet
                                        : MessageId::DeductionSetProjection);
        }
        break;
    case EntryCheck::GrossLimit:
        // Strictly above: a gross of exactly 30000 passes.
        if (p.GrossMonthly > kGrossLimit) {
            return grossAboveLimitMessage(style, limitExclamation);
        }
        break;
    }
    return std::nullopt;
}

// A direct insurance counts when it is non-zero; a net deduction 2 counts only below zero and is
// shown as its positive amount. With premium 40 and deduction -25, the line reads "In allen
// Varianten ersetzt: die Direktversicherung von 40… und der Nettoabzug 2 von 25… des Falls."
std::optional<std::string> replacedByVariants(const engine::Case& c, const TextStyle& style) {
    const engine::IncomeProfile& p = c.profile();
    std::vector<std::string> parts;
    if (const Money premium = amountOf(p.DirectInsurance); premium != Money()) {
        parts.push_back("die Direktversicherung von " + style.amount(premium));
    }
    if (const Money deduction = amountOf(p.NetAdjustment2); deduction < Money()) {
        parts.push_back("der Nettoabzug 2 von " + style.amount(-deduction));
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    std::string line = "In allen Varianten ersetzt: ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        line += (i > 0 ? " und " : "") + parts[i];
    }
    return line + " des Falls.";
}

bool grossBelowAmount(const engine::Case& c, Money amount) {
    return engine::intOf(c.profile().GrossMonthly) < engine::intOf(amount);
}

bool grossNotAboveAmount(const engine::Case& c, Money amount) {
    // Gross 3000,80 against amount 3000,20 gives whole parts 3000 ≤ 3000, so this is true even
    // though the gross is 0,60 higher.
    return engine::intOf(c.profile().GrossMonthly) <= engine::intOf(amount);
}

bool crossesKvCeiling(const engine::Case& c, Money amount) {
    // Both comparisons are strict. With ceiling 3375 and gross 3500, amount 200 gives 3300 < 3375
    // (true), while amount 100 gives 3400, not below (false).
    const double ceiling = engine::fourDecimals(c.profile().KvCeiling);
    const Money gross = c.profile().GrossMonthly;
    return static_cast<double>(engine::intOf(gross)) > ceiling &&
           static_cast<double>(engine::intOf(gross - amount)) < ceiling;
}

bool aboveTenPercent(const engine::Case& c, Money amount) {
    // With gross 3000, tenth is 300: amount 300,99 has whole part 300, not above 300, so there is
    // no warning; 301 warns.
    const Money tenth = engine::truncateCent(c.profile().GrossMonthly, 10);
    return engine::intOf(amount) > engine::intOf(tenth);
}

} // namespace provision
