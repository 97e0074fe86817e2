#include "app_shared/amount_input.h"

#include "presentation/amount_text.h"

#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPalette>
#include <QWidget>

namespace app {

std::optional<engine::Money> parseAmount(const QString& text, const common::NumberFormat& format) {
    const std::string typed = text.trimmed().toStdString();
    // "2000.50" typed in a German locale means a decimal point, not a grouping: with no decimal
    // symbol and one grouping symbol that is not followed by a group of three digits, the
    // grouping symbol is read as the decimal one.
    const std::size_t group =
        format.grouping.empty() ? std::string::npos : typed.find(format.grouping);
    if (typed.find(format.decimal) == std::string::npos && group != std::string::npos &&
        group == typed.rfind(format.grouping) &&
        typed.size() - group - format.grouping.size() != 3) {
        return presentation::parseAmountText(typed, common::NumberFormat{format.grouping, ""});
    }
    return presentation::parseAmountText(typed, format);
}

QValidator::State AmountValidator::validate(QString& input, int&) const {
    for (const QChar c : input) {
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.')) {
            return Invalid;
        }
    }
    return Acceptable;
}

namespace {

// Entering a box selects its text: after the mouse press has placed the cursor, hence queued.
class SelectOnEntry : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void setRed(QWidget* widget, bool on) {
    if (!on) {
        // A palette that sets nothing: the widget takes its parent's colours again.
        widget->setPalette(QPalette());
        return;
    }
    // Red while the widget can be used; disabled it greys out as every other caption does.
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Qt::red);
        palette.setColor(group, QPalette::ButtonText, Qt::red);
        palette.setColor(group, QPalette::Text, Qt::red);
    }
    widget->setPalette(palette);
}

QValidator::State SignedAmountValidator::validate(QString& input, int& position) const {
    if (!input.startsWith(QLatin1Char('-'))) {
        return AmountValidator().validate(input, position);
    }
    QString rest = input.mid(1);
    int restPosition = std::max(0, position - 1);
    return AmountValidator().validate(rest, restPosition);
}

void makeAmountBox(QLineEdit* box, bool signedAmounts) {
    if (signedAmounts) {
        box->setValidator(new SignedAmountValidator(box));
    } else {
        box->setValidator(new AmountValidator(box));
    }
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (text.isEmpty()) {
            box->setText(QStringLiteral("0"));
            box->selectAll();
        }
    });
    box->installEventFilter(new SelectOnEntry(box));
}

} // namespace app
