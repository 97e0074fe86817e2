/*
 * Builds the German prompt texts, input defaults and message boxes for the reverse commands.
 * Amounts are formatted with the currency suffix of a case's year and with the number format from
 * TextOptions. The defaults of the input boxes are the current payout, its EUR value, the direct
 * gross input, the gross of the bars converted to EUR, or zero. searchMessage turns a
 * SearchOutcome into no message when the target was found, an information box when only the
 * nearest amount was reached, and an exclamation box when the target is unreachable or above the
 * bars.
 */
#include "reverse/reverse_texts.h"

#include "presentation/amount_text.h"

#include <string>

namespace reverse {

using engine::Money;

namespace {

// The closing line shared by the net, EUR net and cost prompts.
constexpr char kSettingsApply[] = "Es gelten die momentanen Einstellungen!";

// The suffix comes from the year of the case passed in, which in the nearest message is the
// searched copy.
std::string amount(Money m, const engine::Case& c, const TextOptions& o) {
    return presentation::AmountText(
        m, presentation::CurrencySuffix(c.profile().Year, o.eurInsteadOfSymbol), o.format);
}

// Every refusal uses a Stop icon and the same title.
common::Message refusal(const char* text) {
    return common::Message{common::MessageIcon::Stop, "Abbruch", {text}};
}

presentation::InputRequest grossRequest(const char* unitLine, const char* exampleLine,
                                        const char* limitLine, const char* title,
                                        std::string defaultText) {
    // The lines are joined in a fixed order: the request, the unit line, the note about special
    // payments, a blank line, the example and the limit.
    return presentation::InputRequest{std::string("Bitte geben Sie Ihr Brutto-Monatseinkommen\n") +
                                          unitLine + "\n(OHNE Sonderzahlungen!)\n\n" + exampleLine +
                                          "\n" + limitLine,
                                      title, std::move(defaultText)};
}

} // namespace

common::Message netOneOffFirstRefusal() {
    return refusal("Bitte zuerst Nettoeinmalzahlung auf Null setzen!");
}

common::Message grossOneOffFirstRefusal() {
    return refusal("Bitte zuerst normale Hochrechnung, dann Nettoeinmalzahlung!");
}

// The default of the box is the current payout.
presentation::InputRequest netRequest(const engine::Case& c, const TextOptions& o) {
    return presentation::InputRequest{
        "Geben Sie bitte das Nettoeinkommen in " +
            presentation::inputCurrency(c.profile().Year, o.eurInsteadOfSymbol) +
            " ein, \nzu dem Sie das Brutto-Einkommen berechnen möchten.\n\n" + kSettingsApply,
        "Brutto für Wunschnetto", presentation::fixedText(c.result().Payout, o.format)};
}

presentation::InputRequest eurNetRequest(const engine::Case& c, const TextOptions& o) {
    // The default is the payout divided by EurFactor and rounded to the cent.
    const Money eur = engine::roundTwoDecimals(c.result().Payout.toDouble() /
                                               static_cast<double>(engine::EurFactor));
    return presentation::InputRequest{
        std::string("Geben Sie bitte das Nettoeinkommen in Euro ein, \nzu dem Sie das "
                    "Brutto-Einkommen berechnen möchten.\n\n") +
            kSettingsApply,
        "Brutto aus Euro-Netto", presentation::fixedText(eur, o.format)};
}

presentation::InputRequest costRequest() {
    return presentation::InputRequest{
        std::string("Geben Sie bitte die Personalkosten ein, \nzu denen Sie das Brutto-Einkommen "
                    "berechnen möchten.\n\n") +
            kSettingsApply,
        "Brutto aus Personalkosten", "0,00"};
}

presentation::InputRequest netOneOffRequest(const engine::Case& c, const TextOptions& o) {
    const Money limit = smallNetOneOffLimit(c.profile().Year);
    // The limit is shown in whole units, in the currency of the case's year.
    return presentation::InputRequest{
        "Geben Sie bitte die Nettoeinmalzahlung ein \n(bis " +
            presentation::WholeAmountText(
                limit, presentation::CurrencySuffix(c.profile().Year, o.eurInsteadOfSymbol)) +
            " netto erfolgt Monatsberechnung!)\n\nBitte die momentanen Einstellungen beachten!\n"
            "Sind Einstellungen für genaue Berechnung korrekt?",
        "Nettoeinmalzahlung", presentation::fixedText(Money(), o.format)};
}

std::optional<common::Message> searchMessage(const SearchOutcome& outcome, Target target,
                                             const engine::Case& before, const TextOptions& o) {
    const std::string what = target == Target::Cost        ? "Die gewünschten Personalkosten sind"
                             : target == Target::NetOneOff ? "Die gewünschte Nettoeinmalzahlung ist"
                                                           : "Das gewünschte Netto ist";
    switch (outcome.end) {
    // A found target needs no message.
    case SearchEnd::Found:
        return std::nullopt;
    case SearchEnd::AboveLimit:
        return common::Message{
            common::MessageIcon::Exclamation,
            "Berechnung nicht möglich",
            {"Brutto-Einkommen liegt über " +
             presentation::WholeAmountText(
                 Money::whole(30000),
                 presentation::CurrencySuffix(before.profile().Year, o.eurInsteadOfSymbol)) +
             "!"}};
    case SearchEnd::Nearest: {
        const engine::Case& c = outcome.searched;
        std::string reached;
        // The one-off text names the net reached and the payment; the gross text names the payout
        // or cost reached and the gross.
        if (target == Target::NetOneOff) {
            reached = "Erreicht werden " + amount(outcome.reached, c, o) +
                      " netto mit einer Einmalzahlung von " + amount(outcome.value, c, o) + ".";
        } else {
            reached = std::string(target == Target::Cost ? "Personalkosten " : "Auszahlung ") +
                      amount(outcome.reached, c, o) + " bei einem Brutto von " +
                      amount(outcome.value, c, o) + ".";
        }
        return common::Message{
            common::MessageIcon::Information,
            "Bitte beachten!",
            {what + " mit den momentanen Einstellungen nicht genau erreichbar.", reached}};
    }
    case SearchEnd::Unreachable:
        // Falls through to the unreachable text built below the switch.
        break;
    }
    std::string lowest;
    if (target == Target::NetOneOff) {
        lowest = "Schon die kleinste Einmalzahlung bringt mehr netto.";
    } else {
        // A copy with both bars at 0 shows the lowest cost or payout that already overshoots; it
        // is formatted against the case before the search.
        engine::Case zero = before;
        zero.setGrossFromBars(0, 0);
        lowest = target == Target::Cost
                     ? "Schon bei einem Brutto von " + amount(Money(), before, o) +
                           " betragen die Personalkosten " +
                           amount(zero.result().EmployerCost, before, o) + "."
                     : "Schon bei einem Brutto von " + amount(Money(), before, o) +
                           " beträgt die Auszahlung " + amount(zero.result().Payout, before, o) +
                           ".";
    }
    return common::Message{common::MessageIcon::Exclamation,
                           "Berechnung nicht möglich",
                           {what + " mit den momentanen Einstellungen nicht erreichbar!", lowest}};
}

presentation::InputRequest directGrossRequest(const engine::Case& c, const TextOptions& o) {
    // The default is the last direct gross input; the limit line follows the currency of the year.
    const std::string current = presentation::fixedText(c.profile().DirectGrossInput, o.format);
    if (c.profile().Year.isDm()) {
        return grossRequest("in DM und Pfg ein.", "Beispiel: MMMM,PP", "(maximal 99.999,99 DM!)",
                            "Eingabe in DM", current);
    }
    return grossRequest("in EUR und Cent ein.", "Beispiel: EEEE,CC", "(maximal 99.999,99 EUR!)",
                        "Eingabe in Euro", current);
}

presentation::InputRequest directEurGrossRequest(const engine::Case& c, const TextOptions& o) {
    // The bars' gross converted to EUR, as the default of the EUR entry.
    const Money bars =
        Money::fromCents(static_cast<std::int64_t>(c.grossBarWhole()) * 100 + c.grossBarCents());
    const Money eur =
        engine::roundTwoDecimals(bars.toDouble() / static_cast<double>(engine::EurFactor));
    return grossRequest("in Euro ein.", "Beispiel: EEEE,CC", "(maximal 51.129,18 EUR!)",
                        "Euro-Eingabe!!!", presentation::fixedText(eur, o.format));
}

common::Message directGrossTooHigh(const engine::Case& c, const TextOptions& o) {
    return common::Message{
        common::MessageIcon::Stop,
        "Brutto-Einkommen",
        {"Maximal ist Eingabe von " + amount(kMaxDirectGross, c, o) + " möglich!!"}};
}

common::Message directEurGrossTooHigh() {
    return common::Message{common::MessageIcon::Stop,
                           "Brutto-Einkommen",
                           {"Maximal ist Eingabe von 51.129,18 EUR möglich!!"}};
}

common::Message directGrossAboveBars() {
    // Shown when an applied gross lies beyond the range of the bars.
    return common::Message{common::MessageIcon::Exclamation,
                           "Brutto-Einkommen",
                           {"Bei Betätigung des Reglers springt der eingegebene Wert zurück!"}};
}

Money dmGrossOfEur(Money eur) {
    // The same conversion as dmTargetOfEur: multiply by EurFactor and round to the cent.
    return engine::roundTwoDecimals(eur.toDouble() * static_cast<double>(engine::EurFactor));
}

} // namespace reverse
