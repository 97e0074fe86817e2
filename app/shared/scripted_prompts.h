#pragma once
// ScriptedPrompts: the Prompts of the tests. It records every message, question and input box
// and answers from queues prepared by the test; with an empty queue a question is cancelled and
// an input box is cancelled.

#include "app/shared/prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <utility>
#include <vector>

namespace app {

struct ShownPrompt {
    enum class Kind { Message, Question, Input, OpenFile, SaveFile };
    Kind kind = Kind::Message;
    common::MessageIcon icon = common::MessageIcon::Information;
    QString title;
    QStringList lines; // the message lines, or the prompt of an input box as one line
    QString defaultText;
};

class ScriptedPrompts : public Prompts {
public:
    void message(const common::Message& message) override;
    Answer question(const common::Message& message, QuestionButtons buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;

    void answerQuestion(Answer answer) { m_answers.push_back(answer); }
    // std::nullopt answers an input box with Cancel.
    void answerInput(const std::optional<QString>& text);
    void answerFile(QString path) { m_files.push_back(std::move(path)); }

    const std::vector<ShownPrompt>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<ShownPrompt> m_shown;
    std::deque<Answer> m_answers;
    std::deque<std::pair<bool, QString>> m_inputs; // false: Cancel
    std::deque<QString> m_files;
};

} // namespace app
