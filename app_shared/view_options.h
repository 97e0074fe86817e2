#pragma once
// ViewOptions: the switches of the "&Ansicht" menu that every window follows — explanation line,
// toolbar, tooltips, "EUR" instead of the euro sign, converting on a DM/EUR change, the employer
// effect and the LAZ comparisons. The Euro display and the employer view belong to the case's
// window state (CaseModel); "ohne &Warnungen" is decided by the Prompts.

#include "common/display_switches.h"
#include "common/start_settings.h"

#include <QObject>

namespace app {

class ViewOptions : public QObject {
    Q_OBJECT
public:
    ViewOptions() = default;
    ViewOptions(const common::StartSettings& start, const common::DisplaySwitches& switches);

    bool explanationLineShown() const { return m_explanationLineShown; }
    bool toolbarShown() const { return m_toolbarShown; }
    bool tooltipsOn() const { return m_tooltipsOn; }
    bool eurInsteadOfSymbol() const { return m_eurInsteadOfSymbol; }
    bool adjustOnCurrencyChange() const { return m_adjustOnCurrencyChange; }
    bool hideEmployerEffect() const { return m_hideEmployerEffect; }
    bool hideLazComparison() const { return m_hideLazComparison; }

    void setExplanationLineShown(bool on) { set(m_explanationLineShown, on); }
    void setToolbarShown(bool on) { set(m_toolbarShown, on); }
    void setTooltipsOn(bool on) { set(m_tooltipsOn, on); }
    void setEurInsteadOfSymbol(bool on) { set(m_eurInsteadOfSymbol, on); }
    void setAdjustOnCurrencyChange(bool on) { set(m_adjustOnCurrencyChange, on); }
    void setHideEmployerEffect(bool on) { set(m_hideEmployerEffect, on); }
    void setHideLazComparison(bool on) { set(m_hideLazComparison, on); }

signals:
    void changed();

private:
    void set(bool& option, bool on) {
        if (option != on) {
            option = on;
            emit changed();
        }
    }

    bool m_explanationLineShown = true;
    bool m_toolbarShown = true;
    bool m_tooltipsOn = true;
    bool m_eurInsteadOfSymbol = false;
    bool m_adjustOnCurrencyChange = true;
    bool m_hideEmployerEffect = false;
    // The LAZ comparisons start hidden and stay hidden; their switch is not offered.
    bool m_hideLazComparison = true;
};

} // namespace app
