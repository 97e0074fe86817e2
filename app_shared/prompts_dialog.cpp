#include "app_shared/prompts_dialog.h"

#include "app_shared/password_dialog.h"
#include "app_shared/qt_text.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace app {

namespace {

// The width an input box gives its prompt before wrapping it, in device-independent pixels.
constexpr int kInputBoxTextWidth = 380;
// The width at which a message box wraps a long line.
constexpr int kMessageTextWidth = 440;

QMessageBox::Icon iconOf(common::MessageIcon icon) {
    switch (icon) {
    case common::MessageIcon::None:
        return QMessageBox::NoIcon;
    case common::MessageIcon::Stop:
        return QMessageBox::Critical;
    case common::MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case common::MessageIcon::Information:
        return QMessageBox::Information;
    case common::MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString titleOf(const common::Message& message) {
    return qtText(message.title.empty() ? std::string(kProgramTitle) : message.title);
}

// Plain text (a "<" in a message is no markup), and lines wrapped at one readable width instead
// of the narrow column the box picks by itself.
void fitText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return;
    }
    int longest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n'))) {
        longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
    }
    // On a small screen the box keeps room for its icon and margins.
    int widest = kMessageTextWidth;
    if (const QScreen* screen = box.screen()) {
        widest = std::min(widest, screen->availableGeometry().width() - 160);
    }
    label->setMinimumWidth(std::max(0, std::min(longest + 1, widest)));
}

} // namespace

void PromptsDialog::message(const common::Message& message) {
    QMessageBox box(iconOf(message.icon), titleOf(message),
                    qtLines(message.lines).join(QLatin1Char('\n')), QMessageBox::Ok, m_parent);
    fitText(box);
    box.exec();
}

Answer PromptsDialog::question(const common::Message& message, QuestionButtons buttons) {
    QMessageBox::StandardButtons shown = QMessageBox::Yes | QMessageBox::No;
    if (buttons == QuestionButtons::YesNoCancel) {
        shown |= QMessageBox::Cancel;
    } else if (buttons == QuestionButtons::OkCancel) {
        shown = QMessageBox::Ok | QMessageBox::Cancel;
    }
    QMessageBox box(iconOf(message.icon), titleOf(message),
                    qtLines(message.lines).join(QLatin1Char('\n')), shown, m_parent);
    fitText(box);
    // German buttons whatever Qt translations are installed, as the old program had them.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, "&Ja"},
        {QMessageBox::No, "&Nein"},
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Abbrechen"}};
    for (const auto& [which, caption] : captions) {
        if (QAbstractButton* button = box.button(which)) {
            button->setText(QString::fromUtf8(caption));
        }
    }
    if (buttons == QuestionButtons::YesNoDefaultNo) {
        box.setDefaultButton(QMessageBox::No);
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> PromptsDialog::input(const QString& prompt, const QString& title,
                                            const QString& defaultText) {
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // A long prompt wraps in a box of a readable width instead of stretching it across the
    // screen.
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(kInputBoxTextWidth);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

QString existingOrWithExtension(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    if (info.exists() || extension.isEmpty() || info.fileName().contains(u'.')) {
        return path;
    }
    return path + u'.' + extension;
}

QString PromptsDialog::openFileName(const FileDialogRequest& request) {
    return QFileDialog::getOpenFileName(m_parent, request.title, request.folder, request.filter);
}

QString PromptsDialog::saveFileName(const FileDialogRequest& request) {
    QFileDialog dialog(m_parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog would add its default suffix to every name without one, also to an existing
    // file's; then the rule is applied here instead.
    if (!request.existingAsChosen) {
        dialog.setDefaultSuffix(request.defaultExtension);
    }
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    return request.existingAsChosen ? existingOrWithExtension(chosen, request.defaultExtension)
                                    : chosen;
}

QString PromptsDialog::existingFolder(const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(m_parent, title, folder);
}

QString PromptsDialog::password() {
    PasswordDialog dialog(m_parent);
    dialog.exec();
    return dialog.entry();
}

} // namespace app
