#pragma once
// PromptsDialog: the program's Prompts, shown as modal Qt message boxes, input boxes and file
// dialogs over a parent window.

#include "app_shared/prompts.h"

#include <QPointer>
#include <QWidget>

namespace app {

// path itself when a file or folder of that name exists; else path with "." and extension
// added when its name has no "." (as the file dialog adds its default suffix).
QString existingOrWithExtension(const QString& path, const QString& extension);

class PromptsDialog : public Prompts {
public:
    explicit PromptsDialog(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const common::Message& message) override;
    Answer question(const common::Message& message, QuestionButtons buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    QString existingFolder(const QString& title, const QString& folder) override;
    QString password() override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace app
