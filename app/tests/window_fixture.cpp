/*
 * Builds a real main window over a fresh CaseModel for the window tests and drives it by
 * objectName. The constructor points GEHALTOR_HOME at the fixture's own temporary directory before
 * it builds the settings and the window, so anything the window writes lands there. The lookup
 * helpers go through find, which searches the window's children.
 */
#include "app/tests/window_fixture.h"

#include "app_shared/locale_number_format.h"
#include "profiles/storage_folders.h"

#include <QEnterEvent>
#include <QTest>

namespace app {

WindowFixture::WindowFixture(const engine::StartValues& start, int month) {
    // Every window test writes its settings into a folder of its own.
    qputenv("GEHALTOR_HOME", m_home.path().toUtf8());
    // The settings come from the same temporary path that GEHALTOR_HOME was just set to.
    const AppSettings settings = testAppSettings(m_home.path().toStdString());
    m_model = std::make_unique<CaseModel>(start, month);
    m_window = std::make_unique<MainWindow>(*m_model, m_prompts, settings);
    m_window->show();
}

QString WindowFixture::text(const QString& labelName) {
    QLabel* label = find<QLabel>(labelName);
    // A missing label gives the text "<no name>" instead of a null dereference, so a failing
    // comparison shows which name was not found.
    return label == nullptr ? QStringLiteral("<no %1>").arg(labelName) : label->text();
}

void WindowFixture::click(const QString& buttonName) {
    QAbstractButton* button = find<QAbstractButton>(buttonName);
    if (button != nullptr) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

void WindowFixture::clickPanel(const QString& panelName, Qt::MouseButton button) {
    if (QWidget* panel = find<QWidget>(panelName)) {
        QTest::mouseClick(panel, button);
    }
}

void WindowFixture::setGross(int whole, int cents) {
    find<QScrollBar>(QStringLiteral("GeldEingabe"))->setValue(whole);
    find<QScrollBar>(QStringLiteral("PfgEingabe"))->setValue(cents);
}

void WindowFixture::chooseYear(int year) {
    // Year buttons are numbered from 1992 on: 1995 clicks "Option3D1_3".
    click(QStringLiteral("Option3D1_%1").arg(year - 1992));
}

QString WindowFixture::explanationOver(QWidget* widget) {
    const QPointF inside(1, 1);
    // The enter point (1, 1) lies inside the widget and is mapped to window and screen
    // coordinates. sendEvent delivers it at once, so the status label already holds the new text
    // when it is read.
    QEnterEvent enter(inside, widget->mapTo(widget->window(), inside), widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &enter);
    return text(QStringLiteral("lblStatus"));
}

} // namespace app
