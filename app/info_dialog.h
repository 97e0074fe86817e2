#pragma once
// InfoDialog: the info window Form2 — icon, version, title, and the six tabs "Autor", "Freier
// Speicher", "Version", "Dateien", "Haftung" and "Abweichungen" shown in one text field.

#include <QDialog>

#include <memory>

namespace Ui {
class InfoDialog;
}

namespace app {

class InfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit InfoDialog(QWidget* parent = nullptr);
    ~InfoDialog() override;

    // The text of tab index, lines separated by line feeds.
    static QString tabText(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::InfoDialog> m_ui;
};

} // namespace app
