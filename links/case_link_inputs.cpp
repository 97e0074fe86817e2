/*
 * Turns values that arrive over a link into edits of the current case, and reads current values
 * back for DATA lines. poke answers at once. offer keeps the latest value per item in m_waiting,
 * and a timer retries until busy() clears. apply is the one place values are parsed and handed to
 * CaseModel. say shows the gross messages later through the event loop, guarded by a program-wide
 * flag and the instance's m_saying.
 */
#include "links/case_link_inputs.h"

#include "links/clipboard_texts.h"
#include "links/link_inputs.h"

#include "app_shared/amount_input.h"
#include "presentation/amount_text.h"

#include <QApplication>
#include <QWidget>

namespace links {

namespace {

// One link message box at a time in the whole program: a burst of values says it once.
bool g_messageShown = false;

// The retry interval while values wait; the timer keeps firing until applyWaiting finds the case
// free.
constexpr int kRetryMilliseconds = 250;

} // namespace

CaseLinkInputs::CaseLinkInputs(app::WindowContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    m_retry.setInterval(kRetryMilliseconds);
    connect(&m_retry, &QTimer::timeout, this, &CaseLinkInputs::applyWaiting);
}

CaseLinkInputs::~CaseLinkInputs() {
    // A queued singleShot whose context object is gone never runs, so the flag is released here;
    // otherwise no link message could be shown again.
    if (m_saying) {
        g_messageShown = false;
    }
}

bool CaseLinkInputs::busy() const {
    return QApplication::activeModalWidget() != nullptr || m_context.model().euroDisplayMode();
}

std::optional<Error> CaseLinkInputs::poke(Item item, std::string_view value) {
    // Read-only is checked first, so a POKE on an output item answers ReadOnly even while busy.
    if (!isInput(item)) {
        return Error::ReadOnly;
    }
    if (busy()) {
        return Error::Busy;
    }
    return apply(item, value);
}

void CaseLinkInputs::offer(Item item, std::string_view value) {
    if (!isInput(item)) {
        return;
    }
    if (busy()) {
        // A newer value for the same item replaces the waiting one; start restarts the timer if it
        // was already running.
        m_waiting[static_cast<std::size_t>(item)] = std::string(value);
        m_retry.start();
        return;
    }
    apply(item, value);
}

void CaseLinkInputs::applyWaiting() {
    if (busy()) {
        return;
    }
    m_retry.stop();
    for (std::size_t i = 0; i < m_waiting.size(); ++i) {
        // exchange empties each slot before it is applied, so each value is applied once. Items go
        // in index order, and their errors are dropped.
        if (std::optional<std::string> value = std::exchange(m_waiting[i], std::nullopt)) {
            apply(static_cast<Item>(i), *value);
        }
    }
}

std::optional<Error> CaseLinkInputs::apply(Item item, std::string_view value) {
    app::CaseModel& model = m_context.model();
    switch (item) {
    case Item::DDE: {
        const std::optional<engine::Money> gross =
            app::parseAmount(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())),
                             m_context.format());
        // A refused gross leaves the case unchanged but still shows its message; an accepted one
        // above the bars is applied first, then warned about.
        switch (decideGross(gross)) {
        case GrossOutcome::NotAnAmount:
            return Error::BadValue;
        case GrossOutcome::TooLarge:
            say(grossTooLargeMessage(model.year(), m_context.view().eurInsteadOfSymbol(),
                                     m_context.format()));
            return Error::Refused;
        case GrossOutcome::TakenAboveBars:
            model.edit([&](engine::Case& c) { c.setGross(*gross); });
            say(grossAboveBarsMessage());
            return std::nullopt;
        case GrossOutcome::Taken:
            model.edit([&](engine::Case& c) { c.setGross(*gross); });
            return std::nullopt;
        }
        // Reached only for an outcome value outside the four cases.
        return Error::BadValue;
    }
    case Item::DDEStK: {
        const std::optional<int> taxClass = taxClassOfText(value);
        if (!taxClass) {
            return Error::BadValue;
        }
        model.chooseTaxClass(*taxClass);
        return std::nullopt;
    }
    case Item::MehrKind: {
        const std::optional<float> children = childAllowancesOfText(value);
        if (!children) {
            return Error::BadValue;
        }
        model.chooseChildAllowances(*children);
        return std::nullopt;
    }
    default:
        // Output items such as the wage tax can't be set.
        return Error::ReadOnly;
    }
}

void CaseLinkInputs::say(const common::Message& message) {
    if (g_messageShown) {
        // While any instance's message is pending, a new one is dropped, not queued.
        return;
    }
    g_messageShown = true;
    m_saying = true;
    // After the answer has gone out: a message box must not hold up the client.
    QTimer::singleShot(0, this, [this, message] {
        m_context.prompts().message(message);
        g_messageShown = false;
        m_saying = false;
    });
}

std::string CaseLinkInputs::valueOf(Item item) const {
    const engine::Case& c = m_context.model().currentCase();
    const common::NumberFormat& format = m_context.format();
    switch (item) {
    case Item::SteuernDDE:
        return presentation::fixedText(c.result().WageTaxMonthly, format);
    case Item::DDESoli:
        return presentation::fixedText(c.result().SoliMonthly, format);
    case Item::DDEKi:
        return presentation::fixedText(c.result().ChurchTaxMonthly, format);
    case Item::DDE:
        return presentation::fixedText(c.profile().DirectGrossInput, format);
    case Item::DDEStK:
        return std::to_string(c.profile().TaxClass);
    case Item::MehrKind:
        return childAllowancesText(c.profile().ChildAllowances, format);
    }
    // An item with no case above gives an empty text.
    return {};
}

} // namespace links
