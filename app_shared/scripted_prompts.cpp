/*
 * Implements the test Prompts. Each call first appends a ShownPrompt describing what a real dialog
 * would have shown. It then takes its answer from the front of the queue for its kind. Questions,
 * input boxes, file dialogs, folder choosers and the password prompt each draw from their own
 * queue, so answers are used per kind in call order. An exhausted queue yields that kind's cancel
 * result: Answer::Cancel, std::nullopt or an empty string.
 */
#include "app_shared/scripted_prompts.h"

#include "app_shared/password_dialog.h"
#include "app_shared/qt_text.h"

namespace app {

namespace {

// The title is chosen as PromptsDialog's titleOf chooses it, so a message without a title is
// recorded with the program's title, as the box would show it.
ShownPrompt recorded(ShownPrompt::Kind kind, const common::Message& message) {
    ShownPrompt shown;
    shown.kind = kind;
    shown.icon = message.icon;
    shown.title = qtText(message.title.empty() ? std::string(kProgramTitle) : message.title);
    shown.lines = qtLines(message.lines);
    return shown;
}

// An empty string is also what a cancelled file dialog, a cancelled folder chooser or an empty
// password returns, so a used-up queue reads as cancel.
QString next(std::deque<QString>& answers) {
    if (answers.empty()) {
        return {};
    }
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedPrompts::message(const common::Message& message) {
    m_shown.push_back(recorded(ShownPrompt::Kind::Message, message));
}

Answer ScriptedPrompts::question(const common::Message& message, QuestionButtons buttons) {
    m_shown.push_back(recorded(ShownPrompt::Kind::Question, message));
    // The buttons go onto the record just pushed, so a test can check, for example, that a
    // question was asked with YesNoDefaultNo.
    m_shown.back().buttons = buttons;
    if (m_answers.empty()) {
        return Answer::Cancel;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    m_shown.push_back(ShownPrompt{ShownPrompt::Kind::Input, common::MessageIcon::Question, title,
                                  QStringList{prompt}, defaultText});
    if (m_inputs.empty()) {
        return std::nullopt;
    }
    // The flag separates a scripted Cancel from an entered empty text: answerInput(QString())
    // returns an empty string here, while answerInput(std::nullopt) returns std::nullopt.
    const auto [given, text] = m_inputs.front();
    m_inputs.pop_front();
    if (!given) {
        return std::nullopt;
    }
    return text;
}

void ScriptedPrompts::answerInput(const std::optional<QString>& text) {
    if (text) {
        m_inputs.emplace_back(true, *text);
    } else {
        m_inputs.emplace_back(false, QString());
    }
}

QString ScriptedPrompts::openFileName(const FileDialogRequest& request) {
    // As ShownPrompt lays out, the filter becomes the only line and the start folder goes into
    // defaultText.
    m_shown.push_back(ShownPrompt{ShownPrompt::Kind::OpenFile, common::MessageIcon::Question,
                                  request.title, QStringList{request.filter}, request.folder});
    return next(m_files);
}

QString ScriptedPrompts::saveFileName(const FileDialogRequest& request) {
    m_shown.push_back(ShownPrompt{ShownPrompt::Kind::SaveFile, common::MessageIcon::Question,
                                  request.title, QStringList{request.filter}, request.folder});
    m_shown.back().confirmOverwrite = request.confirmOverwrite;
    m_shown.back().existingAsChosen = request.existingAsChosen;
    return next(m_files);
}

QString ScriptedPrompts::existingFolder(const QString& title, const QString& folder) {
    m_shown.push_back(
        ShownPrompt{ShownPrompt::Kind::Folder, common::MessageIcon::Question, title, {}, folder});
    return next(m_folders);
}

QString ScriptedPrompts::password() {
    // The record carries PasswordDialog's caption as its title, with no lines and no default text.
    m_shown.push_back(ShownPrompt{ShownPrompt::Kind::Password,
                                  common::MessageIcon::Question,
                                  qtText(kPasswordCaption),
                                  {},
                                  {}});
    return next(m_passwords);
}

} // namespace app
