#pragma once
// SettingsDialog: the modal dialog "Einstellungen" with its seven tabs, working on a copy of the
// current case that it hands to the CaseModel in one operation when it closes.

#include "app_shared/side_window.h"
#include "settings_dialog/settings_page.h"

#include <memory>
#include <vector>

namespace Ui {
class SettingsDialog;
}

namespace settings_dialog {

class OneOffPage;

// The controls' events change the copy at once. "&Schließen" checks the one-off payment and the
// direct insurance, stores the boxes and hands the case over. Closed by the title bar (or Esc)
// the dialog keeps what the events changed and stores none of the boxes, as it always did; the
// calculation follows either way.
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
    void closeRequested();
    void commit();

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
