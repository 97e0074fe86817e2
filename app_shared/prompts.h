#pragma once
// Prompts: every message box, question, input box and file dialog of the calculator goes through
// this interface. The program shows them as Qt dialogs (PromptsDialog); tests answer them from a
// script (ScriptedPrompts) and read back what would have been shown.

#include "common/message.h"

#include <QString>

#include <optional>
#include <string_view>

namespace app {

// The recurring titles, defined once.
inline constexpr std::string_view kProgramTitle = "Gehaltora";
inline constexpr std::string_view kTitleNotice = "Bitte beachten!";
inline constexpr std::string_view kTitleRefused = "Abbruch";
inline constexpr std::string_view kTitleInputRequired = "Eingabe erforderlich!";
inline constexpr std::string_view kTitleLimitReached = "Berechnung nicht möglich";
inline constexpr std::string_view kTitleFailure = "Fehler";
inline constexpr std::string_view kTitleHint = "Hinweis!";

enum class Answer { Ok, Yes, No, Cancel };
enum class QuestionButtons {
    YesNo,
    YesNoDefaultNo, // No is the default button
    YesNoCancel,
    OkCancel,
};

struct FileDialogRequest {
    QString title;
    QString folder;
    QString filter;               // Qt form: "Einkommen-Dateien (*.ein)"
    QString defaultExtension;     // without the dot
    bool confirmOverwrite = true; // Save: an existing file is replaced only after a question
    // Save: a chosen file that exists is taken as it is; only a new name without an extension
    // gets the default extension (else every name without one gets it).
    bool existingAsChosen = false;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box with the OK button. An empty title shows the program's title; MessageIcon::None
    // shows no icon.
    virtual void message(const common::Message& message) = 0;
    virtual Answer question(const common::Message& message, QuestionButtons buttons) = 0;
    // An input box; empty when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    // The chosen path; empty when cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    // A folder chooser that starts in folder; empty when cancelled.
    virtual QString existingFolder(const QString& title, const QString& folder) = 0;
    // The password prompt Form5 at start: the entry as typed, empty when nothing was entered.
    virtual QString password() = 0;

    // The messages "ohne &Warnungen" switches off pass through here, so the switch is checked in
    // this one place.
    void warning(const common::Message& message) {
        if (!m_warningsOff) {
            this->message(message);
        }
    }
    bool warningsOff() const { return m_warningsOff; }
    void setWarningsOff(bool off) { m_warningsOff = off; }

private:
    bool m_warningsOff = false;
};

} // namespace app
