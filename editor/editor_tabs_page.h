#pragma once
// The eight tabs of the start-settings editor, each a framed panel with its fields. Every field
// carries the name of its key as objectName; the window fills and reads them by that name.

#include <QTabWidget>

namespace editor {

class EditorTabsPage : public QTabWidget {
    Q_OBJECT
public:
    explicit EditorTabsPage(QWidget* parent = nullptr);

private:
    QWidget* startTab();
    QWidget* ceilingsTab();
    QWidget* ratesTab();
    QWidget* childrenTab();
    QWidget* privateInsuranceTab();
    QWidget* fundsTab();
    QWidget* employerTab();
    QWidget* printTab();
};

} // namespace editor
