#pragma once
// PasswordDialog: the password prompt Form5 at start. Every typed character shows as "#"; the
// Enter key and "&OK" close it, and an empty entry ends the program without a word.

#include <QDialog>
#include <QString>

#include <memory>
#include <string_view>

namespace Ui {
class PasswordDialog;
}

namespace app {

inline constexpr std::string_view kPasswordCaption = "Paßwortabfrage";

class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget* parent = nullptr);
    ~PasswordDialog() override;

    // What was typed when the prompt closed; empty after Escape or the window manager's close.
    QString entry() const { return m_entry; }

public slots:
    void accept() override;
    void reject() override;

private:
    std::unique_ptr<Ui::PasswordDialog> m_ui;
    QString m_entry;
};

} // namespace app
