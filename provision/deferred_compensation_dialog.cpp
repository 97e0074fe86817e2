/*
 * Builds the BAV dialog from the texts deferredCompensationTexts gives for the edited case and
 * kind. On "&Übernehmen" it checks the amount box, stores the result in m_takenOver and closes
 * with accept. The case is only read, and cancelling leaves m_takenOver empty.
 */
#include "provision/deferred_compensation_dialog.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace provision {

using app::qtText;

DeferredCompensationDialog::DeferredCompensationDialog(app::WindowContext& context,
                                                       const engine::Case& edited, DialogKind kind,
                                                       QWidget* parent)
    : SideWindow(context, parent) {
    setObjectName(QStringLiteral("BAV"));
    // The currency wording follows the case's year and the view's EUR setting, so the input label
    // and any limit lines match the year being edited.
    const TextStyle style{edited.profile().Year, context.view().eurInsteadOfSymbol(),
                          context.format()};
    const DeferredCompensationTexts texts = deferredCompensationTexts(edited, kind, style);
    setWindowTitle(qtText(texts.caption));

    auto* outer = new QVBoxLayout(this);
    auto* explanation = new QLabel(qtText(texts.explanation), this);
    explanation->setObjectName(QStringLiteral("Erklaerung"));
    explanation->setWordWrap(true);
    explanation->setMinimumWidth(420);
    outer->addWidget(explanation);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel(qtText(texts.inputLabel), this);
    label->setObjectName(QStringLiteral("BetragName"));
    m_amount = new QLineEdit(this);
    m_amount->setObjectName(QStringLiteral("Betrag"));
    m_amount->setAlignment(Qt::AlignRight);
    m_amount->setMaximumWidth(120);
    // The box is cleared after makeAmountBox so it always opens empty; an empty box is later taken
    // over as 0.
    app::makeAmountBox(m_amount);
    m_amount->clear();
    m_amount->setStatusTip(QStringLiteral("Monatlicher Beitrag"));
    row->addWidget(label);
    row->addWidget(m_amount);
    row->addStretch();
    outer->addLayout(row);

    auto* note = new QLabel(qtText(texts.note), this);
    note->setObjectName(QStringLiteral("Hinweis"));
    note->setWordWrap(true);
    outer->addWidget(note);
    for (std::size_t i = 0; i < texts.limitLines.size(); ++i) {
        auto* line = new QLabel(qtText(texts.limitLines[i]), this);
        // Limit lines are named Grenze1, Grenze2 and so on, counting from 1.
        line->setObjectName(QStringLiteral("Grenze%1").arg(i + 1));
        line->setWordWrap(true);
        app::setRed(line, true);
        outer->addWidget(line);
    }

    auto* buttons = new QHBoxLayout;
    auto* take = new QPushButton(QStringLiteral("&Übernehmen"), this);
    take->setObjectName(QStringLiteral("Uebernehmen"));
    take->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    buttons->addStretch();
    buttons->addWidget(take);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    // The size is fixed only after every widget, including any limit lines, has been added, so the
    // size hint covers all of them.
    setFixedSize(sizeHint());

    connect(take, &QPushButton::clicked, this, &DeferredCompensationDialog::takeOver);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    applyTooltipSwitch();
}

void DeferredCompensationDialog::takeOver() {
    const QString text = m_amount->text().trimmed();
    // An empty box skips parsing and the range check and is accepted as an amount of 0.
    if (text.isEmpty()) {
        m_takenOver = engine::Money();
        accept();
        return;
    }
    // The box lets only digits and separators in; "1,2,3" is still possible and asked again.
    const std::optional<engine::Money> typed = app::parseAmount(text, context().format());
    // On a refusal the dialog stays open with the text selected for correction. A missing number
    // is refused here, so typed is set whenever no refusal comes back.
    if (const std::optional<common::Message> refusal =
            contributionRefusal(typed, context().format())) {
        context().prompts().message(*refusal);
        m_amount->setFocus();
        m_amount->selectAll();
        return;
    }
    // The stored amount is rounded to whole cents.
    m_takenOver = typed->roundedToCents();
    accept();
}

} // namespace provision
