#pragma once
// InfoDialog: the info window Form2 — icon, version, title, and the six tabs "Autor", "Freier
// Speicher", "Version", "Dateien", "Haftung" and "Abweichungen" shown in one text field.

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QPushButton;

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

    // The tab "Dateien" offers to open the read-me and the example profile that come with the
    // program, where they are found (an empty path: the button is not offered). Choosing the
    // example closes the window; the caller opens it then.
    void offerFiles(const QString& readme, std::function<void()> openReadme,
                    const QString& example);
    bool exampleChosen() const { return m_exampleChosen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTab(int index);

    std::unique_ptr<Ui::InfoDialog> m_ui;
    QPushButton* m_readmeButton = nullptr;
    QPushButton* m_exampleButton = nullptr;
    bool m_exampleChosen = false;
};

} // namespace app
