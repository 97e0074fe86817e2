#pragma once
// ScriptedPrompts: the Prompts of the tests. It records every message, question and input box
// and answers from queues prepared by the test; with an empty queue a question, an input box, a
// file dialog and a folder chooser are cancelled and the password prompt is left empty.

#include "app_shared/prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <utility>
#include <vector>

namespace app {

struct ShownPrompt {
    enum class Kind { Message, Question, Input, OpenFile, SaveFile, Folder, Password };
    Kind kind = Kind::Message;
    common::MessageIcon icon = common::MessageIcon::Information;
    QString title;
    // The message lines, the prompt of an input box as one line, or the filter of a file dialog.
    QStringList lines;
    QString defaultText; // of an input box; the start folder of a file dialog or folder chooser
    QuestionButtons buttons = QuestionButtons::YesNo; // of a question
    bool confirmOverwrite = true;                     // of a save dialog
    bool existingAsChosen = false;                    // of a save dialog
};

class ScriptedPrompts : public Prompts {
public:
    void message(const common::Message& message) override;
    Answer question(const common::Message& message, QuestionButtons buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    QString existingFolder(const QString& title, const QString& folder) override;
    QString password() override;

    void answerQuestion(Answer answer) { m_answers.push_back(answer); }
    // std::nullopt answers an input box with Cancel.
    void answerInput(const std::optional<QString>& text);
    void answerFile(QString path) { m_files.push_back(std::move(path)); }
    void answerFolder(QString folder) { m_folders.push_back(std::move(folder)); }
    void answerPassword(QString entry) { m_passwords.push_back(std::move(entry)); }

    const std::vector<ShownPrompt>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<ShownPrompt> m_shown;
    std::deque<Answer> m_answers;
    std::deque<std::pair<bool, QString>> m_inputs; // false: Cancel
    std::deque<QString> m_files;
    std::deque<QString> m_folders;
    std::deque<QString> m_passwords;
};

} // namespace app
