#pragma once
// SettingsDialog: the modal dialog "Einstellungen" with its seven tabs, working on a copy of the
// current case that it hands to the CaseModel in one operation when it closes.

#include "app_shared/side_window.h"
#include "settings_dialog/settings_page.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class SettingsDialog;
}

namespace settings_dialog {

class OneOffPage;

// The controls' events change the copy at once. "&Schließen" checks the one-off payment and the
// direct insurance, checks that every box holds a number within its range, stores the boxes and
// hands the case over. The close box and Esc act as "&Schließen", refusals included.
class SettingsDialog : public app::SideWindow {
    Q_OBJECT
public:
    SettingsDialog(app::WindowContext& context, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // The tab to show and the window caption to show with it.
    void openAt(int tab, const QString& caption);
    const engine::Case& editedCase() const { return m_edited; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void caseChanged(Reload reload);
    // button: "&Schließen" itself rather than the close box or Esc.
    void closeRequested(bool button);
    void commit();
    // Every offered box holds a number within its range; else the first one that does not is
    // named, shown and focused.
    bool boxesHoldTheirRanges();
    bool anyBoxTyped() const;
    std::optional<double> typedNumber(const QLineEdit* box) const;
    const SettingsPage* pageOf(const QWidget* widget) const;

    app::CaseModel& m_model;
    app::Prompts& m_prompts;
    SettingsContext m_settings;
    engine::Case m_edited;
    PageContext m_pageContext;
    std::unique_ptr<Ui::SettingsDialog> m_ui;
    std::vector<SettingsPage*> m_pages;
    OneOffPage* m_oneOff = nullptr;
    bool m_touched = false; // an event changed the copy
};

} // namespace settings_dialog
