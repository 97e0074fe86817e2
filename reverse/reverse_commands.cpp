/*
 * Binds the reverse-calculation actions of the command board to one shared Commands object. Each
 * action asks for an amount, runs the matching reverse search under a wait cursor and hands a
 * found or nearest case to the model. Every command returns at once while the model is in euro
 * display mode. Input goes through ask, which repeats until the text parses. The payout and cost
 * searches loop back to their prompt when the gross would lie above the bars. The message for a
 * miss is built from the case before the search is applied, then shown after the apply.
 */
#include "reverse/reverse_commands.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "presentation/case_notices.h"
#include "reverse/gross_search.h"
#include "reverse/reverse_texts.h"

#include <QApplication>
#include <QCursor>

#include <memory>
#include <optional>

namespace reverse {

namespace {

using engine::Money;

// The hourglass while a search runs.
class BusyCursor {
public:
    // The destructor restores the cursor on every way out of the scope, exceptions included;
    // copying is deleted so each override is pushed and popped once.
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The default Cancelled makes the bare return {} in ask mean a cancelled box.
enum class Answered { Amount, Empty, Cancelled };

struct Typed {
    Answered answered = Answered::Cancelled;
    Money amount;
};

// An input box asked until the answer is a number (or empty, or cancelled); amounts are taken
// to the cent.
Typed ask(app::Prompts& prompts, const presentation::InputRequest& request,
          const common::NumberFormat& format) {
    // Text that does not parse asks the same box again; an answer of only blanks counts as Empty
    // with a zero amount.
    for (;;) {
        const std::optional<QString> answer =
            prompts.input(app::qtText(request.prompt), app::qtText(request.title),
                          app::qtText(request.defaultText));
        if (!answer) {
            return {};
        }
        if (answer->trimmed().isEmpty()) {
            return {Answered::Empty, Money()};
        }
        if (const std::optional<Money> number = app::parseAmount(*answer, format)) {
            return {Answered::Amount, number->roundedToCents()};
        }
    }
}

class Commands {
public:
    // Keeps a reference to the context, which must outlive this object and the handlers that share
    // it.
    explicit Commands(app::WindowContext& context) : m_context(context) {}

    void directGross(int button);
    void grossFromNet();
    void grossFromEurNet();
    void grossFromCost();
    void netOneOff();

private:
    app::CaseModel& model() const { return m_context.model(); }
    app::Prompts& prompts() const { return m_context.prompts(); }
    // Built on each call, so a change in the view's currency display is picked up by the next
    // prompt.
    TextOptions options() const {
        return TextOptions{m_context.view().eurInsteadOfSymbol(), m_context.format()};
    }
    bool refusesNetSearch() const;
    void applyGross(Money gross);
    // The payout search for target; on the limit the prompt of the entry is asked again.
    void payoutSearch(Money target, bool eurEntry);

    app::WindowContext& m_context;
};

// Above the bars the warning is shown, but the gross is still applied.
void Commands::applyGross(Money gross) {
    if (gross > engine::Case::kMaxBarGross) {
        prompts().message(directGrossAboveBars());
    }
    model().edit([gross](engine::Case& c) { c.setGross(gross); });
}

void Commands::directGross(int button) {
    if (model().euroDisplayMode()) {
        return;
    }
    const engine::Case& current = model().currentCase();
    const bool dmYear = current.profile().Year.isDm();
    // Button 1 is the entry in the currency of the year and button 2 is the EUR entry; in a EUR
    // year button 2 only reapplies the gross.
    if (button == 2 && !dmYear) {
        // Nothing is asked: the gross in effect is applied again.
        applyGross(current.profile().GrossMonthly);
        return;
    }
    for (;;) {
        // Read again each round, because an earlier round may have shown a message but changed
        // nothing.
        const engine::Case& c = model().currentCase();
        const presentation::InputRequest request =
            button == 2 ? directEurGrossRequest(c, options()) : directGrossRequest(c, options());
        const Typed typed = ask(prompts(), request, m_context.format());
        if (typed.answered == Answered::Cancelled) {
            return;
        }
        Money gross;
        if (typed.answered == Answered::Empty) {
            // The default of the box: the gross in effect, or the bars' gross for the EUR entry.
            gross = button == 2
                        ? Money::fromCents(static_cast<std::int64_t>(c.grossBarWhole()) * 100 +
                                           c.grossBarCents())
                        : c.profile().GrossMonthly;
        } else if (typed.amount < Money()) {
            continue; // the gross is never negative
        } else {
            // The EUR entry is converted to DM before the limit check, so kMaxDirectGross applies
            // to the DM amount.
            gross = button == 2 ? dmGrossOfEur(typed.amount) : typed.amount;
        }
        if (gross > kMaxDirectGross) {
            prompts().message(button == 2 ? directEurGrossTooHigh()
                                          : directGrossTooHigh(c, options()));
            continue;
        }
        applyGross(gross);
        return;
    }
}

// Refuses while the model holds a net one-off in net one-off mode, or while a gross one-off
// payment is set; each case shows its own Stop message.
bool Commands::refusesNetSearch() const {
    if (model().netOneOffMode() && model().netOneOff()) {
        prompts().message(netOneOffFirstRefusal());
        return true;
    }
    if (model().profile().OneOffPayment > 0) {
        prompts().message(grossOneOffFirstRefusal());
        return true;
    }
    return false;
}

void Commands::payoutSearch(Money target, bool eurEntry) {
    for (;;) {
        // A negative target ends silently, including one typed again after AboveLimit.
        if (target < Money()) {
            return;
        }
        if (target == Money()) {
            model().applySearched(grossForZero(model().currentCase()));
            return;
        }
        std::optional<SearchOutcome> outcome;
        {
            // The cursor scope covers only the search, so message boxes appear with the normal
            // cursor.
            const BusyCursor busy;
            outcome = grossForPayout(model().currentCase(), target);
        }
        // Built before applySearched, so the texts that depend on the case use the case before the
        // search.
        const std::optional<common::Message> message =
            searchMessage(*outcome, Target::Payout, model().currentCase(), options());
        if (outcome->end == SearchEnd::Found || outcome->end == SearchEnd::Nearest) {
            model().applySearched(outcome->searched);
        }
        if (message) {
            prompts().message(*message);
        }
        // Only AboveLimit asks again; a cancelled, empty or unparseable re-entry ends the command.
        if (outcome->end != SearchEnd::AboveLimit) {
            return;
        }
        // Above the bars: the entry is asked again, in the unit it was made in.
        const engine::Case& c = model().currentCase();
        const Typed typed =
            ask(prompts(), eurEntry ? eurNetRequest(c, options()) : netRequest(c, options()),
                m_context.format());
        if (typed.answered != Answered::Amount) {
            return;
        }
        // A EUR re-entry is turned into a DM target just like the first entry.
        target = eurEntry ? dmTargetOfEur(typed.amount) : typed.amount;
    }
}

void Commands::grossFromNet() {
    if (model().euroDisplayMode() || refusesNetSearch()) {
        return;
    }
    const Typed typed =
        ask(prompts(), netRequest(model().currentCase(), options()), m_context.format());
    if (typed.answered == Answered::Amount) {
        payoutSearch(typed.amount, false);
    }
}

void Commands::grossFromEurNet() {
    // The EUR entry runs the search without the refusals of the net entry.
    if (model().euroDisplayMode() || !model().year().isDm()) {
        return;
    }
    const Typed typed =
        ask(prompts(), eurNetRequest(model().currentCase(), options()), m_context.format());
    // Negative EUR amounts are dropped here, before the conversion.
    if (typed.answered == Answered::Amount && typed.amount >= Money()) {
        payoutSearch(dmTargetOfEur(typed.amount), true);
    }
}

void Commands::grossFromCost() {
    if (model().euroDisplayMode()) {
        return;
    }
    for (;;) {
        // Loops only after AboveLimit, asking for the cost again; a negative, empty or cancelled
        // answer ends the command.
        const Typed typed = ask(prompts(), costRequest(), m_context.format());
        if (typed.answered != Answered::Amount || typed.amount < Money()) {
            return;
        }
        // A cost of 0 takes the same no-search path as a payout of 0.
        if (typed.amount == Money()) {
            model().applySearched(grossForZero(model().currentCase()));
            return;
        }
        std::optional<SearchOutcome> outcome;
        {
            const BusyCursor busy;
            outcome = grossForCost(model().currentCase(), typed.amount);
        }
        const std::optional<common::Message> message =
            searchMessage(*outcome, Target::Cost, model().currentCase(), options());
        if (outcome->end == SearchEnd::Found || outcome->end == SearchEnd::Nearest) {
            model().applySearched(outcome->searched);
        }
        if (message) {
            prompts().message(*message);
        }
        if (outcome->end != SearchEnd::AboveLimit) {
            return;
        }
    }
}

void Commands::netOneOff() {
    if (model().euroDisplayMode()) {
        return;
    }
    // The mode is set before asking; the paths that end without a one-off call endNetOneOff or
    // turn the mode off.
    model().setNetOneOffMode(true);
    // A copy, so it stays fixed as the base of the searches and messages while the model is
    // edited.
    const engine::Case before = model().currentCase();
    const Typed typed = ask(prompts(), netOneOffRequest(before, options()), m_context.format());
    if (typed.answered != Answered::Amount) {
        model().endNetOneOff();
        return;
    }
    const Money net = typed.amount;
    switch (netOneOffPath(before, net)) {
    case NetOneOffPath::Nothing:
        model().endNetOneOff();
        return;
    case NetOneOffPath::Cleared:
        model().applySearched(clearedOneOff(before));
        return;
    case NetOneOffPath::Small: {
        // With the mode just set, this refuses when the model already holds a net one-off or a
        // gross one-off payment.
        if (refusesNetSearch()) {
            return;
        }
        std::optional<SearchOutcome> outcome;
        {
            const BusyCursor busy;
            // The target is the current payout plus the net: a payout of 1500.00 and a net of 100
            // gives 1600.00.
            outcome = grossForPayout(before, before.result().Payout.roundedToCents() + net);
        }
        if (outcome->end == SearchEnd::Found || outcome->end == SearchEnd::Nearest) {
            // Passes the net, both grosses and both results to the model for display.
            const app::NetOneOffShown shown{net, before.profile().GrossMonthly,
                                            outcome->searched.profile().GrossMonthly,
                                            before.result(), outcome->searched.result()};
            model().applyNetOneOff(outcome->searched, shown);
        } else {
            model().setNetOneOffMode(false);
        }
        // The small payment raises the monthly gross: a miss is one of the payout.
        if (const auto message = searchMessage(*outcome, Target::Payout, before, options())) {
            prompts().message(*message);
        }
        return;
    }
    case NetOneOffPath::Large:
        model().setNetOneOffMode(false);
        break;
    }
    // Only the large path checks this refusal, before the search.
    if (before.refusesOneOff()) {
        if (const auto message =
                presentation::noticeMessage(engine::Notice::OneOffRefused, before,
                                            m_context.format(), options().eurInsteadOfSymbol)) {
            prompts().message(*message);
        }
        return;
    }
    std::optional<SearchOutcome> outcome;
    {
        const BusyCursor busy;
        outcome = largeNetOneOff(before, net);
    }
    // Unreachable and AboveLimit leave the model unchanged and only show their message.
    if (outcome->end == SearchEnd::Found || outcome->end == SearchEnd::Nearest) {
        model().applySearched(outcome->searched);
    }
    if (const auto message = searchMessage(*outcome, Target::NetOneOff, before, options())) {
        prompts().message(*message);
    }
}

} // namespace

void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    // The shared pointer keeps one Commands object alive as long as any of the handlers provided
    // below exists.
    auto commands = std::make_shared<Commands>(context);
    board.provide(QStringLiteral("actDirekteingabeBrutto"),
                  [commands] { commands->directGross(1); });
    board.provide(QStringLiteral("cmdBruttoEuro"), [commands] { commands->directGross(2); });
    board.provide(QStringLiteral("actDirekteingabeNetto"),
                  [commands] { commands->grossFromNet(); });
    board.provide(QStringLiteral("actDirekteingabeNettoEur"),
                  [commands] { commands->grossFromEurNet(); });
    board.provide(QStringLiteral("actPersonalkosten"), [commands] { commands->grossFromCost(); });
    board.provide(QStringLiteral("actNettoeinmalzahlung"), [commands] { commands->netOneOff(); });
}

} // namespace reverse
