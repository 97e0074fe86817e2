/*
 * Binds the "&Berechnungen" command ids and the settings dialog's deferred-compensation tool to
 * the provision operations. Each menu handler builds a PromptDialogue over the window context and
 * runs an operation on the model's current case, with a TextStyle read from the current settings.
 * Comparisons show their result in a modal window. Projections and VWL conversions write the
 * returned case back in one model edit. The deferred-compensation tool works on the case being
 * edited in the settings dialog instead.
 */
#include "provision/provision_commands.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "provision/before_after_window.h"
#include "provision/comparison_window.h"
#include "provision/deferred_compensation_dialog.h"
#include "provision/operations.h"
#include "settings_dialog/net_adjustments.h"

#include <QApplication>

#include <optional>

namespace provision {

namespace {

using app::qtText;
using engine::Deduction2Type;

// The Dialogue of the operations, through the Prompts of the calculator.
class PromptDialogue : public Dialogue {
public:
    explicit PromptDialogue(app::WindowContext& context) : m_context(context) {}

    // Cancel or a blank answer ends with empty. An answer that parseAmount rejects shows the same
    // prompt again, so only a parsed amount, rounded to cents, or empty can come out.
    std::optional<Money> askAmount(const presentation::InputRequest& request) override {
        for (;;) {
            const std::optional<QString> answer = m_context.prompts().input(
                qtText(request.prompt), qtText(request.title), qtText(request.defaultText));
            if (!answer || answer->trimmed().isEmpty()) {
                return std::nullopt;
            }
            if (const auto amount = app::parseAmount(*answer, m_context.format())) {
                return amount->roundedToCents();
            }
        }
    }
    void say(const common::Message& message) override { m_context.prompts().message(message); }
    void warn(const common::Message& message) override { m_context.prompts().warning(message); }
    bool confirm(const common::Message& message) override {
        return m_context.prompts().question(message, app::QuestionButtons::YesNoDefaultNo) ==
               app::Answer::Yes;
    }
    // Runs the Vermögensbildung command and returns whatever the model's current case is
    // afterwards, whether or not the command changed it.
    std::optional<engine::Case> enterVwl() override {
        m_context.commands().run(QStringLiteral("actVermoegensbildung"));
        return m_context.model().currentCase();
    }

private:
    app::WindowContext& m_context;
};

// Built anew for each run, so prompts and messages use the year, the EUR-or-symbol choice and the
// number format as they stand at that moment.
TextStyle styleOf(const app::WindowContext& context) {
    return TextStyle{context.model().year(), context.view().eurInsteadOfSymbol(), context.format()};
}

// A tool of the settings dialog opens over the dialog, a command over the main window.
QWidget* ownerWindow(const app::WindowContext& context) {
    // When the tool is started from the open settings dialog, that dialog is the active modal
    // widget, so the new window opens over it rather than behind it.
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : context.parent();
}

template <typename Run> void compare(app::WindowContext& context, Run run) {
    PromptDialogue dialogue(context);
    std::optional<ComparisonData> data;
    { data = run(context.model().currentCase(), dialogue, styleOf(context)); }
    // Empty data means the operation refused the case or the user cancelled, and then no window
    // opens; otherwise the data is moved into the window.
    if (data) {
        ComparisonWindow window(context, std::move(*data), ownerWindow(context));
        context.runModal(window);
    }
}

void beforeAfter(app::WindowContext& context) {
    PromptDialogue dialogue(context);
    if (auto data =
            runBeforeAfterComparison(context.model().currentCase(), dialogue, styleOf(context))) {
        BeforeAfterWindow window(context, std::move(*data), ownerWindow(context));
        context.runModal(window);
    }
}

// The projection and the conversion put a found result into the case in one operation.
template <typename Run> void change(app::WindowContext& context, Run run) {
    PromptDialogue dialogue(context);
    if (std::optional<engine::Case> result =
            run(context.model().currentCase(), dialogue, styleOf(context))) {
        // The whole current case is replaced by the returned copy inside a single edit, rather
        // than field by field.
        context.model().edit([&result](engine::Case& c) { c = std::move(*result); });
    }
}

void deferredCompensation(app::WindowContext& context, engine::Case& edited, int kind) {
    // Out-of-range kinds are clamped, e.g. 7 becomes 3 (Pensionsfonds) and -1 becomes 0, before
    // being used as the index into the year's offer list.
    const auto dialogKind = static_cast<DialogKind>(std::clamp(kind, 0, 3));
    // U-Kasse and LAZ-Konto exist from 1999, Pensionskasse and Pensionsfonds from 2002.
    if (!settings_dialog::deferredCompensationOffered(
            edited.profile().Year)[static_cast<std::size_t>(dialogKind)]) {
        return;
    }
    DeferredCompensationDialog dialog(context, edited, dialogKind, ownerWindow(context));
    context.runModal(dialog);
    const std::optional<Money> amount = dialog.takenOver();
    if (!amount) {
        return;
    }
    // Applied first, so both checks below see the edited case with the amount already taken over;
    // they run only for U-Kasse and a positive amount.
    applyDeferredCompensation(edited, dialogKind, *amount);
    if (dialogKind == DialogKind::UKasse && *amount > Money()) {
        if (crossesKvCeiling(edited, *amount)) {
            context.prompts().message(provisionMessage(MessageId::KvCeilingOneLine));
        }
        if (aboveTenPercent(edited, *amount)) {
            context.prompts().warning(provisionMessage(MessageId::TenPercentPlain));
        }
    }
}

} // namespace

void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    // The handlers hold the context by reference, so it must outlive every use of the board's
    // handlers.
    const auto provide = [&board](const char* id, std::function<void()> handler) {
        board.provide(QString::fromLatin1(id), std::move(handler));
    };
    provide("actVergleichBrutto", [&context] { compare(context, runGrossComparison); });
    provide("actVergleichNetto", [&context] { compare(context, runNetComparison); });
    provide("actLazVergleichBrutto", [&context] { compare(context, runLazGrossComparison); });
    provide("actLazVergleichGesamt", [&context] { compare(context, runLazTotalComparison); });
    provide("actLohnerhoehungen", [&context] { compare(context, runWageIncreaseComparison); });
    provide("actVorherNachher", [&context] { beforeAfter(context); });
    const auto projection = [&context](Deduction2Type kind) {
        // Fixes the kind so runProjection takes the three-argument shape that change calls; the
        // vwl lambda below does the same for runVwlConversion.
        change(context, [kind](const engine::Case& c, Dialogue& d, const TextStyle& s) {
            return runProjection(c, kind, d, s);
        });
    };
    provide("actHochrechnungUKasse", [projection] { projection(Deduction2Type::UKasse); });
    provide("actHochrechnungLaz", [projection] { projection(Deduction2Type::LazKonto); });
    const auto vwl = [&context](Deduction2Type kind) {
        change(context, [kind](const engine::Case& c, Dialogue& d, const TextStyle& s) {
            return runVwlConversion(c, kind, d, s);
        });
    };
    provide("actVwlUKasse", [vwl] { vwl(Deduction2Type::UKasse); });
    provide("actVwlPensionskasse", [vwl] { vwl(Deduction2Type::Pensionskasse); });
    provide("actVwlPensionsfonds", [vwl] { vwl(Deduction2Type::Pensionsfonds); });
    context.provideCaseTool(QString::fromLatin1(app::kToolDeferredCompensation),
                            [&context](engine::Case& edited, int kind) {
                                deferredCompensation(context, edited, kind);
                            });
}

} // namespace provision
