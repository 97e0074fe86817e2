/*
 * Drives the settings dialog in tests as a user would. It opens the dialog over a base that has
 * the settings commands registered, finds widgets by object name, and clicks, double clicks and
 * types through QTest. It reads back texts, visibility, main-panel amounts and the explanation
 * that hovering shows. onNextModal queues a step for the modal window that the next exec opens.
 */
#include "settings_dialog/tests/dialog_fixture.h"

#include "presentation/panel_texts.h"
#include "settings_dialog/settings_commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace settings_dialog {

DialogFixture::DialogFixture(int year, const engine::StartValues& start, int month)
    : m_base(start, month) {
    registerCommands(m_base.commands(), m_base.context());
    // For 2004 no year is chosen; any other year is chosen on the base.
    if (year != 2004) {
        m_base.chooseYear(year);
    }
}

QString DialogFixture::panelText(presentation::AmountPanel panel) {
    // The main window's amounts are recomputed from the current case in the German format.
    const presentation::MainPanelTexts texts = presentation::mainPanelTexts(
        model().currentCase(), view().eurInsteadOfSymbol(), common::NumberFormat::german());
    return QString::fromStdString(texts.amounts[static_cast<std::size_t>(panel)]);
}

QString DialogFixture::explanationOver(QWidget* widget) {
    const QPointF inside(1, 1);
    // An enter event at (1, 1) of the widget, given in its own, its window's and global
    // coordinates, stands for the mouse moving over it.
    QEnterEvent enter(inside, widget->mapTo(widget->window(), inside), widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &enter);
    return m_base.explanation();
}

SettingsDialog& DialogFixture::open(int tab) {
    // A new dialog replaces the one from any earlier open.
    m_dialog = std::make_unique<SettingsDialog>(m_base.context(), &m_base.host());
    m_dialog->openAt(tab, QStringLiteral("Einstellungen"));
    m_dialog->show();
    return *m_dialog;
}

void DialogFixture::close() {
    click(QStringLiteral("Schliessen"));
}

QString DialogFixture::text(const QString& name) {
    QWidget* widget = find(name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        return box->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    // Naming the widget keeps a failed comparison readable.
    return QStringLiteral("<no text in %1>").arg(name);
}

bool DialogFixture::shown(const QString& name) {
    // Shown on its tab, whichever tab is in front.
    for (QWidget* widget = find(name); widget != nullptr && widget != m_dialog.get();
         widget = widget->parentWidget()) {
        if (qobject_cast<SettingsPage*>(widget) != nullptr) {
            return true;
        }
        if (widget->isHidden()) {
            return false;
        }
    }
    return false;
}

void DialogFixture::click(const QString& name) {
    if (auto* button = find<QAbstractButton>(name)) {
        // Check boxes and option buttons take clicks on their indicator and caption only.
        const bool indicator = qobject_cast<QCheckBox*>(button) != nullptr ||
                               qobject_cast<QRadioButton*>(button) != nullptr;
        // At x 8 and half the height, the click lands near the left end of the button.
        const QPoint at = indicator ? QPoint(8, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
}

void DialogFixture::doubleClick(const QString& name) {
    if (QWidget* widget = find(name)) {
        doubleClickAt(widget, QPoint(8, widget->height() / 2));
    }
}

void DialogFixture::type(const QString& name, const QString& text) {
    auto* box = find<QLineEdit>(name);
    if (box == nullptr) {
        return;
    }
    // Selecting all first makes the typed text replace the old one. An empty text becomes a
    // Backspace that clears the selection, and Return ends the entry.
    box->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box, text);
    }
    QTest::keyClick(box, Qt::Key_Return);
}

void DialogFixture::choose(const QString& name, int index) {
    auto* list = find<QComboBox>(name);
    if (list == nullptr) {
        return;
    }
    // Home goes to the first entry, then one Down per step: index 3 takes three presses.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

void doubleClickAt(QWidget* widget, QPoint position) {
    // A double click as the mouse makes it: a click, then the second press as a double click.
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    // The release ends the second press.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

void onNextModal(std::function<void(QWidget*)> step) {
    // A zero timeout runs the step once the event loop turns, which happens inside the exec that
    // the next modal window starts.
    QTimer::singleShot(0, qApp, [step = std::move(step)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            qWarning("no modal window is up");
            return;
        }
        step(modal);
        // A step that failed half-way leaves the window open; the test goes on without it.
        if (modal->isVisible()) {
            modal->close();
        }
    });
}

} // namespace settings_dialog
