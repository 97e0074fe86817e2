#pragma once
// SettingsPage: one tab of the settings dialog. A page shows the dialog's working copy of the
// case, turns the events of its controls into operations on that copy, and hands over the
// values of its boxes when the dialog closes with "&Schließen".

#include "app_shared/prompts.h"
#include "app_shared/window_context.h"
#include "common/number_format.h"
#include "engine/case.h"
#include "settings_dialog/closing_values.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

namespace settings_dialog {

// What the dialog takes from the main window.
struct SettingsContext {
    common::NumberFormat format = common::NumberFormat::german();
    bool eurInsteadOfSymbol = false;
    bool tooltipsOn = true;
    // The calculator's context, for the windows the dialog opens (company car, deferred
    // compensation); none in tests of a single page.
    const app::WindowContext* window = nullptr;
};

// What an event changed beyond the page that saw it.
enum class Reload {
    None,
    StateDefaults, // church and chamber settings of the chosen state
    Everything,    // a window opened from a page changed the case: every control anew
};

struct PageContext {
    engine::Case& edited; // the dialog's working copy
    app::Prompts& prompts;
    const SettingsContext& settings;
    // Called after an event changed the copy: every page follows it.
    std::function<void(Reload)> changed;
};

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    SettingsPage(PageContext& context, QWidget* parent) : QWidget(parent), m_context(context) {}

    // Every control from the case, as the dialog opens.
    virtual void load() = 0;
    // Whatever follows the case after an event; boxes keep what has been typed into them unless
    // the event itself set their fields.
    virtual void refresh(Reload reload) = 0;
    // What leaving its boxes does, before "&Schließen" acts: a box that is left takes effect.
    virtual void settle() {}
    // The values that "&Schließen" stores.
    virtual void collect(ClosingValues& values) const = 0;

protected:
    engine::Case& edited() { return m_context.edited; }
    const engine::Case& edited() const { return m_context.edited; }
    const engine::IncomeProfile& profile() const {
        return std::as_const(m_context.edited).profile();
    }
    app::Prompts& prompts() { return m_context.prompts; }
    const SettingsContext& settings() const { return m_context.settings; }
    const common::NumberFormat& format() const { return m_context.settings.format; }

    // An event's operation on the copy, after which every page follows.
    template <typename Change> void edit(Change&& change, Reload reload = Reload::None) {
        change(m_context.edited);
        m_context.changed(reload);
    }

    // The unit of amount labels in the year of the case.
    QString currency() const;
    QString boxNumber(double value) const;
    QString boxNumber(float value) const;
    // The number in a box; a box that holds no number counts as 0.
    double number(const QLineEdit* box) const;
    // A button that opens a window of the calculator on the working copy: enabled only when the
    // context offers that tool.
    void offerTool(QAbstractButton* button, const char* id, int kind = 0);

private:
    PageContext& m_context;
};

} // namespace settings_dialog
