/*
 * Asks for a number through Prompts::input in a loop until the answer parses as an amount in the
 * given format. askNumberWithin wraps this loop and, on an out-of-range number, shows a message
 * naming the range and asks again.
 */
#include "app_shared/ask_number.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "presentation/amount_text.h"

namespace app {

std::optional<double> askNumber(Prompts& prompts, const presentation::InputRequest& request,
                                const common::NumberFormat& format) {
    for (;;) {
        const std::optional<QString> answer = prompts.input(
            qtText(request.prompt), qtText(request.title), qtText(request.defaultText));
        // Cancel (no answer) or a blank answer ends the loop without a number.
        if (!answer || answer->trimmed().isEmpty()) {
            return std::nullopt;
        }
        // An answer that does not parse asks again with the same prompt and default text.
        if (const std::optional<engine::Money> number = parseAmount(*answer, format)) {
            return number->toDouble();
        }
    }
}

std::optional<double> askNumberWithin(Prompts& prompts, const presentation::InputRequest& request,
                                      const common::NumberFormat& format, double min, double max) {
    for (;;) {
        const std::optional<double> number = askNumber(prompts, request, format);
        // Both bounds are inclusive: with min 0 and max 100, 100 is accepted and 100,01 is
        // refused.
        if (!number || (*number >= min && *number <= max)) {
            return number;
        }
        const auto text = [&format](double v) {
            return presentation::standardText(engine::Money::fromDouble(v), format);
        };
        prompts.message(common::Message{
            common::MessageIcon::Exclamation,
            std::string(kTitleInputRequired),
            {"Bitte eine Zahl von " + text(min) + " bis " + text(max) + " eingeben!"}});
    }
}

} // namespace app
