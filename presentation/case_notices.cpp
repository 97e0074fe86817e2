/*
 * Builds the message boxes (icon, title, lines) for the notices and input errors that the engine
 * reports for a case. noticeMessage maps an engine Notice, and marginalOptionsMessage a
 * MarginalOptionsError, to a message, or to nothing when there is nothing to show. Amounts inside
 * the texts are formatted like every other amount text: with the caller's number format and the
 * currency suffix of the case's year, so a DM year shows " DM". The wording of the mini-job and
 * Gleitzone parts depends on whether the case's year and month fall from April 2003 onward.
 */
#include "presentation/case_notices.h"

#include "engine/recalculate.h"
#include "presentation/amount_text.h"
#include "presentation/euro_display.h"

namespace presentation {

namespace {

constexpr std::string_view kProgramTitle = "Gehaltora";

// The double goes through Money::fromDouble, so it is rounded in the same way as amounts shown
// elsewhere.
std::string amount(double value, const engine::Case& c, const common::NumberFormat& format,
                   bool eurInsteadOfSymbol) {
    return AmountText(engine::Money::fromDouble(value),
                      CurrencySuffix(c.profile().Year, eurInsteadOfSymbol), format);
}

} // namespace

common::Message preview2005Message() {
    return {common::MessageIcon::Exclamation,
            "Bitte beachten!",
            {"Haben Sie das Programm über Einstellungen/Starteinstellungen an 2005 angepaßt?",
             "Damit lassen sich aber nur die SV-Einstellungen anpassen!",
             "Das Programm rechnet für 2005 vorbehaltlich von Steuerrechtsänderungen ",
             "nach der Programmentwicklung. Die Vorschau ist nur zur Information gedacht und soll ",
             "für korrekte Lohnabrechnungsvergleiche nicht verwendet werden!", "",
             "Diesen Hinweistext können Sie im Programm im Menü",
             "unter 'Ansicht/ohne Warnungen' abschalten!"}};
}

namespace {

common::Message oneOffRefused(const engine::Case& c, const common::NumberFormat& format,
                              bool eurInsteadOfSymbol) {
    const engine::IncomeProfile& p = c.profile();
    // From April 2003 the message also names the Gleitzone, and its second half asks the user to
    // switch off the Gleitzone rule as well.
    const bool miniJob = engine::fromApril2003(p.Year, p.Month);
    common::Message m{common::MessageIcon::Exclamation, "Bitte beachten!", {}};
    m.lines.push_back("Eine Berechnung mit Einmalzahlungen ist für geringfügige Beschäftigung");
    // The limit comes from the case's MarginalLimit, so it follows the year; the Gleitzone's upper
    // bound of 800 is fixed.
    m.lines.push_back("(pauschale Abgaben des AG, Regelung bis " +
                      amount(p.MarginalLimit, c, format, eurInsteadOfSymbol) + ")");
    if (miniJob) {
        m.lines.push_back("oder in der Gleitzone zwischen 400 und " +
                          amount(800, c, format, eurInsteadOfSymbol));
    }
    m.lines.push_back("leider nicht möglich!");
    m.lines.push_back("");
    m.lines.push_back("Ggf. müssen Sie in den Geringfügigkeitsoptionen deren Anwendung");
    if (miniJob) {
        m.lines.push_back("und die Anwendung der Gleitzonenregelung");
    }
    m.lines.push_back("ausschalten!");
    return m;
}

} // namespace

common::Message childAllowanceTaxMessage() {
    return {common::MessageIcon::Exclamation,
            "Bitte beachten!",
            {"Die gleich angezeigte Steuer wird mit Kinderfreibeträgen berechnet.",
             "Es ist dies NICHT die Lohnsteuer, sondern die Maßstabsteuer",
             "für die Berechnung des Solizuschlags und der Kirchensteuer",
             "und wird zur Information mitgeteilt!",
             "Für korrekte Berechnungen muß das Kästchen IMMER angekreuzt sein!",
             "Sollte beim Familienleistungsausgleich die Berücksichtigung von",
             "Kinderfreibeträgen günstiger als die Zahlung von Kindergeld sein,",
             "dann wird dies von Amts wegen im Rahmen der Einkommensteuererklärung",
             "festgestellt und angewendet!"}};
}

std::optional<common::Message> noticeMessage(engine::Notice notice, const engine::Case& c,
                                             const common::NumberFormat& format,
                                             bool eurInsteadOfSymbol) {
    // Each enumerator returns inside the switch. The return after the switch handles values
    // outside the enumerators.
    switch (notice) {
    case engine::Notice::None:
        return std::nullopt;
    case engine::Notice::Preview2005:
        return preview2005Message();
    case engine::Notice::ConversionRefused:
        // The currency-change refusal uses the title and text constants from euro_display.h, with
        // a stop icon instead of the exclamation icon.
        return common::Message{common::MessageIcon::Stop,
                               std::string(kCurrencyChangeRefusalTitle),
                               {std::string(kCurrencyChangeRefusalText)}};
    case engine::Notice::OneOffRefused:
        return oneOffRefused(c, format, eurInsteadOfSymbol);
    case engine::Notice::ChildAllowanceTaxNote:
        return childAllowanceTaxMessage();
    }
    return std::nullopt;
}

std::optional<common::Message> marginalOptionsMessage(engine::MarginalOptionsError error,
                                                      const engine::Case& c) {
    // The period decides the wording: from April 2003 the refused option is the 2% flat tax,
    // before that it is tax exemption.
    const bool miniJob = engine::fromApril2003(c.profile().Year, c.profile().Month);
    std::string reason;
    switch (error) {
    case engine::MarginalOptionsError::None:
        return std::nullopt;
    case engine::MarginalOptionsError::LowEarnerWithTaxOption0:
        reason = miniJob ? "2% Pauschalsteuer bei Geringverdienerregelung nicht möglich!"
                         : "Steuerfreiheit bei Geringverdienerregelung nicht möglich!";
        break;
    case engine::MarginalOptionsError::ExemptWithTaxOption0:
        reason = miniJob ? "2% Pauschalsteuer und SV-Freiheit nicht möglich!"
                         : "Steuerfreiheit und SV-Freiheit nicht möglich!";
        break;
    }
    return common::Message{
        common::MessageIcon::Stop, "Abbruch", {"Bitte Eingabe korrigieren!", reason}};
}

// The limit comes from the caller. The amount is shown with the suffix of the case's year, and the
// box uses the program title as its heading.
common::Message oneOffBelowMinimumMessage(double limit, const engine::Case& c,
                                          const common::NumberFormat& format,
                                          bool eurInsteadOfSymbol) {
    return {common::MessageIcon::Exclamation,
            std::string(kProgramTitle),
            {"Sonderzahlungen bis " + amount(limit, c, format, eurInsteadOfSymbol) +
             " sind direkt dem Brutto zuzurechnen! Bitte Löschen und dem Brutto zurechnen!"}};
}

} // namespace presentation
