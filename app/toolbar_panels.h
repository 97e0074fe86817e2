#pragma once
// ToolbarPanels: the toolbar strip picToolbar with its 26 picture buttons Button 0–25 at their
// places. A button acts as the menu command it stands for; the strip only knows which one.

#include <QToolButton>
#include <QWidget>

#include <array>

namespace app {

class ToolbarPanels : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 26;
    static constexpr int kIconSide = 18;

    explicit ToolbarPanels(QWidget* parent);

    QToolButton* button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    // The objectName of the menu action button index stands for; button 2 stands for "&Speichern"
    // and is redirected by the window while the case has no file.
    static QString actionOf(int index);
    // The SVG picture of button index in the program's resources.
    static QString iconPathOf(int index);

    // Button 25 (the LAZ comparison) hidden moves 18, 23 and 22 to close the gap.
    void setLazButtonShown(bool shown);

signals:
    void buttonPressed(int index);
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::array<QToolButton*, kButtonCount> m_buttons{};
};

} // namespace app
