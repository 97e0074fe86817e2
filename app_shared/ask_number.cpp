#include "app_shared/ask_number.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"

namespace app {

std::optional<double> askNumber(Prompts& prompts, const presentation::InputRequest& request,
                                const common::NumberFormat& format) {
    for (;;) {
        const std::optional<QString> answer = prompts.input(
            qtText(request.prompt), qtText(request.title), qtText(request.defaultText));
        if (!answer || answer->trimmed().isEmpty()) {
            return std::nullopt;
        }
        if (const std::optional<engine::Money> number = parseAmount(*answer, format)) {
            return number->toDouble();
        }
    }
}

} // namespace app
