/*
 * Takes the view switches from the start settings and the display switches without emitting
 * changed; the LAZ comparison switch is set by neither and keeps its default of hidden.
 */
#include "app_shared/view_options.h"

namespace app {

ViewOptions::ViewOptions(const common::StartSettings& start,
                         const common::DisplaySwitches& switches)
    : m_explanationLineShown(start.explanationLineVisible), m_toolbarShown(start.toolbarVisible),
      m_tooltipsOn(start.tooltipsOn), m_eurInsteadOfSymbol(switches.eurInsteadOfSymbol),
      m_adjustOnCurrencyChange(switches.adjustOnCurrencyChange),
      m_hideEmployerEffect(switches.hideEmployerEffect) {}

} // namespace app
