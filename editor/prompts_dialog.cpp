/*
 * Shows each common::Message as a modal Qt box with only an OK button: the icon kind maps to Qt's
 * icon, the lines are joined by newlines, an empty title becomes the editor's title, and the box's
 * parent is the widget last given to setParent, or none before that.
 */
#include "editor/prompts_dialog.h"

#include "editor/settings_form.h"

#include <QMessageBox>
#include <QStringList>

namespace editor {

namespace {

QMessageBox::Icon iconOf(common::MessageIcon icon) {
    switch (icon) {
    case common::MessageIcon::Stop:
        return QMessageBox::Critical;
    case common::MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case common::MessageIcon::Information:
        return QMessageBox::Information;
    case common::MessageIcon::Question:
        return QMessageBox::Question;
    // None, and any value not listed above, ends with no icon.
    case common::MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void PromptsDialog::message(const common::Message& message) {
    QStringList lines;
    for (const std::string& line : message.lines) {
        lines << QString::fromStdString(line);
    }
    const std::string& title = message.title.empty() ? std::string(kEditorTitle) : message.title;
    QMessageBox box(iconOf(message.icon), QString::fromStdString(title),
                    lines.join(QLatin1Char('\n')), QMessageBox::Ok, m_parent);
    box.exec();
}

} // namespace editor
