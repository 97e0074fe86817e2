#pragma once
// Helpers of the calculators' window tests: act on the modal window a command opens.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace calculators::testing {

// Arranges for act to run on the modal window that opens next; a window still open afterwards
// is closed with its cancel button.
inline void onNextWindow(std::function<void(QWidget&)> act, bool* opened = nullptr) {
    QTimer::singleShot(0, [act = std::move(act), opened] {
        QWidget* window = QApplication::activeModalWidget();
        if (opened != nullptr) {
            *opened = window != nullptr;
        }
        if (window == nullptr) {
            return;
        }
        act(*window);
        if (window->isVisible()) {
            window->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        }
    });
}

} // namespace calculators::testing
