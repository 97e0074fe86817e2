#include "app_shared/password_dialog.h"

#include "app_shared/qt_text.h"
#include "ui_password_dialog.h"

namespace app {

PasswordDialog::PasswordDialog(QWidget* parent)
    // A fixed prompt without system menu: the only way on is an entry, or none.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::PasswordDialog>()) {
    m_ui->setupUi(this);
    setWindowTitle(qtText(kPasswordCaption));
    // The old prompt masked with "#" (code 35) rather than the style's bullet.
    m_ui->Passwort->setStyleSheet(
        QStringLiteral("lineedit-password-character: 35; lineedit-password-mask-delay: 0;"));
    connect(m_ui->Passwort, &QLineEdit::returnPressed, this, &PasswordDialog::accept);
    connect(m_ui->OK, &QPushButton::clicked, this, &PasswordDialog::accept);
}

PasswordDialog::~PasswordDialog() = default;

void PasswordDialog::accept() {
    m_entry = m_ui->Passwort->text();
    QDialog::accept();
}

void PasswordDialog::reject() {
    // Leaving the prompt counts as no entry, which ends the program like an empty one.
    m_entry.clear();
    QDialog::reject();
}

} // namespace app
