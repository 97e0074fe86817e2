/*
 * Turns mouse input on the main window's panels into actions on the window's model and command
 * table. The constructor installs this object as event filter on every amount panel and on a fixed
 * list of other widgets; eventFilter then sorts each double click or press by the widget it came
 * from. registerCommands adds three commands to the board that need the window's prompts, model
 * and number format. The window is this object's QObject parent, so Qt deletes the filter together
 * with the window.
 */
#include "app/main_click_panels.h"

#include "app/main_panels.h"
#include "app/main_window.h"
#include "app_shared/ask_number.h"
#include "app_shared/command_board.h"
#include "app_shared/qt_text.h"
#include "presentation/amount_text.h"
#include "presentation/panel_messages.h"

#include <QApplication>
#include <QMouseEvent>

namespace app {

MainClickPanels::MainClickPanels(MainWindow& window, MainPanels& panels, QLabel* explanationLine)
    : QObject(&window), m_window(window), m_panels(panels), m_explanationLine(explanationLine) {
    // Every amount panel gets the filter, so that a press on it can become the command registered
    // for its object name.
    for (QLabel* panel : m_panels.amounts) {
        panel->installEventFilter(this);
    }
    // These widgets are not amount panels but need the filter too: the frame and the explanation
    // line for double clicks, the table options for the right click, the relief label to clear the
    // explanation line, and three clickable labels.
    for (QWidget* watched : std::initializer_list<QWidget*>{
             m_panels.cardAllowance, m_panels.pensionRelief, m_panels.constantRate,
             m_panels.pensionReliefLabel, m_panels.taxClassFrame, m_explanationLine,
             m_panels.tables->button(0), m_panels.tables->button(1)}) {
        watched->installEventFilter(this);
    }
}

void MainClickPanels::registerCommands(CommandBoard& board) {
    CaseModel& model = m_window.model();
    // Read on each call rather than once, so a message uses the currency setting in force when the
    // command runs.
    const auto eur = [this] { return m_window.view().eurInsteadOfSymbol(); };
    board.provide(QStringLiteral("cmdPersonalkostenHinweis"), [&model, eur, this] {
        m_window.prompts().message(presentation::personnelCostMessage(model.currentCase(), eur(),
                                                                      m_window.numberFormat()));
    });
    board.provide(QStringLiteral("cmdSonstigesHinweis"), [&model, eur, this] {
        m_window.prompts().message(presentation::otherAdjustmentsMessage(model.currentCase(), eur(),
                                                                         m_window.numberFormat()));
    });
    board.provide(QStringLiteral("cmdAnfangssteuersatzWert"), [this] { enterConstantRate(); });
}

bool MainClickPanels::eventFilter(QObject* watched, QEvent* event) {
    // Double clicks are settled here and never reach the press branch; a double click on any other
    // widget is passed on.
    if (event->type() == QEvent::MouseButtonDblClick) {
        // In the Euro display this test fails and the double click falls through to the tests
        // below, so the mode is not switched.
        if (watched == m_panels.taxClassFrame && !m_window.model().euroDisplayMode()) {
            m_window.toggleConstantRateMode();
            return true;
        }
        if (watched == m_explanationLine) {
            m_window.commands().run(QStringLiteral("actErlaeuterungszeile"));
            return true;
        }
        return false;
    }
    // Only presses go further; releases, moves and every other event keep their normal handling.
    if (event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    // Option id 1 is the special table, so chooseTable gets true only for it. A left click is not
    // taken here and reaches the option as usual.
    for (int id = 0; id < 2; ++id) {
        if (watched == m_panels.tables->button(id) && button == Qt::RightButton) {
            // The right click chooses the table and makes the case free of social insurance.
            m_panels.tables->button(id)->setChecked(true);
            m_window.model().chooseTable(id == 1, true);
            return true;
        }
    }
    // This test must come before the label case below, which would otherwise treat the relief
    // label as a command panel. Returning false leaves the press to the label as well.
    if (watched == m_panels.pensionReliefLabel) {
        m_explanationLine->clear();
        return false;
    }
    // Any other watched QLabel counts as a command panel: the amount panels, the card allowance,
    // the pension relief and the constant-rate field. The explanation line is left out, so its
    // single presses stay with it.
    if (auto* panel = qobject_cast<QLabel*>(watched);
        panel != nullptr && panel != m_explanationLine) {
        // The Euro display shows converted texts for information only: the panels take no
        // clicks. The other clicks run the command the table gives them; a click without one
        // (the overview of deductions and the reverse calculations until their windows exist)
        // does nothing.
        if (!m_window.model().euroDisplayMode()) {
            m_window.commands().click(panel->objectName(), button);
        }
        // The press is consumed in the Euro display too, so a panel never handles it itself.
        return true;
    }
    return false;
}

// The prompt text comes from the current case; only a number within 0 to 100 is stored, and when
// none comes back the case stays as it is.
void MainClickPanels::enterConstantRate() {
    CaseModel& model = m_window.model();
    const presentation::InputRequest request =
        presentation::constantRateRequest(model.currentCase(), m_window.numberFormat());
    // A rate is a share of the income: 0 to 100 %.
    if (const std::optional<double> percent =
            askNumberWithin(m_window.prompts(), request, m_window.numberFormat(), 0, 100)) {
        // The new rate goes through model.edit, so it is applied to the model's current case.
        model.edit([&](engine::Case& c) { c.setConstantRatePercent(*percent); });
    }
}

} // namespace app
