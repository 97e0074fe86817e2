#pragma once
// The editor's messages as Qt message boxes.

#include "editor/prompts.h"

class QWidget;

namespace editor {

class PromptsDialog : public Prompts {
public:
    void setParent(QWidget* parent) { m_parent = parent; }
    void message(const common::Message& message) override;

private:
    QWidget* m_parent = nullptr;
};

} // namespace editor
