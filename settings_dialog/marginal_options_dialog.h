#pragma once
// MarginalOptionsDialog: the options window gering of marginal employment, working on the
// settings dialog's copy of the case.

#include "app_shared/prompts.h"
#include "engine/case.h"
#include "settings_dialog/settings_page.h"

#include <QDialog>

#include <memory>

class QButtonGroup;

namespace Ui {
class MarginalOptionsDialog;
}

namespace settings_dialog {

// "Ü&bernehmen" stores the five choices after the combination check, "&Abbrechen" leaves them;
// choosing a variant without pension top-up clears the top-up at once, as the window always did.
class MarginalOptionsDialog : public QDialog {
    Q_OBJECT
public:
    MarginalOptionsDialog(engine::Case& edited, app::Prompts& prompts,
                          const SettingsContext& settings, QWidget* parent = nullptr);
    ~MarginalOptionsDialog() override;

    // The case was changed (stored, or the top-up cleared).
    bool changedCase() const { return m_changed; }

private:
    void showChoices();
    void chooseVariant(int variant);
    void showChecks();
    void store();

    engine::Case& m_edited;
    app::Prompts& m_prompts;
    const SettingsContext& m_settings;
    std::unique_ptr<Ui::MarginalOptionsDialog> m_ui;
    QButtonGroup* m_variants = nullptr;
    QButtonGroup* m_taxes = nullptr;
    bool m_miniJobPeriod = false;
    bool m_topUpAllowed = true;
    bool m_changed = false;
};

} // namespace settings_dialog
