#pragma once
// The window of gehaltix: the two top lines, the eight tabs of start settings and the buttons
// to cancel, save, or save and close. It reads GEHALTOR.INI when it opens and writes it when
// the user saves.

#include "common/ini_file.h"
#include "common/password.h"
#include "editor/prompts.h"
#include "editor/settings_form.h"

#include <QWidget>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace editor {

class EditorTabsPage;

class StartSettingsWindow : public QWidget {
    Q_OBJECT
public:
    StartSettingsWindow(common::IniFile file, std::string decimal, Prompts& prompts,
                        common::PasswordHashCost cost = common::PasswordHashCost::interactive(),
                        QWidget* parent = nullptr);

    // The reason the file could not be read when the window opened, to be said once it shows.
    const std::optional<common::Message>& openingProblem() const { return m_openingProblem; }

    // "&Speichern": true when the file was written; otherwise the message has been shown and
    // the fields keep what was typed.
    bool save();
    void saveAndClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void collect();
    void fillStates(bool eastStates);
    void showPasswordState();
    void wireFields();
    void wirePointerTexts();
    bool filterKey(QLineEdit* edit, const TextField& field, QEvent* event);
    QLineEdit* edit(std::string_view name) const;

    common::IniFile m_file;
    std::string m_decimal;
    Prompts& m_prompts;
    common::PasswordHashCost m_cost;
    SettingsForm m_form;
    std::optional<common::Message> m_openingProblem;
    bool m_passwordTouched = false;
    EditorTabsPage* m_tabs = nullptr;
    QLabel* m_pointer = nullptr;
};

} // namespace editor
